#!/usr/bin/env bash
# Installs what is missing, builds, and starts the programmer pelix8_00.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec build/app/pelix8_00 "$@"
