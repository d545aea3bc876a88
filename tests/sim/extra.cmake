# Modules built for the tests, the simulator's scenarios, and the tests that
# need the simulator's programs.

# The example module: hooks -[SimProbe greeting] in the hosts it is loaded into.
add_library(ExampleModule SHARED ${CMAKE_CURRENT_LIST_DIR}/example_module/example_module.cpp)
target_link_libraries(ExampleModule PRIVATE platform)
set_target_properties(ExampleModule PROPERTIES PREFIX "" SUFFIX ".so"
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/sim)

# A module whose constructor logs where it was loaded from.
add_library(LoaderTestModule SHARED ${CMAKE_CURRENT_LIST_DIR}/loader_test_module.cpp)
target_link_libraries(LoaderTestModule PRIVATE platform ${CMAKE_DL_LIBS})
set_target_properties(LoaderTestModule PROPERTIES PREFIX "" SUFFIX ".so"
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/sim)

if(TARGET module_loader_test)
  target_compile_definitions(module_loader_test PRIVATE
    VGP_LOADER_TEST_MODULE="$<TARGET_FILE:LoaderTestModule>")
  add_dependencies(module_loader_test LoaderTestModule)
endif()

if(TARGET simulator_test)
  target_compile_definitions(simulator_test PRIVATE
    VGP_SIM_PROGRAM="$<TARGET_FILE:vellgard-sim>")
  add_dependencies(simulator_test vellgard-sim vgp-host ExampleModule)
endif()

if(TARGET control_protocol_test)
  target_link_libraries(control_protocol_test PRIVATE vgp_sim_protocol)
endif()

# Every scenario file is one test: the simulator runs it on a fresh device.
file(GLOB VGP_SCENARIO_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/scenarios/*.scenario)
foreach(scenario ${VGP_SCENARIO_FILES})
  get_filename_component(name ${scenario} NAME_WE)
  add_test(NAME scenario.${name}
    COMMAND vellgard-sim --scenario ${scenario}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(scenario.${name} PROPERTIES TIMEOUT 60)
endforeach()

if(TARGET package_test)
  target_compile_definitions(package_test PRIVATE
    VGP_PACKAGE_FILE="${VGP_PACKAGE_FILE}"
    VGP_PACKAGE_ROOT="${VGP_PACKAGE_ROOT}"
    VGP_SIM_PROGRAM="$<TARGET_FILE:vellgard-sim>")
  add_dependencies(package_test vellgard-package vellgard-sim vgp-host)
endif()
