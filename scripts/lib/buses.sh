# SPDX-License-Identifier: GPL-3.0-or-later
# The buses of a desktop session: D-Bus, and the accessibility bus on it.

# Runs the calling script again (its path and arguments given) inside a D-Bus session of
# its own, as a desktop session has; call before anything else but with_private_mounts.
# The session has a runtime folder of its own, taken away when the script ends: what the
# bus starts puts its sockets there (the accessibility bus, which would otherwise use
# ~/.cache/at-spi/bus, where a test running beside this one would replace it).
with_session_bus() {
    if [ -z "${NUMORA_OWN_BUS:-}" ]; then
        local runtime
        runtime=$(mktemp -d)
        NUMORA_OWN_BUS=1 NUMORA_OWN_RUNTIME=$runtime XDG_RUNTIME_DIR=$runtime \
            exec dbus-run-session -- bash "$@" 2> >(grep -v '^dbus-daemon\[' >&2)
    fi
    if [ -n "${NUMORA_OWN_RUNTIME:-}" ]; then
        on_exit rm -rf "$NUMORA_OWN_RUNTIME"
        # A speech server that a browser started for the session goes with it (it waits
        # on TERM for its voices, which may never come).
        on_exit pkill -KILL -f -- "--socket-path $NUMORA_OWN_RUNTIME/"
        unset NUMORA_OWN_RUNTIME
    fi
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
