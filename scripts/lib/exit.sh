# SPDX-License-Identifier: GPL-3.0-or-later
# What a script started is ended when it exits, however it exits: the commands registered
# with on_exit, then the programs in xsession_pids.

xsession_pids=()
xsession_cleanups=()

# Runs a command with its arguments on exit, before the ones registered earlier (last in,
# first out), with nothing said if it fails.
on_exit() {
    local IFS=$'\x1f'
    xsession_cleanups+=("$*")
}

xsession_cleanup() {
    local i command
    for ((i = ${#xsession_cleanups[@]} - 1; i >= 0; i--)); do
        IFS=$'\x1f' read -r -a command <<<"${xsession_cleanups[i]}"
        "${command[@]}" 2>/dev/null || true
    done
    # Programs first, the X server they draw on last.
    for ((i = ${#xsession_pids[@]} - 1; i >= 0; i--)); do kill "${xsession_pids[i]}" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap xsession_cleanup EXIT
# A failing command that ends the script is named, so that no test ends without saying
# why.
trap 'echo "$0: line $LINENO: $BASH_COMMAND: status $?" >&2' ERR
