#!/usr/bin/env bash
# Builds in release mode and runs every benchmark, printing the figures and ratios.
# The renderer's benchmarks need GL: without a display they run under xvfb-run (Mesa).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
KALIDORA_BUILD_TYPE=Release KALIDORA_BUILD_DIR=build-release source "$here/setup.sh"
run_all() {
  for b in "$here"/../build-release/bench/bench_*; do
    [[ -x "$b" ]] || continue
    echo "== $(basename "$b")"
    "$b" "$@"
  done
}
if [[ -n "${DISPLAY:-}" ]]; then
  QT_QPA_PLATFORM=xcb run_all "$@"
else
  export -f run_all
  export here
  xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb bash -c 'run_all "$@"' bash "$@"
fi
