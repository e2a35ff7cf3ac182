#!/usr/bin/env bash
# Installs what is needed, builds, and starts Kalidora Maps with the given arguments.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/setup.sh"
exec "$here/../build/src/app/kalidora-maps" "$@"
