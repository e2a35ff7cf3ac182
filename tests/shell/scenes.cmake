# The scenes panel, the open-scene tabs and the stage cards over a real project store.
kalidora_add_test(scenes QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/scenes_test.cpp DEPENDS kalidora_shell Qt6::Test)
# The same controls wired into the program's frame over the real editor.
kalidora_add_test(scenes_frame QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/scenes_frame_test.cpp
  DEPENDS kalidora_shell Qt6::Test TIMEOUT 300)
