# The Photos and Camera module in the simulator: installed into every device
# with its own filter (installList), so the simulator needs it built.
if(TARGET VellgardProPCM)
  add_dependencies(vellgard-sim VellgardProPCM)
endif()
