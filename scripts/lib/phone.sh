# SPDX-License-Identifier: GPL-3.0-or-later
# The teacher's phone, for the proofs across the two front ends: the browser version of the
# build served on the loopback and opened in Chromium (tests/web/teachers_phone.mjs), and
# an end window's code read from the screen. Source it after screen_text.sh, with fail
# defined.

# Starts the phone on the page's build folder; sets page, the class page's address.
start_phone() {
    coproc phone { node "$(dirname "${BASH_SOURCE[0]}")/../../tests/web/teachers_phone.mjs" "$1"; }
    on_exit kill "$phone_PID" 2>/dev/null
    read -r -t 60 page <&"${phone[0]}" || fail "the class's page was not served"
}

# Prints the address that the code of the window holds, read by zbarimg from a screenshot
# kept in SHOT, once the code is drawn (up to 5 seconds); fails unless it is the class
# page's with a result.
# Usage: end_code WINDOW SHOT
end_code() {
    local link=
    for _ in $(seq 50); do
        snap "$1" "$2"
        link=$(zbarimg --quiet --raw "$2" 2>/dev/null) && break
        sleep 0.1
    done
    [ -n "$link" ] || fail "no code could be read from the end window ($2)"
    [[ "$link" =~ ^${page}#bilan=[A-Za-z0-9_-]+$ ]] || fail "the code holds '$link', not the class's page and a result"
    echo "$link"
}

# Opens the address on the phone; prints what its bilan's "Par élève" shows, a line per
# pupil: NAME, SUMMARY and GAMES, between tabs.
phone_opens() {
    local line
    echo "$1" >&"${phone[1]}"
    while read -r -t 60 line <&"${phone[0]}"; do
        [ "$line" = -- ] && return 0
        echo "$line"
    done
}
