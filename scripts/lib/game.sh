# SPDX-License-Identifier: GPL-3.0-or-later
# A scripted pupil for the end-to-end tests, the screenshots and the benchmarks, with
# real X events. Source it after xsession.sh.
source "$(dirname "${BASH_SOURCE[0]}")/facts.sh"

# The windows' titles as xdotool searches take them.
settings_title="^$SettingsTitle\$"
game_title="^$GameTitle\$"
end_title="^$EndTitle\$"
verdict_title="^($RightTitle|$WrongTitle)\$"
message_title="^$MessageTitle\$"

# The settings file as the program writes it: $ToggleCount lines of "1" or "0", each ended
# by $LineEnd, line K for toggle K (1 is "Son", K the multiplication table K, K + 10 and
# K + 20 the addition and subtraction tables). settings_file K... prints it with those
# toggles ticked.
settings_file() {
    local k
    for k in $(seq "$ToggleCount"); do
        if [[ " $* " == *" $k "* ]]; then printf '1%s' "$LineEnd"; else printf '0%s' "$LineEnd"; fi
    done
}

# The words said between a question's numbers, as a regular expression: "fois|plus|moins".
operation_words=$(
    IFS='|'
    echo "${OperationWords[*]}"
)

# A question as the game window shows it, from its words or signs: "7 fois 8" and
# "7 x 8" give "7x8=".
in_signs() {
    local a op b i
    read -r a op b <<<"$1"
    for i in "${!OperationWords[@]}"; do
        [ "$op" != "${OperationWords[i]}" ] || op=${OperationSigns[i]}
    done
    echo "$a$op$b="
}

# The right answer to a question, in words or in signs: "7 fois 8", "7 x 8", "9 moins 2".
right_answer() {
    local shown
    shown=$(in_signs "$1")
    if [ -z "${RightAnswers["$shown"]+set}" ]; then
        echo "no question in '$1'" >&2
        return 1
    fi
    echo "${RightAnswers["$shown"]}"
}

# The score as the game window says it: "0 point", "1 point", "3 points".
points() { if [ "$1" -gt 1 ]; then echo "$1 points"; else echo "$1 point"; fi; }

# Where a pupil clicks, in a window's client area: each prints "X Y" for click_at. The
# build writes where each control lies (place_WINDOW_CONTROL="LEFT TOP WIDTH HEIGHT",
# from the windows' own code); a click goes to a control's middle, or X pixels into it
# (on a box, where its square is), halfway down.
source_generated places.sh NUMORA_PLACES_SH "where the windows' controls lie"
place() {
    local name="place_$1_$2"
    echo "${!name:?no control $2 in $1}"
}
into() {
    local left top width height
    read -r left top width height <<<"$(place "$1" "$2")"
    echo "$((left + ${3:-width / 2})) $((top + height / 2))"
}
# Operations are numbered 0 (multiplication), 1 (addition) and 2 (subtraction), as the
# settings window shows their panels from left to right.
at_son() { into Form1 "CheckBox$SoundToggle" 6; }
at_settings_ok() { into Form1 BitBtn1; }
# The box of table N of an operation: at_table OPERATION N.
at_table() {
    local table="$1,$2"
    into Form1 "CheckBox${TableToggles[$table]}" 6
}
# "Tout cocher" and "Tout décocher" under an operation's panel.
at_check_all() { into Form1 "BitBtn${TickButtons[$1]}"; }
at_uncheck_all() { into Form1 "BitBtn${UntickButtons[$1]}"; }
# The OK button of the verdict windows.
at_verdict_ok() { if [ "$1" = "$RightTitle" ]; then into Form5 BitBtn1; else into Form4 BitBtn1; fi; }
# The game window's answer field and a click in its middle.
at_answer() { into Form2 Edit1; }
# Row I (0 to 2) of the end window's choices, X pixels into the row (6 by default: on the
# radio button); and its OK button.
at_end_row() { into Form3 "RadioItem$1" "${2:-6}"; }
at_end_ok() { into Form3 BitBtn1; }
# Crops of the screen, as import's -crop takes them: the answer field; around the
# question, from a little above and left of where it starts; the wrong verdict's
# correction; the end window's final score, likewise.
crop() {
    local left top width height
    read -r left top width height <<<"$(place "$1" "$2")"
    echo "${4:-$width}x${5:-$height}+$((left - $3))+$((top - $3))"
}
answer_field=$(crop Form2 Edit1 0)
question_area=$(crop Form2 Label1 12 360 130)
correction_area=264x60+34+140
final_score_area=$(crop Form3 Label2 8 540 90)

# On a fresh settings window (the focus on table 2 of the multiplication), ticks the
# multiplication tables 6, 7 and 8 with the keyboard.
tick_tables_678() {
    focus "$1"
    xdotool key Tab Tab Tab Tab space Tab space Tab space
}

# Types the answer in the game window and presses Enter; prints the verdict window.
answer() {
    local game
    game=$(wait_window "$game_title")
    focus "$game"
    xdotool type --delay 5 "$1"
    xdotool key Return
    wait_window "$verdict_title"
}

# Dismisses a window with Enter and waits until it is gone.
dismiss() {
    focus "$1"
    xdotool key Return
    wait_gone "$2"
}

# Prints where the centre of the window's frame is: the client area's place on the
# screen, and the sides of the frame that the window manager reports around it.
frame_centre() {
    local info X Y WIDTH HEIGHT left=0 right=0 top=0 bottom=0
    info=$(xwininfo -id "$1")
    read -r X Y <<<"$(client_origin "$1")"
    WIDTH=$(awk '/^ *Width:/ { print $2 }' <<<"$info")
    HEIGHT=$(awk '/^ *Height:/ { print $2 }' <<<"$info")
    if xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '='; then
        read -r left right top bottom <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
    fi
    echo "$(((2 * (X - left) + WIDTH + left + right) / 2)) $(((2 * (Y - top) + HEIGHT + top + bottom) / 2))"
}

# Fails unless the frame of the window settles centred on the screen (of the size given,
# default 1280x1024) to a pixel, within three seconds of its appearing: the window
# manager reports the frame only once the window is on screen, and a busy machine may
# take a while.
check_centred() {
    local window=$1 name=$2 size=${3:-1280x1024} cx cy
    local mx=$((${size%x*} / 2)) my=$((${size#*x} / 2))
    for _ in $(seq 60); do
        read -r cx cy <<<"$(frame_centre "$window")"
        if [ $((cx - mx)) -ge -1 ] && [ $((cx - mx)) -le 1 ] && [ $((cy - my)) -ge -1 ] && [ $((cy - my)) -le 1 ]; then
            return 0
        fi
        sleep 0.05
    done
    echo "$name: frame centred at $cx,$cy instead of $mx,$my" >&2
    exit 1
}
