#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when the configure or the build reads a file from a Debian package that scripts/packages.txt does not bring in.
#
# CI machines have far more installed than a fresh Debian 12, so a package the build needs can be
# missing from the set-up list and nobody notices until a fresh machine fails to configure. This
# check asks which files the build really reads and which packages own them:
#   - the configure: a fresh CMake configure in a scratch directory, run under strace;
#   - the compile: the headers every object read, from ninja's dependency log of the finished
#     build in build/ (or $BUILD_DIR), plus the AUTOMOC depfiles and the tools and libraries
#     build.ninja names.
# Every owning package must be in the dependency closure (Depends and Pre-Depends, through virtual
# packages) of scripts/packages.txt, of the base system (Essential or Priority: required) or of the
# toolchain allow-list below. A file no package owns is an error too, since a fresh machine lacks it.
# Run after scripts/build.sh; needs strace, dpkg-query, cmake and ninja.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
list=$root/scripts/packages.txt
start=$SECONDS

# The compiler and CMake come with every C++ development machine, and a missing compiler stops the
# configure at its first line, so their own files (libstdc++ and libc headers, binutils, CMake's
# modules) are not held against the list. Each name brings in its dependencies too (gcc-12,
# libstdc++-12-dev, ...), so the names stay the same across compiler versions.
toolchain_allow=(gcc g++ cpp binutils libc6-dev linux-libc-dev make cmake cmake-data ninja-build)

# Files no package owns but every Debian system generates for itself.
unowned_ok_regex='^/usr/lib/locale/locale-archive$|^/usr/lib/[^/]+/gconv/gconv-modules[.]cache$|/__pycache__/'

fail() { echo "check-deps: $*" >&2; exit 1; }
for tool in strace dpkg-query dpkg-divert cmake ninja realpath; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup.sh installs it)"
done
[ -r "$list" ] || fail "cannot read $list"
if [ ! -f "$build/build.ninja" ] || [ ! -f "$build/.ninja_deps" ]; then
  fail "no finished Ninja build in $build: run scripts/build.sh first"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/check-deps.XXXXXX")
# NM_CHECK_DEPS_KEEP=1 keeps the trace and the owner lists for a look after a surprising verdict.
if [ "${NM_CHECK_DEPS_KEEP:-0}" = 1 ]; then
  echo "check-deps: working files kept in $work"
else
  trap 'rm -rf "$work"' EXIT
fi

mapfile -t wanted < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$list")
((${#wanted[@]})) || fail "$list names no package"

# ---- files the configure reads -------------------------------------------------------------------
# A fresh build tree, so every find_package really searches instead of using the cache. Files opened
# (CMake packages and modules, headers of the compiler checks) and programs run count; a file CMake
# only probed for existence does not, because a probe that finds nothing on a fresh machine is no
# failure, and whatever a probe finds that the build then uses shows up in the build's own files.
# pkg-config opens every .pc file on its path while it looks for one module, so what its processes
# open says nothing about the build; a module it does find shows up in the build's headers and links.
# --seccomp-bpf stops the traced processes only at the traced calls, which keeps this to seconds.
if ! strace -f --seccomp-bpf -qq -z -e signal=none -e trace=open,openat,execve -o "$work/trace" \
    cmake -S "$root" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >"$work/configure.log" 2>&1; then
  cat "$work/configure.log" >&2
  fail "the traced configure failed (output above)"
fi
awk '
  match($0, /^[0-9]+ +(execve|open|openat)\((AT_FDCWD, )?"\/[^"]*"/) {
    pid = $1; call = $2; sub(/\(.*/, "", call)
    path = substr($0, RSTART, RLENGTH); sub(/^[^"]*"/, "", path); sub(/"$/, "", path)
    if (call == "execve") { pkgconf[pid] = (path ~ /(^|\/)(x86_64-linux-gnu-)?pkg(-config|conf)$/) }
    else if (pkgconf[pid]) next
    print path
  }' "$work/trace" >"$work/paths"
grep -q 'Qt6Config[.]cmake$' "$work/paths" || fail "the trace shows no Qt6 package read: the check itself is broken"

# ---- files the build reads -----------------------------------------------------------------------
# Headers of every object (ninja keeps each compiler depfile in its log).
ninja -C "$build" -t deps | sed -n 's/^    \(\/.*\)$/\1/p' >>"$work/paths"
# Headers moc read (AUTOMOC writes make-style depfiles ninja reads from disk).
for d in "$build"/CMakeFiles/d/*.d; do
  [ -f "$d" ] || continue
  tr -s " \t\\\\" '\n' <"$d" | grep -E '^/.*[^:]$' >>"$work/paths" || true
done
# Compiler, launcher and tools run (ccache, moc, rcc) and libraries linked, named by absolute path.
cat "$build/build.ninja" "$build"/CMakeFiles/rules.ninja 2>/dev/null |
  grep -oE '(^|[ =;"])/usr/[^ :;"$]+' | sed 's/^[ =;"]//' >>"$work/paths" || true

# ---- which of them come from the system ----------------------------------------------------------
sort -u "$work/paths" >"$work/all"
# Two spellings of each path: as read (".." folded, symlinks kept), and with symlinks resolved, since
# a symlink and its target may be shipped by different packages (libFoo.so in -dev, libFoo.so.6 in
# the library package).
xargs -r -d '\n' realpath -ms -- <"$work/all" >"$work/lexical"
xargs -r -d '\n' realpath -m -- <"$work/all" >"$work/resolved"
while IFS=$'\t' read -r lexical resolved; do
  [ -f "$resolved" ] || continue
  case $resolved in /usr/* | /opt/*) ;; *) continue ;; esac
  case $lexical/ in "$root"/* | "$build"/* | "$work"/*) continue ;; esac
  case $resolved/ in "$root"/* | "$build"/* | "$work"/*) continue ;; esac
  printf '%s\t%s\n' "$lexical" "$resolved"
done < <(paste "$work/lexical" "$work/resolved") | sort -u >"$work/files"
[ -s "$work/files" ] || fail "no system file found in the trace or the build: the check itself is broken"

# ---- owners --------------------------------------------------------------------------------------
# /bin, /sbin and /lib are symlinks into /usr (merged /usr), but dpkg records each file under the
# directory its package shipped it in, so each path is asked about under both names.
merged='^/usr/(bin|sbin|lib|lib32|lib64|libx32)/'
dpkg-divert --list >"$work/diversions"
{
  cut -f1 "$work/files"
  cut -f2 "$work/files"
  sed -nE 's/^(local )?diversion of ([^ ]+) to ([^ ]+).*/\2/p' "$work/diversions"
} | sort -u | awk -v merged="$merged" '
  { print }
  $0 ~ merged { print substr($0, 5); next }
  /^\/(bin|sbin|lib|lib32|lib64|libx32)\// { print "/usr" $0 }' | sort -u >"$work/queries"
# dpkg-query reports every path it does not know on stderr and exits 1; those paths stay unowned.
xargs -r -d '\n' dpkg-query -S -- <"$work/queries" >"$work/owners.raw" 2>/dev/null || true
[ -s "$work/owners.raw" ] || fail "dpkg-query -S found no owner at all: the check itself is broken"

# path <TAB> owner owner ... ; a diverted path belongs to the diverting package (or to nobody for a
# local diversion), and the path it was diverted to belongs to the packages that shipped the original.
awk -v merged="$merged" '
  FILENAME == ARGV[1] {
    if ($0 ~ /^diversion by /) next
    i = index($0, ": "); if (!i) next
    path = substr($0, i + 2); n = split(substr($0, 1, i - 1), p, /, /)
    for (k = 1; k <= n; k++) { sub(/:.*/, "", p[k]); own[path] = own[path] " " p[k] }
    next
  }
  FILENAME == ARGV[2] {
    local = ($1 == "local")
    from = local ? $4 : $3; to = local ? $6 : $5; by = local ? "" : $7
    orig = ""; n = split(own[from], p, " ")
    for (k = 1; k <= n; k++) if (p[k] != by) orig = orig " " p[k]
    divfrom[from] = by == "" ? " " : " " by; divto[to] = orig == "" ? " " : orig
    next
  }
  function owners(path,   alt, o) {
    if (path in divfrom) return divfrom[path]
    if (path in divto) return divto[path]
    o = own[path]
    alt = path ~ merged ? substr(path, 5) : (path ~ /^\/(bin|sbin|lib|lib32|lib64|libx32)\// ? "/usr" path : "")
    if (alt != "") { if (alt in divfrom) return divfrom[alt]; if (alt in divto) return divto[alt]; o = o own[alt] }
    return o
  }
  FILENAME == ARGV[3] {
    split($0, f, "\t"); a = owners(f[1]); b = f[1] == f[2] ? "" : owners(f[2])
    gsub(/^ +| +$/, "", a); gsub(/^ +| +$/, "", b)
    printf "%s\t%s\t%s\n", f[2], a, b
  }' "$work/owners.raw" "$work/diversions" "$work/files" >"$work/owned"

# ---- what set-up brings in -----------------------------------------------------------------------
# The closure over Pre-Depends and Depends; an alternative (a | b) or a virtual package counts as
# met by every installed package that satisfies it, since that is what this machine has to show.
dpkg-query -W -f='${Package}\t${db:Status-Abbrev}\t${Essential}\t${Priority}\t${Provides}\t${Pre-Depends}, ${Depends}\n' \
  >"$work/installed"
printf '%s\n' "${wanted[@]}" >"$work/wanted"
printf '%s\n' "${toolchain_allow[@]}" >"$work/allow"
awk -F'\t' '
  FILENAME == ARGV[1] { want[$1] = 1; next }
  FILENAME == ARGV[2] { allow[$1] = 1; next }
  $2 !~ /^ii/ { next }
  {
    inst[$1] = 1; deps[$1] = $6
    n = split($5, pv, /, */)
    for (k = 1; k <= n; k++) { v = pv[k]; sub(/[ (:].*/, "", v); if (v != "") prov[v] = prov[v] " " $1 }
    if ($3 == "yes" || $4 == "required" || ($1 in allow)) base[$1] = 1
  }
  END {
    for (p in want) if (!(p in inst)) { print "NOT-INSTALLED\t" p; bad = 1 }
    if (bad) exit
    q = 0
    for (p in want) if (!(p in seen)) { seen[p] = 1; queue[++q] = p }
    for (p in base) if (!(p in seen)) { seen[p] = 1; queue[++q] = p }
    for (h = 1; h <= q; h++) {
      n = split(deps[queue[h]], grp, /, */)
      for (g = 1; g <= n; g++) {
        m = split(grp[g], alt, /\|/)
        for (a = 1; a <= m; a++) {
          d = alt[a]; gsub(/^ +/, "", d); sub(/[ (:].*/, "", d); if (d == "") continue
          cand = (d in inst ? d : "") prov[d]
          c = split(cand, cs, " ")
          for (k = 1; k <= c; k++) if (!(cs[k] in seen)) { seen[cs[k]] = 1; queue[++q] = cs[k] }
        }
      }
    }
    for (p in seen) print p
  }' "$work/wanted" "$work/allow" "$work/installed" >"$work/closure"
if grep -q '^NOT-INSTALLED' "$work/closure"; then
  fail "not installed: $(sed -n 's/^NOT-INSTALLED\t//p' "$work/closure" | tr '\n' ' ')(run scripts/setup.sh first)"
fi

# ---- verdict -------------------------------------------------------------------------------------
# A file is covered when one of its owners is in the closure, for the path as read and for the
# resolved target alike; a file with no owner under either name is reported on its own.
awk -F'\t' -v ok="$unowned_ok_regex" '
  FILENAME == ARGV[1] { have[$1] = 1; next }
  function covered(o,   n, k, p) {
    if (o == "") return 1
    n = split(o, p, " ")
    for (k = 1; k <= n; k++) if (p[k] in have) return 1
    return 0
  }
  {
    file = $1; a = $2; b = $3
    if (a == "" && b == "") { if (file !~ ok) print "UNOWNED\t" file; next }
    if (!covered(a)) print "MISSING\t" a "\t" file
    if (!covered(b)) print "MISSING\t" b "\t" file
  }' "$work/closure" "$work/owned" | sort -u >"$work/verdict"

files=$(wc -l <"$work/owned")
seconds=$((SECONDS - start))
if [ ! -s "$work/verdict" ]; then
  echo "check-deps: the $files system files the configure and the build read all come from packages scripts/packages.txt brings in (${seconds}s)"
  exit 0
fi
if grep -q '^MISSING' "$work/verdict"; then
  echo "check-deps: packages the build reads from but scripts/packages.txt does not bring in:" >&2
  # One line per package (or set of alternative owners), then up to three of the files it read.
  sort -t$'\t' -k2,2 -k3,3 "$work/verdict" | awk -F'\t' '$1 == "MISSING" {
      if ($2 != last) { if (last != "") print "  " last "  (" n " files)" ex; last = $2; n = 0; ex = "" }
      if (++n <= 3) ex = ex "\n      " $3 }
    END { if (last != "") print "  " last "  (" n " files)" ex }' >&2
fi
if grep -q '^UNOWNED' "$work/verdict"; then
  echo "check-deps: files the build reads that no Debian package owns (a fresh machine lacks them):" >&2
  sed -n 's/^UNOWNED\t/  /p' "$work/verdict" >&2
fi
echo "check-deps: FAILED (${seconds}s)" >&2
exit 1
