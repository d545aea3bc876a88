# Tests of the panel's code link its libraries too.
if(TARGET image_effects_test)
  target_link_libraries(image_effects_test PRIVATE panel_toolkit)
endif()
