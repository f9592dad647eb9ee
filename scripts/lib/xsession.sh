# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end tests, the screenshots and the benchmarks: a private X
# server and a few xdotool helpers. Source it; it cleans up on exit.

# A proof that cannot run here fails, saying why: scripts/setup installs every tool the
# tests need. A developer who really cannot run it sets NUMORA_ALLOW_SKIP=1; the proof is
# then skipped (status 77), and `make test` lists it at the end of the run.
cannot_prove() {
    if [ "${NUMORA_ALLOW_SKIP:-}" = 1 ]; then
        echo "Skipped proof: $(basename "$0"): $*"
        exit 77
    fi
    echo "cannot prove it here: $*" >&2
    exit 1
}

# Runs the calling script again (its path and arguments given) inside a D-Bus session of
# its own, as a desktop session has; call before anything else.
with_session_bus() {
    if [ -z "${NUMORA_OWN_BUS:-}" ]; then
        NUMORA_OWN_BUS=1 exec dbus-run-session -- bash "$@" 2> >(grep -v '^dbus-daemon\[' >&2)
    fi
}

xsession_pids=()
xsession_cleanups=()

xsession_cleanup() {
    local i
    for ((i = ${#xsession_cleanups[@]} - 1; i >= 0; i--)); do eval "${xsession_cleanups[i]}" || true; done
    # Programs first, the X server they draw on last.
    for ((i = ${#xsession_pids[@]} - 1; i >= 0; i--)); do kill "${xsession_pids[i]}" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap xsession_cleanup EXIT

# Runs a command on exit, after the ones registered before it.
on_exit() { xsession_cleanups+=("$1"); }

# A new folder, set in program_dir, that is a small filesystem of its own: a program put
# there keeps its settings in program_dir/Numora KQ, and never reads or writes the
# machine's own (a school's /Numora KQ). Mounting it needs root.
private_program_dir() {
    program_dir=$(mktemp -d)
    on_exit "rm -rf '$program_dir'"
    [ "$(id -u)" -eq 0 ] || cannot_prove "the program's own filesystem cannot be mounted without root"
    mount -t tmpfs -o size=256m tmpfs "$program_dir" ||
        cannot_prove "the program's own filesystem cannot be mounted"
    on_exit "umount -l '$program_dir'"
}

# Copies the built program (from the folder given) with its sound plugin into a private
# program_dir; there is no settings folder, so nothing is saved.
program_copy() {
    private_program_dir
    cp "$1/numora" "$1/numora-sounds.so" "$program_dir/"
}

# The same with its settings folder made: sets settings (the settings file's path).
program_with_settings_folder() {
    program_copy "$1"
    mkdir "$program_dir/Numora KQ"
    settings="$program_dir/Numora KQ/parametres.qdv"
}

# Starts an Xvfb of the given size on a free display, which it picks itself (a lock left by
# a killed server does not fool it), and waits until it answers: sets xvfb_display (":N")
# and xvfb_pid. Ended on exit like every server started here.
start_xvfb() {
    local file
    file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$file" 2>/dev/null &
    xvfb_pid=$!
    xsession_pids+=("$xvfb_pid")
    for _ in $(seq 100); do
        [ -s "$file" ] && break
        sleep 0.05
    done
    xvfb_display=":$(head -n 1 "$file")"
    rm -f "$file"
    [ "$xvfb_display" != ":" ] || { echo "Xvfb did not start" >&2; return 1; }
}

# Starts Xvfb on a free display and exports DISPLAY.
start_x() {
    start_xvfb "${1:-1280x1024}"
    export DISPLAY=$xvfb_display
    unset WAYLAND_DISPLAY XAUTHORITY
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        XDG_RUNTIME_DIR=$(mktemp -d)
        export XDG_RUNTIME_DIR
        on_exit "rm -rf '$XDG_RUNTIME_DIR'"
    fi
}

# Starts a PulseAudio server of its own with one null sink "numora", in a private
# runtime folder, and exports PULSE_SERVER; returns 1 where none can be started. Its
# first stream is played at once: a fresh server is slow to play the first one.
start_sound_server() {
    local dir
    dir=$(mktemp -d)
    on_exit "rm -rf '$dir'"
    HOME=$dir XDG_RUNTIME_DIR=$dir pulseaudio --daemonize=no -n --exit-idle-time=-1 \
        --use-pid-file=no --log-level=error \
        --load="module-native-protocol-unix auth-anonymous=1 socket=$dir/native" \
        --load="module-null-sink sink_name=numora rate=44100" &
    xsession_pids+=($!)
    export PULSE_SERVER=unix:$dir/native
    for _ in $(seq 100); do
        if pactl info >/dev/null 2>&1; then
            head -c 8820 /dev/zero | pacat --raw --format=s16le --rate=22050 --channels=1
            return 0
        fi
        sleep 0.05
    done
    return 1
}

# Starts a real desktop's window manager (openbox, xfwm4 or metacity) and waits until it
# manages the screen. One that has not done so after 200 looks is reported with what it
# said and started once more: the proofs are about the program, not the manager's start.
start_window_manager() {
    local log pid
    log=$(mktemp)
    on_exit "rm -f '$log'"
    for _ in 1 2; do
        case $1 in
        xfwm4) xfwm4 --compositor=off --sm-client-disable >"$log" 2>&1 & ;;
        metacity) metacity >"$log" 2>&1 & ;;
        *) "$1" >"$log" 2>&1 & ;;
        esac
        pid=$!
        xsession_pids+=("$pid")
        for _ in $(seq 200); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
            sleep 0.05
        done
        echo "the window manager $1 does not manage the screen:" \
            "$(kill -0 "$pid" 2>/dev/null && echo running || echo ended)," \
            "the X server $(xdpyinfo >/dev/null 2>&1 && echo answers || echo "does not answer");" \
            "it said: $(cat "$log")" >&2
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    echo "the window manager $1 did not start" >&2
    return 1
}

# Starts the accessibility bus of the session (with_session_bus first) and tells it that a
# screen reader is on: Qt exposes its windows to assistive technology only then.
start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    xsession_pids+=($!)
    local property
    for _ in $(seq 100); do
        gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
            --method org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
        sleep 0.05
    done
    for property in IsEnabled ScreenReaderEnabled; do
        gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
            --method org.freedesktop.DBus.Properties.Set org.a11y.Status "$property" '<true>' \
            >/dev/null || return 1
    done
}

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

# Gives the window the keyboard focus (there is no window manager to do it).
focus() { xdotool windowfocus --sync "$1"; }

# Prints where the window's client area begins on the screen ("X Y"), as the X server
# reports it: under a window manager, xdotool getwindowgeometry adds the frame's offset
# once more.
client_origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        END { print x, y }'
}

# Clicks at a point (X Y) of the window's client area.
click_at() {
    local x y
    read -r x y <<<"$(client_origin "$1")"
    xdotool mousemove $((x + $2)) $((y + $3)) click 1
}

# Waits up to 10 seconds for a process to end; fails if it does not.
wait_exit() {
    for _ in $(seq 200); do
        kill -0 "$1" 2>/dev/null || { wait "$1"; return $?; }
        sleep 0.05
    done
    echo "process $1 did not end" >&2
    return 1
}
