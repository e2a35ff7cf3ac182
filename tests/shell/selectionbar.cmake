# The stage's selection bar, rotation dial, organise and tint pop-ups and structure bar over the
# real editor, without the GPU.
kalidora_add_test(selectionbar QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/selectionbar_test.cpp
  DEPENDS kalidora_shell Qt6::Test TIMEOUT 300)
