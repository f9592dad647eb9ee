#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a real window manager (openbox), each window opens with its frame, title bar
# included, centred on the screen.
set -euo pipefail
binary=$1
lib=$(dirname "$0")/../../scripts/lib
source "$lib/xsession.sh"
source "$lib/game.sh"

program_copy "$(dirname "$binary")"
start_x 1280x1024
openbox >/dev/null 2>&1 &
xsession_pids+=($!)
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done

# Prints where the frame of the window is centred.
frame_centre() {
    local window=$1 X Y WIDTH HEIGHT extents left right top bottom info
    # The client area's place on the screen, and the frame's sides around it.
    info=$(xwininfo -id "$window")
    X=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$info")
    Y=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$info")
    WIDTH=$(awk '/^ *Width:/ { print $2 }' <<<"$info")
    HEIGHT=$(awk '/^ *Height:/ { print $2 }' <<<"$info")
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r left right top bottom <<<"$extents"
    echo "$(((2 * (X - left) + WIDTH + left + right) / 2)) $(((2 * (Y - top) + HEIGHT + top + bottom) / 2))"
}

# Fails unless the frame of the window settles centred on the 1280 x 1024 screen, to a
# pixel, within three seconds of the window's appearing (the window manager reports the
# frame only once the window is on screen; a busy machine may take a while).
check_centred() {
    local window=$1 name=$2 cx cy
    for _ in $(seq 60); do
        read -r cx cy <<<"$(frame_centre "$window")"
        if [ $((cx - 640)) -ge -1 ] && [ $((cx - 640)) -le 1 ] && [ $((cy - 512)) -ge -1 ] && [ $((cy - 512)) -le 1 ]; then
            echo "$name: centred"
            return 0
        fi
        sleep 0.05
    done
    echo "$name: frame centred at $cx,$cy instead of 640,512" >&2
    exit 1
}

"$program_dir/numora" 2>/dev/null &
xsession_pids+=($!)
form1=$(wait_window "$settings_title")
check_centred "$form1" "settings window"
tick_tables_678 "$form1"
xdotool key Return
game=$(wait_window "$game_title")
check_centred "$game" "game window"
verdict=$(answer 7)
check_centred "$verdict" "verdict window"
