#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a window test under a virtual X server with Qt's X11 platform, so that the pointer, the
# window manager protocol and the tooltips are the real ones. Without xvfb-run the test runs on
# the offscreen platform and skips what needs a window system.
if command -v xvfb-run >/dev/null 2>&1; then
  exec xvfb-run -a -s "-screen 0 1366x768x24" env QT_QPA_PLATFORM=xcb "$@"
fi
exec env QT_QPA_PLATFORM=offscreen "$@"
