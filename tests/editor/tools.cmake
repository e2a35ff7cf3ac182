kalidora_add_test(toolobjects SOURCES ${CMAKE_CURRENT_LIST_DIR}/toolobjects_test.cpp DEPENDS kalidora_editor)
kalidora_add_test(toolarrangement SOURCES ${CMAKE_CURRENT_LIST_DIR}/toolarrangement_test.cpp DEPENDS kalidora_editor)
kalidora_add_test(toolstructures SOURCES ${CMAKE_CURRENT_LIST_DIR}/toolstructures_test.cpp DEPENDS kalidora_editor)
kalidora_add_test(tooloverlay QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/tooloverlay_test.cpp DEPENDS kalidora_editor)
kalidora_add_test(toolgestures QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/toolgestures_test.cpp DEPENDS kalidora_editor)
kalidora_add_test(tooleditor QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/tooleditor_test.cpp DEPENDS kalidora_editor)
kalidora_add_test(toolscreenshot GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/toolscreenshot_test.cpp
  DEPENDS kalidora_shell Qt6::Test TIMEOUT 600)
