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
    # A program that crashes shows no "Wine Debugger" window, which would wait on screen
    # for a click: wine's debugger writes its report to the program's output.
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    on_exit wineserver -k
}

# Prints wine's report of each crash in the outputs given, and fails if there is
# none: which program, the exception, the module whose code it came in (numora.exe and
# the Qt libraries beside it are the program's, uia.exe the test's client's, the DLLs
# wine's own), and the backtrace. Usage: wine_crashes NAME=FILE...
wine_crashes() {
    local pair name file module found=1
    for pair in "$@"; do
        name=${pair%%=*} file=${pair#*=}
        grep -q '^Unhandled exception' "$file" 2>/dev/null || continue
        found=0
        module=$(grep -m 1 -oP '^=>\s*0 0x[0-9a-f]+ in \K[^ ]+' "$file" || echo "an unknown module")
        case $module in
        numora* | qt6* | Qt6*) echo "$name crashed in the program's own code ($module):" ;;
        uia*) echo "$name crashed in the test's own client ($module):" ;;
        *) echo "$name crashed in wine's $module, not in the program's code:" ;;
        esac
        sed -n '/^Unhandled exception/p; /^Backtrace:/,/^Modules:/p' "$file" | grep -v '^Modules:'
    done
    return "$found"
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
