kalidora_add_test(maprenderer GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/maprenderer_test.cpp DEPENDS kalidora_render)
# The same checks through an OpenGL ES 3.0 context (xcb with EGL), so both shader headers are proven.
add_test(NAME maprenderer_gles COMMAND test_maprenderer)
set_tests_properties(maprenderer_gles PROPERTIES TIMEOUT 300 LABELS gui
  ENVIRONMENT "KALIDORA_GLES=1;QT_XCB_GL_INTEGRATION=xcb_egl;KALIDORA_TEST_DATA=${KALIDORA_ROOT}/tests/data")
kalidora_add_test(lighting QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/lighting_test.cpp DEPENDS kalidora_render)
