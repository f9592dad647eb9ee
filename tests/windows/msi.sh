# SPDX-License-Identifier: GPL-3.0-or-later
# The MSIs under wine, for play.sh: msiexec run silently, and what an install leaves
# (Program Files, the Start menu, the list of programs). Source it after wine has started,
# with program_dir set and fail and file_version defined.
c=$WINEPREFIX/drive_c
installed="$c/Program Files/Numora"
shared_settings="$c/$SettingsFolderName/$SettingsFileName"
windows_path() { winepath -w "$1"; }
uninstall_entries() {
    wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
        grep -c 'DisplayName.*Numora' || true
}
# Runs msiexec silently (OPTION /i or /x) on a PACKAGE, with a verbose log; fails, saying
# WHAT and the log's errors, unless it succeeds. Wine's msiexec has been seen to fail an
# uninstall (exit code 2, "file not found") once in dozens of runs of this test, and not
# in 9 rounds of this part alone: a failed run is said, then tried once more, and the
# runs tried again are given with the measures.
msiexec_tried_again=0
# Usage: run_msiexec WHAT OPTION PACKAGE [PROPERTY=VALUE]...
run_msiexec() {
    local what=$1 option=$2 package=$3 log=$program_dir/msiexec.log status=0 try
    shift 3
    for try in 1 2; do
        rm -f "$log"
        wine msiexec "$option" "$(windows_path "$package")" /qn /l*v "$(windows_path "$log")" "$@" &&
            return 0 || status=$?
        echo "$what: msiexec ended with $status (try $try); its log says:" >&2
        if [ -s "$log" ]; then
            tr -d '\0\r' <"$log" | grep -a -i 'error\|return value 3' | tail -n 5 >&2 || true
        else
            echo "(no log written)" >&2
        fi
        msiexec_tried_again=$((msiexec_tried_again + 1))
    done
    fail "$what: msiexec ended with $status twice"
}
start_menu_entry() { find "$c" -path '*Start Menu/Programs/Numora.lnk' | grep -q .; }
# Usage: check_installed WHAT VERSION
check_installed() {
    [ -f "$installed/numora.exe" ] || fail "$1: numora.exe is not in Program Files"
    [ "$(file_version "$installed/numora.exe")" = "$2" ] || fail "$1: the installed program is not version $2"
    start_menu_entry || fail "$1: no Start-menu entry"
    [ "$(uninstall_entries)" -eq 1 ] || fail "$1: $(uninstall_entries) entries in the list of programs"
}
check_uninstalled() {
    [ -z "$(find "$installed" -type f 2>/dev/null)" ] || fail "$1: files are left in Program Files: $(find "$installed" -type f)"
    ! start_menu_entry || fail "$1: the Start-menu entry is still there"
    [ "$(uninstall_entries)" -eq 0 ] || fail "$1: Numora is still in the list of programs"
}
# Starts the installed program, ticks the first box (table 2 of the multiplication) and
# ends it with Alt+F4, which saves.
start_installed_and_tick() {
    (wine 'C:\Program Files\Numora\numora.exe' >/dev/null 2>&1) &
    app=$!
    form1=$(wait_window "$settings_title") || fail "the installed program did not start"
    focus "$form1"
    wait_settled "$form1" || fail "the installed program's window did not settle"
    click_at "$form1" $(at_table 0 2)
    xdotool key alt+F4
    wait "$app" || fail "the installed program ended with status $?"
}
# The shared settings file holds table 2 of the multiplication ticked.
saved_in_shared_folder() { [ "$(sed -n 2p "$shared_settings")" = $'1\r' ]; }
# The class's options the MSI gave the computer, as the program reads them: the value
# under HKLM\Software\Numora, empty when there is none.
computer_options() {
    wine reg query 'HKLM\Software\Numora' /v Options 2>/dev/null | tr -d '\r' |
        awk '$1 == "Options" { print $3 }'
}
