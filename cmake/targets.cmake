# ilyra_library(<name> SOURCES <file>... [USES <library>...] [PRIVATE_USES <library>...])
# One folder of the game as the static library ilyra_<name>.
function(ilyra_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;USES;PRIVATE_USES" ${ARGN})
  add_library(ilyra_${name} STATIC ${ARG_SOURCES})
  target_include_directories(ilyra_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(ilyra_${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE_USES})
endfunction()

# ilyra_test(<name> SOURCES <file>... USES <library>...)
# The tests of one folder as the program test_<name>. They run in the root of the checkout.
function(ilyra_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;USES" ${ARGN})
  add_executable(test_${name} ${ARG_SOURCES})
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(test_${name} PRIVATE ${ARG_USES} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(test_${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

include(GoogleTest)
