#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A pupil who cannot see the screen plays a whole game of the browser version with the
# keyboard alone, in Firefox ESR under the real screen reader (Orca, in French), and the
# test checks what Orca said (by_ear.mjs). The session bus, the X server, the window
# manager, the sound server that speech goes to and Orca are the test's own.
# usage: screen_reader.sh BUILD_WEB_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lib=$here/../../scripts/lib
source "$lib/xsession.sh"
with_session_bus "$0" "$@"
source "$lib/orca.sh"

home=$(mktemp -d)
on_exit rm -rf "$home"
start_screen_reader_session "$home"
# Firefox serves assistive technology when the desktop says one is running.
export GNOME_ACCESSIBILITY=1
node "$here/by_ear.mjs" "$1" "$orca_log"
