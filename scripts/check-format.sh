#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ source or header under src/, tests/, bench/, fuzz/, tools/ or packaging/ is not formatted as .clang-format says.
# Formatting differs between clang-format releases, so the check pins one (CLANG_FORMAT overrides it).
# To fix the files it names: clang-format-14 -i FILE...
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
clang_format=${CLANG_FORMAT:-clang-format-14}

fail() { echo "check-format: $*" >&2; exit 1; }
command -v "$clang_format" >/dev/null || fail "$clang_format is not installed (scripts/setup.sh installs it)"
# Without this file clang-format would quietly fall back to its own default style.
[ -f "$root/.clang-format" ] || fail "no .clang-format in $root"

cd "$root"
mapfile -d '' files < <(find src tests bench fuzz tools packaging -type f \( -name '*.cpp' -o -name '*.h' \) -print0 2>/dev/null | sort -z)
((${#files[@]})) || fail "no *.cpp or *.h under src/, tests/, bench/"

out=$(mktemp "${TMPDIR:-/tmp}/check-format.XXXXXX")
trap 'rm -f "$out"' EXIT
if "$clang_format" --style=file --dry-run --Werror "${files[@]}" >"$out" 2>&1; then
  echo "check-format: all ${#files[@]} files are formatted ($clang_format)"
  exit 0
fi
# Every misplaced token is one diagnostic, so the full output can run to thousands of lines: name
# the files, then show the start of it.
mapfile -t bad < <(sed -nE 's/^([^:]+):[0-9]+:[0-9]+: (error|warning): .*/\1/p' "$out" | sort -u)
echo "check-format: ${#bad[@]} of ${#files[@]} files are not formatted as .clang-format says ($clang_format):" >&2
printf '  %s\n' "${bad[@]}" >&2
echo "check-format: the first diagnostics:" >&2
head -n 40 "$out" >&2
fail "FAILED ($(grep -cE ':[0-9]+:[0-9]+: (error|warning):' "$out") diagnostics in all; fix with $clang_format -i)"
