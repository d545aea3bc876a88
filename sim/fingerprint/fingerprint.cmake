# The outside fingerprint service's stand-in: a module for SpringBoard,
# installed into every simulated device as FingerprintService.dylib.
add_library(FingerprintService SHARED ${CMAKE_CURRENT_LIST_DIR}/fingerprint_service_module.cpp)
target_link_libraries(FingerprintService PRIVATE platform)
set_target_properties(FingerprintService PROPERTIES PREFIX "" SUFFIX ".so"
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/sim)
add_dependencies(vellgard-sim FingerprintService)
target_sources(vellgard-sim PRIVATE ${CMAKE_CURRENT_LIST_DIR}/fingerprint_commands.cpp)
