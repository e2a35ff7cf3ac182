kalidora_add_test(frame QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/frame_test.cpp ${CMAKE_CURRENT_LIST_DIR}/framefixture.h
  DEPENDS kalidora_shell)
kalidora_add_test(framescreens GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/framescreens_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/framefixture.h DEPENDS kalidora_shell)
