# SPDX-License-Identifier: GPL-3.0-or-later
# Windows on the X server, found and driven with xdotool as a pupil would.

# Prints the id of the visible window whose title matches the regular expression,
# waiting up to 10 seconds for it.
wait_window() {
    local id
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.05
    done
    echo "no visible window titled '$1'" >&2
    return 1
}

# Waits until no visible window matches.
wait_gone() {
    for _ in $(seq 200); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.02
    done
    echo "window '$1' is still on screen" >&2
    return 1
}

# Waits until the window stays where it is for a fifth of a second (up to 5 seconds): a
# window is centred once more when it first appears, and a click aimed before that lands
# where the button is no longer.
wait_settled() {
    local was= now
    for _ in $(seq 25); do
        now=$(client_origin "$1")
        [ "$now" = "$was" ] && return 0
        was=$now
        sleep 0.2
    done
    echo "window '$(xdotool getwindowname "$1" 2>/dev/null)' kept moving" >&2
    return 1
}

# Gives the window the keyboard focus (there is no window manager to do it).
focus() { xdotool windowfocus --sync "$1"; }

# Prints where the window's client area begins on the screen ("X Y"), as the X server
# reports it: under a window manager, xdotool getwindowgeometry adds the frame's offset
# once more.
client_origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        END { print x, y }'
}

# Clicks at a point (X Y) of the window's client area, with the left button or the one
# given (2: the middle button).
click_at() {
    local x y
    read -r x y <<<"$(client_origin "$1")"
    xdotool mousemove $((x + $2)) $((y + $3)) click "${4:-1}"
}

# Waits up to 10 seconds for a process to end; fails if it does not.
wait_exit() {
    for _ in $(seq 200); do
        kill -0 "$1" 2>/dev/null || {
            wait "$1"
            return $?
        }
        sleep 0.05
    done
    echo "process $1 did not end" >&2
    return 1
}
