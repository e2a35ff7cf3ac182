kalidora_add_test(host_storagecommands
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/storagecommands_test.cpp ${CMAKE_CURRENT_LIST_DIR}/projectsave_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/assetscan_test.cpp ${CMAKE_CURRENT_LIST_DIR}/autosave_test.cpp
  DEPENDS kalidora_host)
