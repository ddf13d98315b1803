# ilyra_library(<name> SOURCES <file>... [USES <library>...] [PRIVATE_USES <library>...])
# One folder of the game as the static library ilyra_<name>.
function(ilyra_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;USES;PRIVATE_USES" ${ARGN})
  add_library(ilyra_${name} STATIC ${ARG_SOURCES})
  target_include_directories(ilyra_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(ilyra_${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE_USES})
endfunction()

# ilyra_test(<name> [DRAWS_WITH_GL] SOURCES <file>... USES <library>...)
# The tests of one folder as the program test_<name>. They run in the root of the checkout.
# DRAWS_WITH_GL: under the sanitizers, their leaks go unchecked. The GL driver is unloaded before the check runs, so
# what it keeps can't be told apart from what the game does.
function(ilyra_test name)
  cmake_parse_arguments(ARG "DRAWS_WITH_GL" "" "SOURCES;USES" ${ARGN})
  add_executable(test_${name} ${ARG_SOURCES})
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(test_${name} PRIVATE ${ARG_USES} GTest::gmock GTest::gtest_main)
  set(properties)
  if(ARG_DRAWS_WITH_GL AND ILYRA_SANITIZE)
    set(properties PROPERTIES ENVIRONMENT "LSAN_OPTIONS=detect_leaks=0")
  endif()
  gtest_discover_tests(test_${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    ${properties})
endfunction()

include(GoogleTest)
