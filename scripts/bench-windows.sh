#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program beside the floor program (bench/floor.cpp: a bare Qt Widgets window
# with the same controls) built with the same Qt and the same options, both under wine,
# measured from outside through the X server and alternated in one run: from launch to
# the first window mapped and painted, and the resident memory then (medians of RUNS,
# default 25: with 15, the ratio of two runs was seen to differ by 0.13).
# wineserver is kept running through the run, as on a desktop where wine already runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-25}
source "$root/scripts/lib/xsession.sh"
"$root/scripts/windows.sh" >/dev/null
build=$root/build-windows/build
cmake --build "$build" --target floor >/dev/null
cmake --build --preset default --target xprobe >/dev/null
xprobe=$root/build/bench/xprobe

work=$(mktemp -d)
on_exit rm -rf "$work"
cp "$root/build-windows/numora.exe" "$build/bench/floor.exe" "$work/"
x86_64-w64-mingw32-strip "$work/floor.exe"
export HOME=$work WINEPREFIX=$work/prefix WINEDEBUG=-all \
    WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
start_x 1280x1024
mkdir -p "$WINEPREFIX"
wineserver -p
on_exit wineserver -k
wineboot -i >/dev/null 2>&1
# The face of a window under wine's default colours.
face=f5f5f5

median() { sort -n | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.2f", m }'; }
: >"$work/numora"
: >"$work/floor"
cd "$work"
for _ in $(seq "$runs"); do
    "$xprobe" start "$face" "Bienvenue" -- wine numora.exe >>"$work/numora"
    "$xprobe" start "$face" "Plancher" -- wine floor.exe >>"$work/floor"
done
start_n=$(awk '{ print $1 }' "$work/numora" | median)
start_f=$(awk '{ print $1 }' "$work/floor" | median)
rss_n=$(awk '{ print $2 }' "$work/numora" | median)
rss_f=$(awk '{ print $2 }' "$work/floor" | median)

printf '\n%-34s %10s %10s %10s   %s\n' "under wine, $runs runs" "Numora" "floor" "ratio" "goal"
printf '%-34s %10s %10s %10s   %s\n' "launch to painted window, ms" "$start_n" "$start_f" \
    "$(awk -v a="$start_n" -v b="$start_f" 'BEGIN { printf "%.2f", a / b }')" "ratio <= 1.05"
printf '%-34s %10s %10s %10s\n' "resident memory at paint, MiB" \
    "$(awk -v k="$rss_n" 'BEGIN { printf "%.1f", k / 1024 }')" \
    "$(awk -v k="$rss_f" 'BEGIN { printf "%.1f", k / 1024 }')" \
    "$(awk -v a="$rss_n" -v b="$rss_f" 'BEGIN { printf "%.2f", a / b }')"
printf '%-34s %10s %10s\n' "file size, MiB" \
    "$(du -m --apparent-size "$work/numora.exe" | cut -f1)" "$(du -m --apparent-size "$work/floor.exe" | cut -f1)"
