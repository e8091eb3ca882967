#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a window test under a virtual X server with Qt's X11 platform, so that the pointer, the
# window manager protocol and the tooltips are the real ones. Without xvfb-run the test runs on
# the offscreen platform and skips what needs a window system.
# Under the address sanitizer: libxkbcommon-x11 hands strndup a keymap name that is not
# terminated within its buffer, though the length it gives is, and the sanitizer's strndup reads
# on to the terminator and reports the system library. That one check is left to the library.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:intercept_strndup=0"
fi
if command -v xvfb-run >/dev/null 2>&1; then
  exec xvfb-run -a -s "-screen 0 1366x768x24" env QT_QPA_PLATFORM=xcb "$@"
fi
exec env QT_QPA_PLATFORM=offscreen "$@"
