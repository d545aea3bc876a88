# The outside inventory component's stand-in: a module for SpringBoard,
# installed into every simulated device as Rostrix.dylib.
add_library(Rostrix SHARED ${CMAKE_CURRENT_LIST_DIR}/rostrix_module.cpp)
target_link_libraries(Rostrix PRIVATE platform)
set_target_properties(Rostrix PROPERTIES PREFIX "" SUFFIX ".so"
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/sim)
add_dependencies(vellgard-sim Rostrix)
