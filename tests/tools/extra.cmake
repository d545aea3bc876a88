# The inspector's tests run the built command.
if(TARGET settings_inspector_test AND TARGET vgp-settings-inspector)
  add_dependencies(settings_inspector_test vgp-settings-inspector)
  # Its JSON output is checked with its own parser.
  target_sources(settings_inspector_test PRIVATE ${PROJECT_SOURCE_DIR}/tools/settings_inspector/json.cpp)
  target_compile_definitions(settings_inspector_test PRIVATE
    VGP_SETTINGS_INSPECTOR="$<TARGET_FILE:vgp-settings-inspector>")
endif()
