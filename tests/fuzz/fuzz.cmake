# The readers under damaged and hostile files. The world part joins once the world file exists.
set(fuzz_dir ${CMAKE_CURRENT_LIST_DIR})
set(fuzz_world OFF)
if(EXISTS ${KALIDORA_ROOT}/src/world/worldfile.h)
  set(fuzz_world ON)
endif()

kalidora_add_test(readers_fuzz QT TIMEOUT 600
  SOURCES ${fuzz_dir}/readers_fuzz_test.cpp ${fuzz_dir}/filemutator.cpp ${fuzz_dir}/filemutator.h
          ${fuzz_dir}/fuzzcorpus.cpp ${fuzz_dir}/fuzzcorpus.h
  DEPENDS kalidora_document kalidora_generate Qt6::Core)
target_compile_definitions(test_readers_fuzz PRIVATE KALIDORA_MAPS_BINARY="$<TARGET_FILE:kalidora-maps>"
  KALIDORA_FUZZ_WORLD=$<BOOL:${fuzz_world}>)
if(fuzz_world)
  target_link_libraries(test_readers_fuzz PRIVATE kalidora_world kalidora_sceneart)
endif()
add_dependencies(test_readers_fuzz kalidora-maps)

# libFuzzer targets, only with a compiler that has it (clang): scripts/fuzz.sh builds and runs them.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS -fsanitize=fuzzer)
set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=fuzzer)
check_cxx_source_compiles([[
#include <cstddef>
#include <cstdint>
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }
]] KALIDORA_HAS_LIBFUZZER)
unset(CMAKE_REQUIRED_FLAGS)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
if(KALIDORA_HAS_LIBFUZZER)
  function(kalidora_add_fuzzer name source)
    add_executable(${name} ${source})
    kalidora_defaults(${name})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE ${ARGN})
  endfunction()
  kalidora_add_fuzzer(fuzz_parsemap ${fuzz_dir}/parsemap_fuzzer.cpp kalidora_document)
  kalidora_add_fuzzer(fuzz_readzip ${fuzz_dir}/readzip_fuzzer.cpp kalidora_export)
  if(fuzz_world)
    kalidora_add_fuzzer(fuzz_parseworld ${fuzz_dir}/parseworld_fuzzer.cpp kalidora_world)
    kalidora_add_fuzzer(fuzz_paintplatform ${fuzz_dir}/paintplatform_fuzzer.cpp kalidora_sceneart)
  endif()
endif()
