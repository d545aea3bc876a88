# Tests of the panel's code link its libraries too.
if(TARGET image_effects_test)
  target_link_libraries(image_effects_test PRIVATE panel_toolkit)
endif()
# The lock picker's tests link the pickers library.
foreach(picker_test lock_picker_test apps_custom_view_test app_cell_test locked_list_test
    hide_picker_test launcher_page_test)
  if(TARGET ${picker_test})
    target_link_libraries(${picker_test} PRIVATE panel_pickers)
  endif()
endforeach()
# The settings panel's tests install the built bundle into a simulated device.
foreach(panel_test root_controller_test first_time_setup_test password_gate_test
    settings_pages_test custom_passwords_test)
  if(TARGET ${panel_test} AND TARGET VellgardProSettings8)
    add_dependencies(${panel_test} VellgardProSettings8)
    target_compile_definitions(${panel_test} PRIVATE
      VGP_PANEL_EXECUTABLE="$<TARGET_FILE:VellgardProSettings8>"
      VGP_PANEL_RESOURCES="${PROJECT_SOURCE_DIR}/resources/VellgardProSettings8.bundle"
      VGP_PANEL_ENTRY="${PROJECT_SOURCE_DIR}/resources/PreferenceLoader/VellgardProSettings8.plist")
  endif()
endforeach()
# The tablet panel's rows: the same picker sources built for the tablet.
if(TARGET app_cell_tablet_test)
  target_link_libraries(app_cell_tablet_test PRIVATE panel_pickers_tablet)
endif()
if(TARGET slider_value_popup_view_test)
  target_link_libraries(slider_value_popup_view_test PRIVATE panel_toolkit)
endif()
if(TARGET dlav_alert_view_test)
  target_link_libraries(dlav_alert_view_test PRIVATE panel_toolkit)
endif()
# The tablet panel's tests install its bundle as the package stages it.
if(TARGET tablet_panel_test)
  add_dependencies(tablet_panel_test vellgard-package)
  set(tablet_bundle ${VGP_PACKAGE_ROOT}/System/Library/PreferenceBundles/VellgardProiPadSettings8.bundle)
  target_compile_definitions(tablet_panel_test PRIVATE
    VGP_PANEL_NAME="VellgardProiPadSettings8"
    VGP_PANEL_EXECUTABLE="${tablet_bundle}/VellgardProiPadSettings8"
    VGP_PANEL_RESOURCES="${tablet_bundle}"
    VGP_PANEL_ENTRY="${PROJECT_SOURCE_DIR}/resources/PreferenceLoader/VellgardProiPadSettings8.plist")
endif()
