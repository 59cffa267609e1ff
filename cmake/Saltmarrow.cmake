# One static library per subsystem folder, made of the folder's .cpp files.
# main.cpp (the process entry) belongs to the executable, not the library.
function(sm_library name)
  cmake_parse_arguments(A "" "" "DEPS;DIRS" ${ARGN})
  set(dirs ${CMAKE_CURRENT_SOURCE_DIR} ${A_DIRS})
  set(srcs)
  foreach(d IN LISTS dirs)
    file(GLOB found CONFIGURE_DEPENDS ${d}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/native)
  target_link_libraries(${name} PUBLIC ${A_DEPS})
endfunction()

# Tests of one folder: *_test.cpp form the unit-test executable,
# *_process_test.cpp the process tests (they start the real binary or a
# child), *_slow_test.cpp the wall-clock tests.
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
      target_link_libraries(${exe} PRIVATE ${A_LIBS} sm_fixtures GTest::gtest GTest::gtest_main)
      target_compile_definitions(${exe} PRIVATE
        SM_BINARY_PATH="$<TARGET_FILE:saltmarrow-reference>"
        SM_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
      if(kind STREQUAL "process")
        add_dependencies(${exe} saltmarrow-reference)
      endif()
      # A test named Child is the child half of a process test, started
      # by its parent with its own environment: not a test of its own.
      gtest_discover_tests(${exe} PROPERTIES LABELS ${kind} DISCOVERY_TIMEOUT 60 TEST_FILTER "-*.Child")
    endif()
  endforeach()
endfunction()
