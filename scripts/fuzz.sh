#!/usr/bin/env bash
# Runs the libFuzzer targets of the map, world and canonical ZIP readers and of the platform painter
# with AddressSanitizer and UBSan, built with clang into build-fuzz/. The brief seeded fuzzing of the
# test suite (tests/fuzz) needs none of this.
# Usage: scripts/fuzz.sh [SECONDS per target, default 60]. Findings are written to build-fuzz/findings/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
dir="$root/build-fuzz"

cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
targets=(fuzz_parsemap fuzz_readzip)
[[ -f "$root/src/world/worldfile.h" ]] && targets+=(fuzz_parseworld fuzz_paintplatform)
cmake --build "$dir" --target "${targets[@]}" --parallel 8

# Seeds: the files the test suite starts from, and blank maps when the regular build has the program.
seeds="$dir/fuzz-seeds"
mkdir -p "$seeds" "$dir/findings"
cp "$root"/tests/data/document/*.kmap "$root"/tests/data/fuzz/*.kmundo "$root"/tests/data/export/zip/*.zip \
  "$root"/tests/data/sceneart/levels.kmundo "$seeds"/
program="$root/build/src/app/kalidora-maps"
if [[ -x "$program" ]]; then
  "$program" new -o "$seeds/blank.kmap" --width 256 --height 256 >/dev/null
  "$program" new -o "$seeds/iso.kmap" --width 300 --height 200 --projection iso >/dev/null
fi

for target in "${targets[@]}"; do
  corpus="$dir/fuzz-corpus/$target"
  mkdir -p "$corpus"
  dict="$root/tests/fuzz/readers.dict"
  [[ "$target" == fuzz_readzip ]] && dict="$root/tests/fuzz/zip.dict"
  echo "== $target for $seconds s"
  "$dir/tests/$target" "$corpus" "$seeds" -dict="$dict" -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=2048 -max_len=65536 -artifact_prefix="$dir/findings/$target-" -print_final_stats=1
done
