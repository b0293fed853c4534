# quarrin_add_library(<name> SOURCES <file>... [DEPENDS <target>...])
#
# Adds the object library <name>_objects and the target quarrin::<name> to link against. CMake hands object files to
# direct users only; quarrin::<name> passes them on, so that a layer need not name the layers beneath its own.
function(quarrin_add_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;DEPENDS")
  add_library(${name}_objects OBJECT ${arg_SOURCES})
  target_link_libraries(${name}_objects PUBLIC ${arg_DEPENDS})

  add_library(${name}_interface INTERFACE)
  target_link_libraries(${name}_interface INTERFACE $<TARGET_OBJECTS:${name}_objects> ${arg_DEPENDS})
  add_library(quarrin::${name} ALIAS ${name}_interface)
endfunction()

# quarrin_add_tests(<name> SOURCES <file>... [DEPENDS <target>...])
#
# Adds the GoogleTest program bin/<name>_tests and registers each of its tests with CTest.
function(quarrin_add_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;DEPENDS")
  add_executable(${name}_tests ${arg_SOURCES})
  target_link_libraries(${name}_tests PRIVATE ${arg_DEPENDS} quarrin::test_support GTest::gmock_main)
  set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 300)
endfunction()
