kalidora_add_test(tabletopmap SOURCES ${CMAKE_CURRENT_LIST_DIR}/tabletopmap_test.cpp ${CMAKE_CURRENT_LIST_DIR}/exportbasename_test.cpp
  DEPENDS kalidora_export)
kalidora_add_test(mapimageexport GUI TIMEOUT 600 SOURCES ${CMAKE_CURRENT_LIST_DIR}/mapimageexport_test.cpp DEPENDS kalidora_export)
# Exports started from the frame, run off the interface thread.
kalidora_add_test(mapexportjob GUI TIMEOUT 600 SOURCES ${CMAKE_CURRENT_LIST_DIR}/mapexportjob_test.cpp
  DEPENDS kalidora_shell Qt6::Test)
