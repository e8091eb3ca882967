#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when the program, walked through every window at random, writes any file or reads one
# outside its own folder and the system's. Runs on the build of scripts/test.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${BUILD_DIR:-$root/build}" && pwd)
walk=$build/windows_monkey_test
fail() { echo "check-file-access: $*" >&2; exit 1; }
[ -x "$walk" ] || fail "no $walk: build first (scripts/build.sh)"
command -v strace >/dev/null || fail "strace is missing (scripts/setup.sh installs it)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A home and a runtime folder of its own, empty, so that whatever lands in them is seen.
# The walk ends with one save of a table into the folder save/, named in the save dialog: the
# only file the program may write.
mkdir -p "$work/home" "$work/run" "$work/save"
chmod 700 "$work/run"
# The dialog opens in the current folder: the walk runs in the save folder.
cd "$work/save"
HOME=$work/home XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=offscreen \
  NM_MONKEY_STEPS=${NM_MONKEY_STEPS:-2000} NM_MONKEY_SAVE_DIR=$work/save \
  strace -f -qq -o "$work/trace" \
    -e trace=open,openat,openat2,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,rmdir,truncate,link,linkat,symlink,symlinkat \
    "$walk" >"$work/walk.log" 2>&1 || { cat "$work/walk.log" >&2; fail "the walk itself failed"; }

# Calls that failed (= -1) touched nothing.
grep -v ' = -1 ' "$work/trace" | grep -v '^[0-9]* +++\|^[0-9]* ---' >"$work/done" || true
[ -s "$work/save/table.csv" ] || fail "the save chosen in the dialog wrote no table.csv"
# The chosen file and the temporary file it is written through, in the chosen folder, are the
# program's one write; everything else is looked at as before.
grep -vE "\"$work/save(/|\")" "$work/done" >"$work/others" || true
saves=$(grep -cE "\"$work/save(/|\")" "$work/done" || true)
mv "$work/others" "$work/done"

status=0
# Anything that changes the file system, and every open for writing except the null device.
if grep -E 'creat\(|mkdir|rename|unlink|rmdir|truncate|link\(|linkat\(|symlink' "$work/done" >"$work/changes" ||
   grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND' "$work/done" | grep -v '"/dev/null"' >>"$work/changes"; then
  if [ -s "$work/changes" ]; then
    echo "check-file-access: the program changed the file system:" >&2
    head -20 "$work/changes" >&2
    status=1
  fi
fi
# Reads: the program's folder and the system's folders only.
allowed="^($build/|/usr/|/lib/|/lib64/|/etc/|/proc/|/sys/|/dev/|/var/cache/fontconfig/)"
grep -oE '"/[^"]*"' "$work/done" | tr -d '"' | grep -vE "$allowed" | sort -u >"$work/outside" || true
if [ -s "$work/outside" ]; then
  echo "check-file-access: the program read outside its folders:" >&2
  head -20 "$work/outside" >&2
  status=1
fi
((status == 0)) && echo "check-file-access: $(wc -l <"$work/done") file calls, no write but the one save chosen in the dialog ($saves calls in its folder), no read outside the program's and the system's folders"
exit "$status"
