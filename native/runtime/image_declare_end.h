// Ends the expansion that image_declare.h began.
#undef IMAGE_VAR
#undef IMAGE_ARRAY
#undef IMAGE_ZERO
#undef IMAGE_ZERO_ARRAY
#undef IMAGE_ALIAS
#undef IMAGE_FIELD
#undef IMAGE_NARROW
#undef GAME_FUNC
#undef GAME_FUNC_SPAN
#undef NATIVE_VAR
#undef SAVE_RANGE
