#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two builds of the same tree, in two folders of different depths and one after the
# other, give the same .deb bit for bit; where they do not, diffoscope says why.
# Usage: reproducible.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The tree as it stands, with its history (the package's times are the last commit's),
# without the build folders.
debs=()
for place in a deeper/b; do
    copy=$work/$place/numora
    mkdir -p "$copy"
    tar -C "$source_dir" --exclude=./build --exclude=./build-sanitize --exclude=./build-windows \
        -c . | tar -x -C "$copy"
    cmake -S "$copy" -B "$copy/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$copy/build" >/dev/null
    (cd "$copy/build" && cpack >/dev/null)
    debs+=("$(ls "$copy"/build/numora_*_amd64.deb)")
done
first=$(sha256sum <"${debs[0]}")
second=$(sha256sum <"${debs[1]}")
if [ "$first" != "$second" ]; then
    echo "two builds of one tree gave different packages:" >&2
    diffoscope --text - --max-report-size 20000 "${debs[@]}" >&2 || true
    exit 1
fi
echo "Measured: the package built twice in two folders: the same sha256, ${first%% *}"
