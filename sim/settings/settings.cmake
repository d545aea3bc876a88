# The Settings application in the simulator: its host role, the locker's
# package installed into every device, and the scenario commands that seed
# and inspect the settings file and the device's files and identity.
target_sources(vgp-host PRIVATE ${CMAKE_CURRENT_LIST_DIR}/settings_role.cpp)

target_sources(vellgard-sim PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/package_install.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_commands.cpp
  ${PROJECT_SOURCE_DIR}/tools/settings_inspector/json.cpp)
target_link_libraries(vellgard-sim PRIVATE store)
add_dependencies(vellgard-sim vellgard-package)
target_compile_definitions(vellgard-sim PRIVATE VGP_PACKAGE_ROOT="${VGP_PACKAGE_ROOT}")
