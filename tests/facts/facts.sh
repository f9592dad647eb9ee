#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The facts' reader, cmake/facts.cmake, on files of the test's own: a text with an
# apostrophe, an accent and the \r\n of a line end reaches the scripts and the browser
# tests as written, a number as a number; a quote, another backslash and a line that is
# no fact each stop the build, saying why.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "$*" >&2
    exit 1
}
# Runs the reader on the facts given (lines of the file); prints what it said.
read_facts() {
    printf '%s\n' "$@" >"$work/facts.ini"
    rm -rf "$work/generated"
    cmake -D FACTS="$work/facts.ini" -D OUT="$work" -P "$here/forms.cmake" 2>&1
}

read_facts '# a comment' '[ui]' "Title = l'addition d'Entrée\\r\\n" 'Count = 29' '' >/dev/null ||
    fail "the reader refused good facts"
(
    source "$work/generated/facts.sh"
    [ "$Title" = $'l\'addition d\'Entrée\r\n' ] || fail "the scripts read the text as '$Title'"
    [ "$Count" = 29 ] || fail "the scripts read the number as '$Count'"
)
/usr/bin/python3 - "$work/generated/facts.json" <<'PY' || fail "the browser tests read other facts"
import json, sys
facts = json.load(open(sys.argv[1], encoding="utf-8"))
assert facts == {"Title": "l'addition d'Entrée\r\n", "Count": 29}, facts
PY

refused() {
    local said
    if said=$(read_facts '[ui]' "$2"); then
        fail "the reader took $1: $2"
    fi
    # CMake folds its messages: one line, one blank between words.
    said=$(tr -s ' \n' '  ' <<<"$said")
    grep -qF "$3" <<<"$said" || fail "refusing $1, the reader said: $said"
}
refused "a quote" 'Title = a"b' "a text may hold no quote and no backslash but \\r and \\n"
refused "a tab's backslash" 'Title = a\tb' "a text may hold no quote and no backslash but \\r and \\n"
refused "a name with a digit" 'Title2 = a' "not a fact: Title2 = a"
refused "a colon for the equals sign" 'Title: a' "not a fact: Title: a"
echo "the facts reach the scripts and the browser tests as written; 4 kinds of bad fact refused"
