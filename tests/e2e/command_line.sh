#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on a terminal, without any display: it answers in French and opens
# nothing (with no display, trying to would end on the no-display message).
set -euo pipefail
numora=$1
version=$2
fail() {
    echo "$*" >&2
    exit 1
}
# Qt 6.8's French catalogue puts a no-break space before the colon, as French typography
# wants; Qt 6.4's a plain one.
nbsp=$'\xc2\xa0'

for option in --help -h; do
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$numora" "$option") || fail "$option did not end well"
    grep -qE "^Utilisation( |$nbsp): " <<<"$out" || fail "$option: no French usage line: $out"
    grep -q 'Affiche cette aide' <<<"$out" || fail "$option: help not in French: $out"
done
for option in --version -v; do
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$numora" "$option") || fail "$option did not end well"
    [ "$out" = "Numora $version" ] || fail "$option printed: $out"
done

status=0
err=$(env -u DISPLAY -u WAYLAND_DISPLAY "$numora" --bof 2>&1) || status=$?
[ "$status" -eq 2 ] || fail "an unknown option ended with $status"
grep -q 'Option inconnue' <<<"$err" || fail "unknown option not told in French: $err"

status=0
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$numora" 2>&1) || status=$?
[ "$status" -eq 1 ] || fail "without a display the program ended with $status"
grep -q "aucun écran graphique" <<<"$err" || fail "no-display message not in French: $err"
echo "command line answered in French"
