# One static library per room of native/, made of the folder's .cpp files
# (and those of DIRS), named sm_<room> ("screens/port" gives sm_screens_port).
# DEPENDS names exactly the rooms this one includes, all of them below it in
# the order of tools/check_rooms.sh, so the rooms link without a cycle. LIBS
# are outside libraries. A room with no sources yet is an interface library
# of its dependencies. Rooms above gfx pass GAME so the program's wiring
# links them all.
function(sm_room room)
  cmake_parse_arguments(A "GAME" "" "DEPENDS;DIRS;LIBS" ${ARGN})
  string(REPLACE "/" "_" name "sm_${room}")
  set(dirs ${CMAKE_CURRENT_SOURCE_DIR} ${A_DIRS})
  set(srcs)
  foreach(d IN LISTS dirs)
    file(GLOB found CONFIGURE_DEPENDS ${d}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  set(deps ${A_LIBS})
  foreach(dep IN LISTS A_DEPENDS)
    string(REPLACE "/" "_" dep_name "sm_${dep}")
    list(APPEND deps ${dep_name})
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/native)
    target_link_libraries(${name} PUBLIC ${deps})
    set_property(GLOBAL APPEND PROPERTY SM_ARCHIVE_ROOMS ${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/native)
    target_link_libraries(${name} INTERFACE ${deps})
  endif()
  if(A_GAME)
    set_property(GLOBAL APPEND PROPERTY SM_GAME_ROOMS ${name})
  endif()
endfunction()

# Tests of one folder, in two tiers: *_test.cpp form the unit-test
# executable (test_<prefix>_unit), which links the room's library given in
# LIBS (and so the rooms below it) and the fixtures; *_process_test.cpp form
# the process tests (test_<prefix>_process), which start the real binary or a
# child of their own and link the whole game; *_slow_test.cpp the wall-clock
# tests, linked like the unit tests.
function(sm_test_folder prefix)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  file(GLOB all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  set(process ${all})
  list(FILTER process INCLUDE REGEX "_process_test\\.cpp$")
  set(slow ${all})
  list(FILTER slow INCLUDE REGEX "_slow_test\\.cpp$")
  set(unit ${all})
  list(FILTER unit EXCLUDE REGEX "_(process|slow)_test\\.cpp$")
  foreach(kind unit process slow)
    if(${kind})
      set(exe test_${prefix}_${kind})
      add_executable(${exe} ${${kind}})
      if(kind STREQUAL "process")
        target_link_libraries(${exe} PRIVATE sm_app sm_image_tables sm_fixtures GTest::gtest GTest::gtest_main)
        add_dependencies(${exe} saltmarrow-reference)
      else()
        target_link_libraries(${exe} PRIVATE ${A_LIBS} sm_fixtures GTest::gtest GTest::gtest_main)
      endif()
      target_compile_definitions(${exe} PRIVATE
        SM_BINARY_PATH="$<TARGET_FILE:saltmarrow-reference>"
        SM_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
      # A test named Child is the child half of a process test, started
      # by its parent with its own environment: not a test of its own.
      gtest_discover_tests(${exe} PROPERTIES LABELS ${kind} DISCOVERY_TIMEOUT 60 TEST_FILTER "-*.Child")
    endif()
  endforeach()
endfunction()
