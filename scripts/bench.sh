#!/usr/bin/env bash
# Builds in release mode and runs every benchmark, printing the figures and ratios.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
KALIDORA_BUILD_TYPE=Release KALIDORA_BUILD_DIR=build-release source "$here/setup.sh"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
for b in "$here"/../build-release/bench/bench_*; do
  [[ -x "$b" ]] || continue
  echo "== $(basename "$b")"
  "$b" "$@"
done
