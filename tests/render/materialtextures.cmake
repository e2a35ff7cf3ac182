kalidora_add_test(materialtextures
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/materialtextures_test.cpp
  DEPENDS kalidora_render
  QT)
