# SpringBoard in the simulator: its host role (home screen from a device
# description, the hardware, the front application) and the simulator
# commands that prepare its side of the device.
target_sources(vgp-host PRIVATE ${CMAKE_CURRENT_LIST_DIR}/springboard_role.cpp)
target_compile_definitions(vgp-host PRIVATE
  VGP_DEFAULT_DEVICE_DESCRIPTION="${CMAKE_CURRENT_LIST_DIR}/../devices/default-ipad.plist")

target_sources(vellgard-sim PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/springboard_commands.cpp
  ${PROJECT_SOURCE_DIR}/tools/settings_inspector/json.cpp)
target_compile_definitions(vellgard-sim PRIVATE VGP_DEVICES_DIR="${CMAKE_CURRENT_LIST_DIR}/../devices")
target_link_libraries(vellgard-sim PRIVATE store)
if(TARGET VellgardProiPad)
  add_dependencies(vellgard-sim VellgardProiPad)
endif()
