# The "generate" command line with the real packs.
kalidora_add_test(generatecommand QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/generatecommand_test.cpp DEPENDS kalidora_generate)
