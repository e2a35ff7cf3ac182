#!/usr/bin/env bash
# Installs the missing Debian packages and builds the project into build/.
# Sourced by run.sh, test.sh and bench.sh so all three share one set-up.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

kalidora_install_packages() {
  local missing=()
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done <"$root/scripts/packages.txt"
  ((${#missing[@]} == 0)) && return 0
  local sudo=()
  [[ $(id -u) -ne 0 ]] && sudo=(sudo)
  echo "Installing: ${missing[*]}" >&2
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >&2
}

kalidora_build() {
  local type="${1:-RelWithDebInfo}" dir="$root/${KALIDORA_BUILD_DIR:-build}"
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" >/dev/null
  cmake --build "$dir" --parallel "$(nproc)"
}

kalidora_install_packages
kalidora_build "${KALIDORA_BUILD_TYPE:-RelWithDebInfo}"
