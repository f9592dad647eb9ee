# SPDX-License-Identifier: GPL-3.0-or-later
# Windows programs under wine, on a real X server with a window manager, in a wine prefix
# of the script's own. Source xsession.sh first.

# Starts the X server, openbox and a fresh wine prefix (HOME, C: and all, removed on
# exit); no Linux menu entry is made for what is installed there.
start_wine() {
    wine_home=$(mktemp -d)
    on_exit rm -rf "$wine_home"
    export HOME=$wine_home WINEPREFIX=$wine_home/prefix WINEDEBUG=-all \
        WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
    start_x 1280x1024
    start_window_manager openbox
    wineboot -i >/dev/null 2>&1 || cannot_prove "wine cannot start on this machine"
    # The faces the windows ask for, which wine does not have, drawn in the Liberation
    # faces that have their metrics, so that the screen reads the same on every run.
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/windows_faces.py" \
        "$WINEPREFIX/drive_c/windows/Fonts" "$wine_home/faces.reg"
    wine regedit /S "$wine_home/faces.reg" >/dev/null 2>&1
    on_exit wineserver -k
}

# Wine takes a window for its active one, the one the keys go to, when the window manager
# hands it the focus or on a click, not when the X focus is set on it directly; so the
# keys are sent after the window manager has activated the window.
wine_focus() {
    timeout 10 xdotool windowactivate --sync "$1" || {
        echo "the window manager did not activate '$(xdotool getwindowname "$1" 2>/dev/null)' in 10 s" >&2
        return 1
    }
}
