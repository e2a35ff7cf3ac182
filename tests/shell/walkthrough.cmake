# A first session with the mouse alone, through the widgets, on the real editor and GL stage.
kalidora_add_test(walkthrough GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/walkthrough_test.cpp
  DEPENDS kalidora_shell Qt6::Test TIMEOUT 600)
# The started program at the smallest window size, for a person to look at.
kalidora_add_test(appscreens GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/appscreens_test.cpp
  DEPENDS kalidora_shell Qt6::Test TIMEOUT 300)
