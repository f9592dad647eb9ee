#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Run first and last by CTest around every other test: the settings files that belong to
# the machine, where a program started from the build tree or from a temporary folder
# would keep them (/Numora KQ on a machine where / holds both), keep their bytes and their
# modification time, or stay absent. Where there is no such folder and the user may make
# one (root may), one is planted for the run, with a file and a mark that names the build
# folder, and taken away after it; a folder left by an interrupted run is known by its
# mark and taken away first. One planted by another run of the tests going on beside this
# one is left to that run, which watches it. Where the user may not, the file is watched
# staying absent.
# Usage: machine_settings.sh before|after BUILD_DIR
set -euo pipefail
trap 'echo "machine_settings.sh: the command on line $LINENO failed" >&2' ERR
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/game.sh"
step=$1
state=$2/machine-settings.state
mark=.planted-by-numora-tests

# Each settings folder, once: that of the filesystem holding the build tree, the temporary
# folder, and the root.
settings_folders() {
    local place
    for place in / "$1" "${TMPDIR:-/tmp}"; do
        printf '%s/%s\n' "$(findmnt -n -o TARGET -T "$place" | sed 's|/$||')" "$SettingsFolderName"
    done | sort -u
}
fingerprint() {
    if [ -e "$1" ]; then
        printf '%s %s\n' "$(sha256sum <"$1" | cut -d' ' -f1)" "$(stat -c %y "$1")"
    else
        echo absent
    fi
}
# The build folder whose tests planted a folder, from its mark; empty for none.
planted_by() {
    [ -f "$1/$mark" ] && { cat "$1/$mark" || true; } && return 0
    return 1
}
# Takes away the folders planted by this build's tests, and those of a build folder that
# is gone; a folder planted by another run of the tests, beside this one, stays its own.
take_away_planted() {
    local folder owner
    while read -r folder; do
        owner=$(planted_by "$folder") || continue
        if [ "$owner" = "$1" ] || [ ! -d "$owner" ]; then
            rm -rf "$folder"
        fi
    done < <(settings_folders "$1")
    return 0
}

case $step in
before)
    take_away_planted "$2"
    : >"$state"
    while read -r folder; do
        if owner=$(planted_by "$folder"); then
            echo "not watched: $folder, planted by the tests of $owner, which watch it"
            continue
        fi
        if [ ! -e "$folder" ] && [ -w "$(dirname "$folder")" ]; then
            mkdir "$folder"
            echo "$2" >"$folder/$mark"
            # A file as the program writes it, odd toggles ticked; no pipeline, whose writer
            # could be cut short by its reader and end the script with nothing said.
            settings_file $(seq 1 2 "$ToggleCount") >"$folder/$SettingsFileName"
            touch -d '2001-09-03 08:30:00' "$folder/$SettingsFileName"
        fi
        printf '%s\t%s\n' "$folder/$SettingsFileName" "$(fingerprint "$folder/$SettingsFileName")" >>"$state"
        echo "watched: $folder/$SettingsFileName"
    done < <(settings_folders "$2")
    ;;
after)
    [ -f "$state" ] || {
        echo "no record of the settings files from before the tests" >&2
        exit 1
    }
    changed=0
    while IFS=$'\t' read -r file before; do
        now=$(fingerprint "$file")
        # A folder that another run of the tests planted meanwhile, beside this one (a
        # user who may plant one, beside one who may not), is that run's to watch.
        owner=$(planted_by "$(dirname "$file")") || owner=""
        if [ "$before" = absent ] && [ -n "$owner" ] && [ "$owner" != "$2" ]; then
            echo "not watched: $(dirname "$file"), planted meanwhile by the tests of $owner, which watch it"
            continue
        fi
        if [ "$now" != "$before" ]; then
            echo "the tests changed $file: $before, now $now" >&2
            changed=1
        fi
    done <"$state"
    take_away_planted "$2"
    rm -f "$state"
    [ "$changed" -eq 0 ]
    echo "the machine's settings files kept their bytes and their time"
    ;;
esac
