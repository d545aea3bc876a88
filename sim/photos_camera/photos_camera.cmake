# The Photos and Camera module in the simulator: installed into every device
# with its own filter (installList), so the simulator needs it built.
if(TARGET VellgardProPCM)
  add_dependencies(vellgard-sim VellgardProPCM)
endif()
# Photos, Camera and the sample application Journal run their stand-ins.
target_sources(vgp-host PRIVATE ${CMAKE_CURRENT_LIST_DIR}/application_roles.cpp)
# Kill requests as the module's prompts make them.
target_sources(vellgard-sim PRIVATE ${CMAKE_CURRENT_LIST_DIR}/kill_request_command.cpp)
