#!/usr/bin/env bash
# Installs what is missing, builds, and starts the programmer pelix8_00.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "The Pelix programmer needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
  echo "Start it from a desktop session (or an X server such as Xvfb with DISPLAY set)." >&2
  exit 1
fi
scripts/install-deps.sh
# Configured once; later runs only build what changed.
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build build --parallel "$(nproc)" --target pelix8_00
exec build/app/pelix8_00 "$@"
