# The editor bound to the world project: file commands, the world save and the start-up restore,
# on the frame without the GPU; then the whole edit, save and restart under a display.
kalidora_add_test(worldwire_files QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/worldwire_files_test.cpp
  DEPENDS kalidora_shell Qt6::Test TIMEOUT 600)
kalidora_add_test(worldwire_start GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/worldwire_start_test.cpp
  DEPENDS kalidora_shell Qt6::Test TIMEOUT 600)
# The program's frame over the real editor.
kalidora_add_test(frameeditor QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/frameeditor_test.cpp
  DEPENDS kalidora_shell Qt6::Test TIMEOUT 300)
# The creation dialogs over the real editor and its world.
kalidora_add_test(creationdialogs QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/creationdialogs_test.cpp
  DEPENDS kalidora_shell Qt6::Test TIMEOUT 600)
# Pictures of the creation dialogs per theme and language, for a person to look at.
kalidora_add_test(dialogscreens QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/dialogscreens_test.cpp
  DEPENDS kalidora_shell Qt6::Test TIMEOUT 300)
