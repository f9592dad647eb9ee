#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a distribution would check: the menu entry and the software-centre description
# validate, the .deb built from packaging/debian (`make package`, here without its
# build-time tests, which the source package's proofs run) holds exactly the expected
# files and dependencies and is lintian-clean, and the program installed from it plays.
set -euo pipefail
source_dir=$1
build_dir=$2
source "$source_dir/scripts/lib/xsession.sh"
with_private_mounts "$0" "$@"
source "$source_dir/scripts/lib/game.sh"

desktop-file-validate "$build_dir/data/fr.numora.Numora.desktop"
appstreamcli validate --no-net --no-color "$build_dir/data/fr.numora.Numora.metainfo.xml"

work=$(mktemp -d)
on_exit rm -rf "$work"
DEB_BUILD_OPTIONS=nocheck "$source_dir/scripts/debian-package" binary "$work/out"
deb=$(ls "$work"/out/numora_*_amd64.deb)

files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
expected="./usr/bin/numora
./usr/lib/x86_64-linux-gnu/numora/numora-sounds.so
./usr/lib/x86_64-linux-gnu/numora/numora-speech.so
./usr/share/applications/fr.numora.Numora.desktop
./usr/share/doc/numora/changelog.Debian.gz
./usr/share/doc/numora/copyright
./usr/share/icons/hicolor/128x128/apps/fr.numora.Numora.png
./usr/share/icons/hicolor/256x256/apps/fr.numora.Numora.png
./usr/share/icons/hicolor/48x48/apps/fr.numora.Numora.png
./usr/share/icons/hicolor/64x64/apps/fr.numora.Numora.png
./usr/share/icons/hicolor/scalable/apps/fr.numora.Numora.svg
./usr/share/lintian/overrides/numora
./usr/share/man/fr/man1/numora.1.gz
./usr/share/man/man1/numora.1.gz
./usr/share/metainfo/fr.numora.Numora.metainfo.xml"
if [ "$files" != "$expected" ]; then
    printf 'the package holds:\n%s\nexpected:\n%s\n' "$files" "$expected" >&2
    exit 1
fi

# Every tag fails, pedantic and experimental ones included; the few that stay are
# overridden in packaging/debian, each with its reason. lintian itself must run to the
# end: --fail-on none leaves a non-zero status to its own failures (missing, crashed),
# which fail the test.
status=0
report=$(lintian -EIL +pedantic --fail-on none --tag-display-limit 0 "$deb" 2>"$work/lintian.err") || status=$?
if [ "$status" -ne 0 ]; then
    echo "lintian did not check the package (status $status): $(tail -n 5 "$work/lintian.err")" >&2
    exit 1
fi
if grep -E '^[EWIPX]: ' <<<"$report"; then
    echo "lintian finds the package above at fault" >&2
    exit 1
fi

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libpulse0 fonts-liberation qt6-translations-l10n; do
    case ", $depends," in
    *", $needed"[\ ,]*) ;;
    *)
        echo "the package does not depend on $needed: $depends" >&2
        exit 1
        ;;
    esac
done

# Unpacked on a small filesystem of its own: the installed program would otherwise keep
# its settings in the machine's own /Numora KQ, a school's shared file.
private_program_dir
dpkg -x "$deb" "$program_dir/root"
start_x
plugin=$program_dir/root/usr/lib/x86_64-linux-gnu/numora/numora-sounds.so

# The package's version is the program's own, with the packaging's revision.
version=$(dpkg-deb -f "$deb" Version)
said=$("$program_dir/root/usr/bin/numora" --version 2>/dev/null)
if [ "${said##* }" != "${version%-*}" ]; then
    echo "the package is version $version, its program says: $said" >&2
    exit 1
fi

# Starts the installed program, starts a game (with "Son" ticked when asked), answers
# once and prints the files the process has mapped.
answered_once() {
    "$program_dir/root/usr/bin/numora" 2>/dev/null &
    local app=$! form1 verdict
    form1=$(wait_window "$settings_title")
    tick_tables_678 "$form1"
    [ "$1" = sound ] && click_at "$form1" $(at_son)
    focus "$form1"
    xdotool key Return
    verdict=$(answer 7)
    awk '{ print $6 }' "/proc/$app/maps" | sort -u
    dismiss "$verdict" "$verdict_title"
    kill "$app"
    wait "$app" || {
        echo "the installed program ended with status $? on SIGTERM" >&2
        exit 1
    }
}

silent=$(answered_once silent)
if grep -E 'numora-sounds|numora-speech|libpulse|TextToSpeech' <<<"$silent"; then
    echo "a game without sound or reading aloud loaded the libraries above" >&2
    exit 1
fi
with_sound=$(answered_once sound)
if ! grep -qxF "$plugin" <<<"$with_sound"; then
    echo "a game with sound did not load $plugin" >&2
    exit 1
fi
echo "package checked: $(basename "$deb")"
