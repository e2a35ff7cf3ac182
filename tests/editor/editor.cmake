kalidora_add_test(edithistory SOURCES ${CMAKE_CURRENT_LIST_DIR}/edithistory_test.cpp DEPENDS kalidora_editor)
kalidora_add_test(editorcore QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/editorcore_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/terrainbrush_test.cpp ${CMAKE_CURRENT_LIST_DIR}/editorfiles_test.cpp
  DEPENDS kalidora_editor Qt6::Test)
kalidora_add_test(editorshell QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/shortcuts_test.cpp
  DEPENDS kalidora_shell Qt6::Test)
kalidora_add_test(editorstart GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/editorstart_test.cpp
  DEPENDS kalidora_shell Qt6::Test TIMEOUT 600)
