# The Photos and Camera module's tests run its code in-process: each links the module.
file(GLOB VGP_PHOTOS_CAMERA_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
foreach(source ${VGP_PHOTOS_CAMERA_TESTS})
  get_filename_component(name ${source} NAME_WE)
  target_link_libraries(${name} PRIVATE VellgardProPCM)
endforeach()
