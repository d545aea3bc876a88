# Activator's library as a device has it when the optional package is
# installed: a module for SpringBoard whose load makes Activator's classes
# exist there. Not installed by default; `install-module sim/Activator.so
# Activator com.apple.springboard` installs it for the next SpringBoard start.
add_library(Activator SHARED ${CMAKE_CURRENT_LIST_DIR}/activator_module.cpp)
target_link_libraries(Activator PRIVATE platform)
set_target_properties(Activator PROPERTIES PREFIX "" SUFFIX ".so"
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/sim)
add_dependencies(vellgard-sim Activator)
