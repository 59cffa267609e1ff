// Expands the lines of an image manifest (image.def) to declarations. A
// subsystem's image_vars.h includes this, then its image.def, then
// image_declare_end.h. tools/gen_globals reads the same lines as text:
//   IMAGE_VAR(address, type, name)               defined by its owner's .cpp
//   IMAGE_ARRAY(address, type, name, count)      defined by its owner's .cpp
//   IMAGE_ZERO(address, type, name)              zero at load, defined by the tables
//   IMAGE_ZERO_ARRAY(address, type, name, count)
//   IMAGE_ALIAS(block, offset, type, name, count) a view into a 32-bit-layout block
//   IMAGE_FIELD(block, field, name)              a field of a layout record's block,
//                                                by its schema name ("rows[2].cap")
//   IMAGE_NARROW(slot variable, offset, target)  a 32-bit address field filled at start-up
//   IMAGE_UNWIND(game function)                  an abnormal-exit clean-up entry of the narrow
//                                                table: no slot, nothing filled in
//   GAME_FUNC(address, name)                     a game function of the image
//   GAME_FUNC_SPAN(address, name, bytes)         one whose code is known to run that long
//   NATIVE_VAR(name)                             a g_ global the image does not hold
//   SAVE_RANGE("name", start, length)            an image range a saved game stores
// The address is the image address or AUTO (placed by the generator, kept in
// generated/image_addresses.lock). Types are plain integers and floats or
// pointers (8 bytes here, a 4-byte slot in the image); a type name must not
// contain a comma. Fixed rows of one manifest go in address order.
#include <cstdint>
#include <type_traits>

template <typename T, unsigned N>
using ImageAliasType = std::conditional_t<N == 1, T, T[N]>;

#define IMAGE_VAR(address, type, name) extern type name;
#define IMAGE_ARRAY(address, type, name, count) extern type name[count];
#define IMAGE_ZERO(address, type, name) extern type name;
#define IMAGE_ZERO_ARRAY(address, type, name, count) extern type name[count];
#define IMAGE_ALIAS(block, offset, type, name, count)  \
  inline ImageAliasType<type, count>& name =           \
      *reinterpret_cast<ImageAliasType<type, count>*>( \
          reinterpret_cast<unsigned char*>(&(block)) + (offset));
#define IMAGE_FIELD(block, field, name) inline auto& name = (block).field;
#define IMAGE_NARROW(slot, offset, target)
#define IMAGE_UNWIND(function)
#define GAME_FUNC(address, name)
#define GAME_FUNC_SPAN(address, name, bytes)
#define NATIVE_VAR(name)
#define SAVE_RANGE(name, start, length)
