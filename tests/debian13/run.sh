#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A proof run in a Debian 13 system (Qt 6.8, GCC 14, wine 10) from a Debian 12 machine:
# the system, made once with the project's own setup (scripts/debian13), is unpacked
# afresh on a small filesystem of its own, with the source as it stands in
# /numora/source; nothing of it outlives the test. The proofs:
#   debian13     the build without a warning, the C++ and shell style as that release's
#                formatters see it, the Qt tests (accessibility and fonts among them),
#                the games under X and under the desktops' window managers, the screen
#                reader's proofs, the package check there, and the .deb built here on
#                Debian 12 installed and played there (inside.sh)
#   windows_uia  numora.exe, built here, read through UI Automation under wine 10
#                (tests/windows/uia.sh)
# Usage: run.sh SOURCE_DIR BUILD_DIR PROOF
set -euo pipefail
source_dir=$1
build_dir=$2
proof=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$source_dir/scripts/lib/xsession.sh"

work=$(mktemp -d)
on_exit rm -rf "$work"
mkdir "$work/in" "$work/in/source"
case $proof in
debian13)
    inside=tests/debian13/inside.sh
    DEB_BUILD_OPTIONS=nocheck "$source_dir/scripts/debian-package" binary "$work/out"
    cp "$work"/out/numora_*_amd64.deb "$work/in/numora-debian12.deb"
    ;;
windows_uia)
    inside=tests/windows/uia.sh
    "$source_dir/scripts/windows.sh" >/dev/null
    cp "$source_dir/build-windows/numora.exe" "$work/in/"
    ;;
*)
    echo "no such proof: $proof" >&2
    exit 2
    ;;
esac
archive=$("$source_dir/scripts/debian13")
tar -C "$source_dir" --exclude=./build --exclude='./build-*' \
    --exclude=./node_modules -cf - . | tar -C "$work/in/source" -xf -
# The game's facts, the operations and the windows' places for the scripts, as this build
# wrote them (scripts/lib/facts.sh, game.sh); a build made there writes the same.
# The files the repository tracks, which the style check there reads.
git -C "$source_dir" ls-files >"$work/in/tracked-files"
mkdir -p "$work/in/source/build/generated"
cp "$build_dir"/generated/{facts,operations,places}.sh "$work/in/source/build/generated/"
tar -C "$work/in" -cf "$work/in.tar" .

# As the system's root (for an ordinary user, the first subordinate id, as mmdebstrap
# made it), with mounts and processes of its own. The archives come in on open files, so
# that a home the system's root may not read is no hindrance.
namespace_root_options system || cannot_prove "$(id -un) has no subordinate ids (/etc/subuid)"
unshare "${namespace_root[@]}" --mount --pid --fork --propagation private -- \
    bash -c "$(<"$here/enter.sh")" enter "$inside" <"$archive" 3<"$work/in.tar"
