#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Run first and last by CTest around every other test: the settings files that belong to
# the machine, where a program started from the build tree or from a temporary folder
# would keep them (/Numora KQ on a machine where / holds both), keep their bytes and their
# modification time. Where there is no such file, one is planted for the run and taken
# away after it, with the folder if the folder was planted too.
# Usage: machine_settings.sh before|after BUILD_DIR
set -euo pipefail
step=$1
state=$2/machine-settings.state
source "$(dirname "$0")/../scripts/lib/xsession.sh"

# Each settings file, once: that of the filesystem holding the build tree, the temporary
# folder, and the root.
settings_files() {
    local place
    for place in / "$2" "${TMPDIR:-/tmp}"; do
        printf '%s/Numora KQ/parametres.qdv\n' "$(findmnt -n -o TARGET -T "$place" | sed 's|/$||')"
    done | sort -u
}
fingerprint() { printf '%s %s\n' "$(sha256sum <"$1" | cut -d' ' -f1)" "$(stat -c %y "$1")"; }

# What an earlier run planted and did not take away (it was interrupted) goes first.
take_away_planted() {
    [ -f "$state" ] || return 0
    while IFS=$'\t' read -r file planted _; do
        [ "$planted" = no ] && continue
        rm -f "$file"
        [ "$planted" = folder ] && rmdir "$(dirname "$file")" 2>/dev/null
    done <"$state"
    rm -f "$state"
}

case $step in
before)
    take_away_planted
    [ "$(id -u)" -eq 0 ] || cannot_prove "planting a settings file at the root of a filesystem needs root"
    while read -r file; do
        folder=$(dirname "$file") planted=no
        if [ ! -e "$folder" ]; then
            mkdir "$folder"
            planted=folder
        fi
        if [ ! -e "$file" ]; then
            printf '1\r\n0\r\n1\r\n%.0s' $(seq 10) | head -c 87 >"$file"
            touch -d '2001-09-03 08:30:00' "$file"
            [ "$planted" = no ] && planted=file
        fi
        printf '%s\t%s\t%s\n' "$file" "$planted" "$(fingerprint "$file")" >>"$state"
        echo "watched: $file"
    done < <(settings_files "$@")
    ;;
after)
    [ -f "$state" ] || { echo "no record of the settings files from before the tests" >&2; exit 1; }
    changed=0
    while IFS=$'\t' read -r file _ before; do
        now=$(fingerprint "$file" 2>/dev/null || echo gone)
        if [ "$now" != "$before" ]; then
            echo "the tests changed $file: $before, now $now" >&2
            changed=1
        fi
    done <"$state"
    take_away_planted
    [ "$changed" -eq 0 ]
    echo "the machine's settings files kept their bytes and their time"
    ;;
esac
