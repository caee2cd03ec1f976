# One static library per source folder; every .cpp below the folder belongs
# to it, so adding a file needs no edit here.
set(LX_WARNINGS -Wall -Wextra -Wpedantic -Werror)
# GCC 12 at -O3 takes std::string's own inlined copy in `"text" + std::move(s)`
# for an overlapping memcpy (a false -Wrestrict, GCC bug 105651); as an error
# it stops release builds of correct code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND LX_WARNINGS -Wno-restrict)
endif()

function(lx_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  add_library(${name} STATIC ${sources} "${CMAKE_SOURCE_DIR}/cmake/empty.cpp")
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_compile_options(${name} PRIVATE ${LX_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# A test executable made of every .cpp below the given folders, each test
# registered with CTest on its own. THREADED names, as a GoogleTest filter
# ("*" for all), the tests that run code on more than one thread: they also
# get the label "threaded", which ./test runs again under ThreadSanitizer,
# and the executable joins the target threaded_tests.
function(lx_test name)
  cmake_parse_arguments(ARG "" "THREADED" "DIRS;DEPS;LABELS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${LX_WARNINGS})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests" "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} lx_testsupport GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    LX_TEST_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
    LX_SOURCE_CONTENT_DIR="${LX_SOURCE_CONTENT_DIR}")
  if(NOT ARG_THREADED)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${ARG_LABELS}")
    return()
  endif()
  if(ARG_THREADED STREQUAL "*")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_LIST ${name}_threaded)
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "-${ARG_THREADED}"
      PROPERTIES LABELS "${ARG_LABELS}")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "${ARG_THREADED}" TEST_LIST ${name}_threaded)
  endif()
  # Discovery passes its properties on as plain words, so a list of labels
  # would fall apart; CTest reads this file after the discovered tests.
  set(labels_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_threaded_labels.cmake")
  file(WRITE "${labels_file}"
    "foreach(test IN LISTS ${name}_threaded)\n"
    "  set_tests_properties(\"\${test}\" PROPERTIES LABELS \"${ARG_LABELS};threaded\")\n"
    "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${labels_file}")
  if(NOT TARGET threaded_tests)
    add_custom_target(threaded_tests)
  endif()
  add_dependencies(threaded_tests ${name})
endfunction()
