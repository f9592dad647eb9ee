# SPDX-License-Identifier: GPL-3.0-or-later
# What play.sh sees and hears of the program under wine, which offers no accessibility
# bus: parts of the screen read with tesseract, and the system sounds counted as X bells
# (MessageBeep rings the X bell under wine). Source it after game.sh, with program_dir set
# and fail defined.

# Starts the bell listener (BELLS_LISTENER), which writes a line for each bell.
listen_for_bells() {
    "$1" >"$program_dir/bells" &
    xsession_pids+=($!)
    for _ in $(seq 100); do
        grep -q listening "$program_dir/bells" && break
        sleep 0.05
    done
}
bells() { grep -c '^bell$' "$program_dir/bells" || true; }
# Waits for the count of bells to reach the number, then checks that no more come.
expect_bells() {
    for _ in $(seq 40); do
        [ "$(bells)" -ge "$1" ] && break
        sleep 0.05
    done
    sleep 0.3
    [ "$(bells)" -eq "$1" ] || fail "$2: $(bells) bells rung, $1 expected"
}

# Reads a part of a window (GEOMETRY, as import's -crop takes it) from the screen, at a
# SCALE, with tesseract; the characters may be limited to a set. import runs -silent: it
# would ring the bell itself.
read_screen() {
    local window=$1 geometry=$2 scale=$3 characters=${4:-} image=$program_dir/screen.png
    import -silent -window "$window" -crop "$geometry" +repage "$image"
    convert "$image" -colorspace gray -threshold 50% -resize "$scale" -bordercolor white \
        -border 20 "$image"
    tesseract "$image" - --psm 7 ${characters:+-c tessedit_char_whitelist="$characters"} \
        2>/dev/null | tr -d ' \n'
}
# The question on the game window: "7x8=" and the like, once the window has drawn it,
# and once it is another than PREVIOUS when given (after a verdict, the window draws the
# next question). Two readings at two scales must agree.
# Usage: read_question WINDOW [PREVIOUS]
read_question() {
    local first second
    for _ in $(seq 50); do
        first=$(read_screen "$1" "$question_area" 50% '0123456789x+-=')
        [[ "$first" =~ ^[0-9]+x[0-9]+=$ && "$first" != "${2:-}" ]] && break
        sleep 0.1
    done
    second=$(read_screen "$1" "$question_area" 35% '0123456789x+-=')
    [ "$first" = "$second" ] && [[ "$first" =~ ^[0-9]+x[0-9]+=$ ]] ||
        fail "the question could not be read from the screen: $first $second"
    echo "$first"
}
