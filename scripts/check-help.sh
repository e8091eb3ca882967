#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a help page links to a missing page or anchor, when a window opens a page the help
# folder lacks, or when the Greek text has a word neither the Greek dictionary nor the program's
# word list (scripts/help-words.txt) knows. Needs no build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
command -v python3 >/dev/null || { echo "check-help: python3 is missing (scripts/setup.sh installs it)" >&2; exit 1; }
exec python3 "$root/scripts/check_help.py"
