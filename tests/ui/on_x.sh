#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a window test on a real X server, as on a bare X session ("none") or with the
# variables of an Xfce session, whose platform theme Qt then loads ("gtk3").
# Usage: on_x.sh TEST_PROGRAM none|gtk3
set -euo pipefail
lib=$(cd "$(dirname "$0")/../../scripts/lib" && pwd)
source "$lib/xsession.sh"
with_session_bus "$0" "$@"
start_x
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME XDG_CURRENT_DESKTOP
[ "$2" = gtk3 ] && export XDG_CURRENT_DESKTOP=XFCE
NUMORA_PLATFORM_THEME=$2 "$1"
