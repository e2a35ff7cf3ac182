kalidora_add_test(packs QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/packs_test.cpp
  DEPENDS kalidora_resources kalidora_base Qt6::Gui Qt6::Svg)
