# The Darwin notification test spawns this helper as a second OS process.
add_executable(darwin_peer ${CMAKE_CURRENT_LIST_DIR}/darwin_peer.cpp)
target_link_libraries(darwin_peer PRIVATE platform)
if(TARGET darwin_notify_test)
  add_dependencies(darwin_notify_test darwin_peer)
  target_compile_definitions(darwin_notify_test PRIVATE
    VGP_DARWIN_PEER="$<TARGET_FILE:darwin_peer>")
endif()
