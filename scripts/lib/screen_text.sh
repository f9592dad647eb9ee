# SPDX-License-Identifier: GPL-3.0-or-later
# Text read from the screen with tesseract, as a pupil sees it: the game window's question,
# a verdict's correction, any part of a window; at once, or from a snapshot taken at the
# moment that matters and read later. Source it after game.sh, with program_dir set (where
# the images go) and fail defined.

# The characters of a question: the digits, the operations' signs and "=".
question_characters="0123456789$(printf '%s' "${OperationSigns[@]}")="
question_form="^[0-9]+[$(printf '%s' "${OperationSigns[@]}")][0-9]+=\$"

# Keeps what the window shows now in the PNG file given.
snap() { import -silent -window "$1" "$2"; }

# Reads a part of a window's snapshot (GEOMETRY, as -crop takes it) at a SCALE, with
# tesseract; the characters may be limited to a set.
read_snap() {
    local file=$1 geometry=$2 scale=$3 characters=${4:-} image=$program_dir/screen.png
    convert "$file" -crop "$geometry" +repage -colorspace gray -threshold 50% -resize "$scale" \
        -bordercolor white -border 20 "$image"
    tesseract "$image" - --psm 7 ${characters:+-c tessedit_char_whitelist="$characters"} \
        2>/dev/null | tr -d ' \n'
}

# Reads a part of a window from the screen; as read_snap. import runs -silent: it would
# ring the bell itself.
read_screen() {
    snap "$1" "$program_dir/window.png"
    read_snap "$program_dir/window.png" "${@:2}"
}

# The question that a snapshot of the game window shows: "7x8=" and the like, read at two
# scales that must agree; nothing when it shows none.
question_in() {
    local first second
    first=$(read_snap "$1" "$question_area" 50% "$question_characters")
    second=$(read_snap "$1" "$question_area" 35% "$question_characters")
    [ "$first" = "$second" ] && [[ "$first" =~ $question_form ]] && echo "$first"
}

# The correction that a snapshot of the wrong verdict shows ("7x8=56"), under the word and
# left of OK.
correction_in() { read_snap "$1" "$correction_area" 50% "$question_characters"; }

# The question on the game window, once the window has drawn it, and once it is another
# than PREVIOUS when given (after a verdict, the window draws the next question).
# Usage: read_question WINDOW [PREVIOUS]
read_question() {
    local shown
    for _ in $(seq 50); do
        snap "$1" "$program_dir/window.png"
        shown=$(question_in "$program_dir/window.png" || true)
        [ -n "$shown" ] && [ "$shown" != "${2:-}" ] && break
        sleep 0.1
    done
    [ -n "$shown" ] || fail "the question could not be read from the screen"
    echo "$shown"
}
