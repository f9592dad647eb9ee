#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two builds of the same tree, in two folders of different depths and one after the
# other, give the same .deb (dpkg-buildpackage on this machine's release, from
# packaging/debian) and the same Windows ZIP bit for bit; where they do not, diffoscope
# says why. Qt for Windows is that of scripts/qt-mingw, built once per machine.
# Usage: reproducible.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The tree as it stands, with its history (the ZIP's times are the last commit's), without
# the build folders; the .deb's times are its changelog's. Each package is built in a
# temporary folder under the copy, so that the two build paths differ too.
debs=()
zips=()
for place in a deeper/b; do
    copy=$work/$place/numora
    mkdir -p "$copy"
    tar -C "$source_dir" --exclude=./build --exclude=./build-sanitize --exclude=./build-windows \
        --exclude=./build-web --exclude=./node_modules -c . | tar -x -C "$copy"
    mkdir "$copy/tmp"
    TMPDIR=$copy/tmp DEB_BUILD_OPTIONS=nocheck "$copy/scripts/debian-package" binary "$copy/deb"
    debs+=("$(ls "$copy"/deb/numora_*_amd64.deb)")
    # The Windows build takes its build-time tools from the Linux build.
    cmake -S "$copy" -B "$copy/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DBUILD_TESTING=OFF >/dev/null
    bash "$copy/scripts/windows.sh" "" "$copy/build-windows" >/dev/null
    zips+=("$(ls "$copy"/build-windows/numora-*-windows.zip)")
done

# same WHAT FIRST SECOND: the two files are the same, or diffoscope says how they differ.
same() {
    local first second
    first=$(sha256sum <"$2")
    second=$(sha256sum <"$3")
    if [ "$first" != "$second" ]; then
        echo "two builds of one tree gave different ${1}s:" >&2
        diffoscope --text - --max-report-size 20000 "$2" "$3" >&2 || true
        return 1
    fi
    echo "Measured: the $1 built twice in two folders: the same sha256, ${first%% *}"
}
status=0
same package "${debs[@]}" || status=1
same "Windows ZIP" "${zips[@]}" || status=1

# Two folders of one machine cannot show a folder of the machine that both builds share:
# Qt for Windows' own, or its cache, root's or a user's. None may stand in the program.
if strings -a "$(dirname "${zips[0]}")/numora.exe" | grep -E '/tmp/|/root|/home|/var/cache|\.cache/|qt-mingw\.'; then
    echo "numora.exe holds the folders above, of the machine that built it" >&2
    status=1
fi
exit $status
