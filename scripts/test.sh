#!/usr/bin/env bash
# Installs what is needed, builds, and runs the whole test suite.
# Tests labelled "gui" need a display; they run under xvfb-run when none is set.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/setup.sh"
cd "$here/../build"
jobs="$(nproc)"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
ctest --output-on-failure -j "$jobs" -LE gui
# Window tests share one display and count frames: they run one at a time.
if [[ -n "${DISPLAY:-}" ]]; then
  QT_QPA_PLATFORM=xcb ctest --output-on-failure -L gui
else
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure -L gui
fi
