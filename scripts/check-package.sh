#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, checks its desktop entry, metadata and file tree, installs it, starts
# the installed program to its main menu and a help page, removes it and checks nothing is left.
#
# Installs and removes the package numerical-methods on this machine (as root, or through sudo):
# an installed copy of it is replaced and then removed. Builds in build/ (or $BUILD_DIR) as
# scripts/build.sh does.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
package=numerical-methods
app_id=org.example.NumericalMethods

fail() { echo "check-package: $*" >&2; exit 1; }
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

work=$(mktemp -d "${TMPDIR:-/tmp}/check-package.XXXXXX")
trap 'rm -rf "$work"' EXIT

# ---- the package, made by the README's command ------------------------------------------------------
"$root/scripts/package.sh" >"$work/package.log" 2>&1 ||
  { cat "$work/package.log" >&2; fail "scripts/package.sh failed (output above)"; }
for tool in dpkg dpkg-deb dpkg-query desktop-file-validate appstreamcli timeout; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup.sh installs it)"
done
mapfile -t debs < <(find "$build/package" -maxdepth 1 -name "${package}_*.deb")
((${#debs[@]} == 1)) || fail "expected one ${package}_*.deb in $build/package, found ${#debs[@]}"
deb=${debs[0]}
echo "check-package: built $(basename "$deb")"

# The dependencies come from dpkg-shlibdeps; Qt Charts is the library nobody else brings in.
depends=$(dpkg-deb -f "$deb" Depends)
grep -qE '(^|, )libqt6charts6( |,|$)' <<<"$depends" ||
  fail "Depends does not name libqt6charts6 (dpkg-shlibdeps did not run?): $depends"
for field in Maintainer Section Homepage Description; do
  [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "the package has no $field"
done

# ---- desktop entry and AppStream metadata, as shipped ----------------------------------------------
dpkg-deb -x "$deb" "$work/tree"
desktop-file-validate "$work/tree/usr/share/applications/$app_id.desktop" ||
  fail "desktop-file-validate refused the desktop entry"
appstreamcli validate --no-net --explain "$work/tree/usr/share/metainfo/$app_id.metainfo.xml" ||
  fail "appstreamcli refused the metainfo file"

# ---- install, and the tree dpkg reports -------------------------------------------------------------
"${sudo_cmd[@]}" dpkg -i "$deb" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "dpkg -i failed (output above)"; }
dpkg -L "$package" | sort >"$work/files"
expected=(
  "/usr/bin/$package"
  "/usr/share/$package/HTML/index.htm"
  "/usr/share/$package/HTML/help.css"
  "/usr/share/applications/$app_id.desktop"
  "/usr/share/metainfo/$app_id.metainfo.xml"
  "/usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  "/usr/share/man/man1/$package.1.gz"
  "/usr/share/doc/$package/copyright"
  "/usr/share/doc/$package/changelog.Debian.gz"
)
for size in 16 24 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for path in "${expected[@]}"; do
  grep -qxF "$path" "$work/files" || fail "dpkg -L $package does not list $path"
  [ -f "$path" ] || fail "$path is listed but not installed"
done
# Nothing beside the program but the program: the help lives in the data folder.
if grep -E "^/usr/bin/." "$work/files" | grep -vqxF "/usr/bin/$package"; then
  fail "more than the program under /usr/bin: $(grep '^/usr/bin/.' "$work/files" | tr '\n' ' ')"
fi
echo "check-package: installed, $(wc -l <"$work/files") paths listed"

# ---- the installed program, started as a student would, with nobody at the screen ----------------
# NM_SMOKE_TEST=1 (src/app/smoke_check.cpp) makes it report the main menu and a help page, then end.
mkdir -p "$work/home" "$work/run"
chmod 700 "$work/run"
(cd / && HOME=$work/home XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=offscreen NM_SMOKE_TEST=1 \
  timeout 90 "/usr/bin/$package" >"$work/smoke.log" 2>&1) || true
grep -qxF "smoke: main menu shown" "$work/smoke.log" ||
  { cat "$work/smoke.log" >&2; fail "the installed program did not show its main menu"; }
grep -qxF "smoke: help page shown: /usr/share/$package/HTML/index.htm" "$work/smoke.log" ||
  { cat "$work/smoke.log" >&2; fail "the installed program did not show its help from /usr/share/$package/HTML"; }
echo "check-package: the installed program showed its main menu and /usr/share/$package/HTML/index.htm"

# ---- remove, and nothing of it is left ------------------------------------------------------------
"${sudo_cmd[@]}" dpkg -r "$package" >"$work/remove.log" 2>&1 ||
  { cat "$work/remove.log" >&2; fail "dpkg -r failed (output above)"; }
status=$(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null || true)
case $status in "" | un*) ;; *) fail "after dpkg -r the package is still known to dpkg as '$status'" ;; esac
left=()
while IFS= read -r path; do
  # Folders the package shares with others (/usr/share/icons, ...) stay; its files and own folders go.
  if [ -e "$path" ] && { [ ! -d "$path" ] || [[ $path == /usr/share/$package* || $path == /usr/share/doc/$package ]]; }; then
    left+=("$path")
  fi
done <"$work/files"
((${#left[@]} == 0)) || fail "left behind after dpkg -r: ${left[*]}"
echo "check-package: removed, nothing left"
