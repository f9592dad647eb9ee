#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Inside the Debian 13 system (enter.sh): the build, the style check, its tests and the
# Debian 12 package.
set -euo pipefail
cd /numora/source
source scripts/lib/xsession.sh
source scripts/lib/game.sh
. /etc/os-release
echo "On $PRETTY_NAME, Qt $(dpkg-query -W -f='${Version}' qt6-base-dev), $(g++ --version | head -n 1)"

cmake --preset default -DBUILD_TESTING=ON >/dev/null
cmake --build --preset default >/tmp/build.log 2>&1 || {
    cat /tmp/build.log
    exit 1
}
if grep -i 'warning' /tmp/build.log; then
    echo "the build on Debian 13 gives the warnings above" >&2
    exit 1
fi
# What may differ from Debian 12 with the release: its formatters, Qt 6.8 (its
# accessibility, fonts and window tests), its window managers, Orca 48 and the speech.
bash tests/format.sh . --release-tools /numora/tracked-files
ctest --preset default -R '^(tst_.*|e2e_.*|command_line|package|screen_reader|read_aloud|class_options_by_ear)$'

# The package built on Debian 12, installed as a school would install it: its Qt there
# is Debian 13's (the libraries renamed for 64-bit time, which provide the old names).
dpkg -i /numora/numora-debian12.deb >/dev/null
start_x
numora 2>/dev/null &
form1=$(wait_window "$settings_title")
tick_tables_678 "$form1"
focus "$form1"
xdotool key Return
verdict=$(answer 7)
echo "The Debian 12 package plays on Debian 13: $(xdotool getwindowname "$verdict")"
