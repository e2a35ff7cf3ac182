kalidora_add_test(shellwidgets QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/loadingscreen_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toastlist_test.cpp DEPENDS kalidora_shell)
