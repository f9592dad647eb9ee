#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a pupil meets it on a real desktop: that desktop's window manager, its
# session variables (XDG_CURRENT_DESKTOP, which makes Qt load the desktop's platform
# theme) and a session bus. Space ticks three tables and Enter on a table box starts the
# game; Enter on the end window's selected row presses OK; every window, each of the 20
# verdicts included, is centred whenever it is shown; a window dragged 0.3 s after it
# appears stays where it was dropped.
# Usage: desktop.sh PROGRAM WINDOW_MANAGER XDG_CURRENT_DESKTOP
set -euo pipefail
lib=$(cd "$(dirname "$0")/../../scripts/lib" && pwd)
source "$lib/xsession.sh"
with_private_mounts "$0" "$@"
with_session_bus "$0" "$@"
source "$lib/game.sh"
binary=$1 wm=$2
export XDG_CURRENT_DESKTOP=$3
fail() {
    echo "$XDG_CURRENT_DESKTOP under $wm: $*" >&2
    exit 1
}

program_with_settings_folder "$(dirname "$binary")"
start_x 1280x1024
home=$(mktemp -d)
on_exit rm -rf "$home"
export HOME=$home
start_window_manager "$wm"

"$program_dir/numora" 2>/dev/null &
app=$!
form1=$(wait_window "$settings_title")
check_centred "$form1" "settings window"
# The desktop's platform theme is the one under test.
grep -q 'platformthemes/libqgtk3' "/proc/$app/maps" || fail "Qt did not load the GTK platform theme"

# The pupil drags the settings window by its title bar and lets go; it stays there.
sleep 0.3
read -r cx cy <<<"$(frame_centre "$form1")"
# The middle of the title bar: half the frame's top side above the client area.
top=$(xprop -id "$form1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g' | awk '{ print $3 }')
grab_y=$(($(xwininfo -id "$form1" | awk '/Absolute upper-left Y/ { print $4 }') - top / 2))
xdotool mousemove "$cx" "$grab_y" mousedown 1 sleep 0.02 \
    mousemove "$((cx - 50))" "$((grab_y - 26))" sleep 0.02 \
    mousemove "$((cx - 100))" "$((grab_y - 53))" sleep 0.02 \
    mousemove "$((cx - 150))" "$((grab_y - 80))" sleep 0.02 mouseup 1
sleep 0.1
dropped=$(frame_centre "$form1")
[ "$dropped" = "$((cx - 150)) $((cy - 80))" ] ||
    fail "the drag by 150,80 left the window's centre at $dropped, from $cx $cy"
sleep 1.5
[ "$(frame_centre "$form1")" = "$dropped" ] ||
    fail "the dragged window moved by itself to $(frame_centre "$form1")"

# Too few tables: the message box is centred too.
focus "$form1"
xdotool key Return
box=$(wait_window "$message_title")
check_centred "$box" "too-few-tables message"
dismiss "$box" "$message_title"

# Space ticks 6, 7 and 8; Enter on the box of 8 starts the game, with the three ticked.
tick_tables_678 "$form1"
xdotool key Return
game=$(wait_window "$game_title") || fail "Enter on a table box did not start the game"
check_centred "$game" "game window"
focus "$game"
xdotool key Return
box=$(wait_window "$message_title")
check_centred "$box" "empty-answer message"
dismiss "$box" "$message_title"
for k in $(seq "$QuestionsPerGame"); do
    verdict=$(answer 7)
    check_centred "$verdict" "verdict $k"
    dismiss "$verdict" "$verdict_title"
done

# Enter on the selected row, "Recommencer avec les mêmes paramètres", presses OK.
end=$(wait_window "$end_title")
check_centred "$end" "end window"
focus "$end"
xdotool key Return
game=$(wait_window "$game_title") || fail "Enter on the end window's choice did nothing"
check_centred "$game" "game window, second game"
focus "$game"
xdotool key alt+F4
wait_exit "$app" || fail "the program did not end well when its game window was closed"
expected=$(settings_file 6 7 8)
[ "$(cat "$settings")" = "$expected" ] || fail "the saved choice is not tables 6, 7 and 8"
echo "$XDG_CURRENT_DESKTOP under $wm: Enter starts and replays, every window centred, a dragged window stays"
