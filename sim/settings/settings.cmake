# The Settings application in the simulator: its host role, the preference
# bundles installed into every device, and the scenario commands that seed
# and inspect the settings file and the device's files and identity.
target_sources(vgp-host PRIVATE ${CMAKE_CURRENT_LIST_DIR}/settings_role.cpp)

target_sources(vellgard-sim PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/bundle_install.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_commands.cpp
  ${PROJECT_SOURCE_DIR}/tools/settings_inspector/json.cpp)
target_link_libraries(vellgard-sim PRIVATE store)
if(TARGET VellgardProSettings8)
  add_dependencies(vellgard-sim VellgardProSettings8)
  target_compile_definitions(vellgard-sim PRIVATE
    VGP_PHONE_PANEL_EXECUTABLE="$<TARGET_FILE:VellgardProSettings8>"
    VGP_PHONE_PANEL_RESOURCES="${PROJECT_SOURCE_DIR}/resources/VellgardProSettings8.bundle"
    VGP_PHONE_PANEL_ENTRY="${PROJECT_SOURCE_DIR}/resources/PreferenceLoader/VellgardProSettings8.plist"
    VGP_PICKER_RESOURCES="${PROJECT_SOURCE_DIR}/resources/picker")
endif()
