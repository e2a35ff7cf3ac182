kalidora_add_test(tabletopmap SOURCES ${CMAKE_CURRENT_LIST_DIR}/tabletopmap_test.cpp ${CMAKE_CURRENT_LIST_DIR}/exportbasename_test.cpp
  DEPENDS kalidora_export)
kalidora_add_test(mapimageexport GUI TIMEOUT 600 SOURCES ${CMAKE_CURRENT_LIST_DIR}/mapimageexport_test.cpp DEPENDS kalidora_export)
