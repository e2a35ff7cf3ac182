# One way to build every library, test and benchmark of the project.
set(KALIDORA_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)

function(kalidora_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  target_include_directories(${target} PRIVATE ${KALIDORA_ROOT}/src)
endfunction()

# kalidora_add_library(NAME SOURCES ... DEPENDS ...): a static library kalidora_NAME
# that exposes src/ to its users and links only what it declares.
function(kalidora_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(kalidora_${name} STATIC ${ARG_SOURCES})
  kalidora_defaults(kalidora_${name})
  target_include_directories(kalidora_${name} PUBLIC ${KALIDORA_ROOT}/src)
  target_link_libraries(kalidora_${name} PUBLIC ${ARG_DEPENDS})
  set_target_properties(kalidora_${name} PROPERTIES AUTOMOC ON POSITION_INDEPENDENT_CODE ON)
endfunction()

# kalidora_add_test(NAME SOURCES ... DEPENDS ... [QT] [GUI] [LABELS ...]): one GoogleTest program
# registered with CTest. QT runs the tests inside a Qt application (offscreen unless a display is
# set); GUI tests need a real display (xvfb-run in CI).
function(kalidora_add_test name)
  cmake_parse_arguments(ARG "GUI;QT" "TIMEOUT" "SOURCES;DEPENDS;LABELS" ${ARGN})
  add_executable(test_${name} ${ARG_SOURCES})
  kalidora_defaults(test_${name})
  target_include_directories(test_${name} PRIVATE ${KALIDORA_ROOT}/tests)
  if(ARG_QT OR ARG_GUI)
    target_link_libraries(test_${name} PRIVATE kalidora_testmain_qt)
  else()
    target_link_libraries(test_${name} PRIVATE GTest::gtest_main)
  endif()
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gmock)
  set_target_properties(test_${name} PROPERTIES AUTOMOC ON)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set(labels ${ARG_LABELS})
  if(ARG_GUI)
    list(APPEND labels gui)
  endif()
  add_test(NAME ${name} COMMAND test_${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} LABELS "${labels}"
    ENVIRONMENT "KALIDORA_TEST_DATA=${KALIDORA_ROOT}/tests/data")
endfunction()

# kalidora_add_bench(NAME SOURCES ... DEPENDS ...): a Google Benchmark program run by scripts/bench.sh.
function(kalidora_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(bench_${name} ${ARG_SOURCES})
  kalidora_defaults(bench_${name})
  target_include_directories(bench_${name} PRIVATE ${KALIDORA_ROOT}/tests)
  target_link_libraries(bench_${name} PRIVATE ${ARG_DEPENDS} benchmark::benchmark)
  set_target_properties(bench_${name} PROPERTIES AUTOMOC ON)
endfunction()

# kalidora_add_subsystem(NAME DIR DEPENDS ...): a library from every .cpp/.h in src/DIR (not
# recursive), so a file added to a subsystem is built without touching CMake. Skipped while empty.
function(kalidora_add_subsystem name dir)
  cmake_parse_arguments(ARG "" "" "DEPENDS;EXTRA" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${KALIDORA_ROOT}/src/${dir}/*.cpp ${KALIDORA_ROOT}/src/${dir}/*.h)
  if(NOT sources)
    add_library(kalidora_${name} INTERFACE)
    target_include_directories(kalidora_${name} INTERFACE ${KALIDORA_ROOT}/src)
    target_link_libraries(kalidora_${name} INTERFACE ${ARG_DEPENDS})
    return()
  endif()
  kalidora_add_library(${name} SOURCES ${sources} ${ARG_EXTRA} DEPENDS ${ARG_DEPENDS})
endfunction()
