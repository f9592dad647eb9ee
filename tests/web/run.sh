#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one of the browser proofs (a .mjs beside this script) on an X server of its own,
# which WebKitGTK's browser and the screen reader need, with the page's tools of
# package-lock.json.
# usage: run.sh PROOF.mjs ARGUMENTS...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lib=$here/../../scripts/lib
source "$lib/exit.sh"
source "$lib/display.sh"
source "$lib/buses.sh"
# A session bus of the proof's own, for the browsers that look for one.
with_session_bus "$0" "$@"
start_x 1920x1080
proof=$1
shift
node "$here/$proof" "$@"
