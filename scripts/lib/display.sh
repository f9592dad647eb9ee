# SPDX-License-Identifier: GPL-3.0-or-later
# An X server of the script's own, and a real desktop's window manager on it.

# Starts an Xvfb of the given size on a free display, which it picks itself (a lock left by
# a killed server does not fool it), and waits until it answers: sets xvfb_display (":N")
# and xvfb_pid. Ended on exit like every server started here.
# It keeps running as it is when its last client leaves (-noreset): a server reset run as
# root of a user namespace ends the server.
start_xvfb() {
    local file
    file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$file" 2>/dev/null &
    xvfb_pid=$!
    xsession_pids+=("$xvfb_pid")
    for _ in $(seq 100); do
        [ -s "$file" ] && break
        sleep 0.05
    done
    xvfb_display=":$(head -n 1 "$file")"
    rm -f "$file"
    [ "$xvfb_display" != ":" ] || {
        echo "Xvfb did not start" >&2
        return 1
    }
}

# Starts Xvfb on a free display and exports DISPLAY.
start_x() {
    start_xvfb "${1:-1280x1024}"
    export DISPLAY=$xvfb_display
    unset WAYLAND_DISPLAY XAUTHORITY
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        XDG_RUNTIME_DIR=$(mktemp -d)
        export XDG_RUNTIME_DIR
        on_exit rm -rf "$XDG_RUNTIME_DIR"
    fi
}

# Starts a real desktop's window manager (openbox, xfwm4 or metacity) and waits until it
# manages the screen. One that has not done so after 200 looks is reported with what it
# said and started once more: the proofs are about the program, not the manager's start.
start_window_manager() {
    local log pid
    log=$(mktemp)
    on_exit rm -f "$log"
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
