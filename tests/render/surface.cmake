kalidora_add_test(surface
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/surface_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/csstext_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pngwriter_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/imagecodecs_test.cpp
  DEPENDS kalidora_surface
  QT)
