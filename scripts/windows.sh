#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program, built on Linux: numora.exe, one file with Qt inside; the portable
# ZIP (numora.exe and its licence); and two MSIs, numora-VERSION.msi and
# numora-VERSION-partage.msi, which makes the shared settings folder without being asked
# (for a group policy). Qt for Windows comes from scripts/qt-mingw (built once per
# machine); the build-time tools are those of the Linux build (build/).
# Usage: windows.sh [VERSION OUT_DIR]: by default the project's version, in build-windows/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
out=$(realpath -m "${2:-$root/build-windows}")
qt=$("$root/scripts/qt-mingw")
cmake --build --preset default --target render_pictures >/dev/null
if [ -n "${1:-}" ]; then version_option=-DNUMORA_VERSION=$1; else version_option=-UNUMORA_VERSION; fi
# A build made with another Qt is configured afresh: CMake keeps where it found Qt.
fresh=()
if [ -f "$out/build/CMakeCache.txt" ] &&
    ! grep -qx "Qt6_DIR:PATH=$qt/lib/cmake/Qt6" "$out/build/CMakeCache.txt"; then
    fresh=(--fresh)
fi
# Qt's plugins are linked in as Qt's CMake files do by default: Debian 13's qt6-base
# skips them unless asked (a patch of its own), and the program would have no window.
cmake "${fresh[@]}" -S "$root" -B "$out/build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_PREFIX_PATH="$qt" \
    -DQT_HOST_PATH=/usr -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF -DNUMORA_HOST_BUILD="$root/build" \
    "$version_option" >/dev/null
cmake --build "$out/build"
rm -rf "$out/numora"
cmake --install "$out/build" --prefix "$out/numora" >/dev/null
cp "$out/numora/numora.exe" "$out/numora.exe"
setting() { sed -n "s/^$1:[A-Z]*=//p" "$out/build/CMakeCache.txt"; }
version=$(setting NUMORA_VERSION)

# The portable ZIP. Its files carry the commit's time and nothing of the build machine
# (no owner, no access or change time: zip -X), so that two builds of one commit give the
# same archive.
commit_time=$(git -C "$root" log -1 --format=%ct 2>/dev/null || date +%s)
touch -d "@${SOURCE_DATE_EPOCH:-$commit_time}" "$out/numora/numora.exe" "$out/numora/COPYING"
zip=$out/numora-$version-windows.zip
rm -f "$zip"
(cd "$out/numora" && TZ=UTC zip -q -X -9 "$zip" numora.exe COPYING)

# The MSIs. wixl takes the files' sources relative to the current folder, and writes
# neither a feature's condition, nor a custom action run in a folder, nor the folder a
# RemoveFolder names: those rows are mended in its tables afterwards.
cd "$out"
msis=()
for shared in 0 1; do
    msi=$out/numora-$version.msi
    [ "$shared" -eq 0 ] || msi=$out/numora-$version-partage.msi
    rm -f "$msi"
    wixl -a x64 -D Version="$version" -D Folder=numora -D Shared="$shared" \
        -D Icon=build/ui/windows/numora.ico -D Website="$(setting NUMORA_WEBSITE)" \
        -o "$msi" "$root/data/windows/numora.wxs"
    query() { msibuild "$msi" -q "$1"; }
    # wixl 0.106 (Debian 13) makes the table itself; 0.101 (Debian 12) does not.
    msiinfo tables "$msi" | grep -qx Condition ||
        query "CREATE TABLE \`Condition\` (\`Feature_\` CHAR(38) NOT NULL, \`Level\` SHORT NOT NULL, \`Condition\` CHAR(255) PRIMARY KEY \`Feature_\`, \`Level\`)"
    query "INSERT INTO \`Condition\` (\`Feature_\`, \`Level\`, \`Condition\`) VALUES ('SharedSettings', 0, 'NOT SHAREDSETTINGS = 1 AND NOT SHAREDSETTINGSBEFORE = 1 AND NOT Installed')"
    # The class's options and its page's address: each written only when given, or kept
    # from the Numora replaced (a property set from another, type 51, in both sequences,
    # after AppSearch).
    for kept in ClassOptions:OPTIONS ClassPage:BILAN; do
        feature=${kept%:*} property=${kept#*:}
        query "INSERT INTO \`Condition\` (\`Feature_\`, \`Level\`, \`Condition\`) VALUES ('$feature', 0, 'NOT $property AND NOT Installed')"
        query "INSERT INTO \`CustomAction\` (\`Action\`, \`Type\`, \`Source\`, \`Target\`) VALUES ('Keep$feature', 51, '$property', '[${property}BEFORE]')"
        for sequence in InstallExecuteSequence InstallUISequence; do
            query "INSERT INTO \`$sequence\` (\`Action\`, \`Condition\`, \`Sequence\`) VALUES ('Keep$feature', 'NOT $property AND ${property}BEFORE', 51)"
        done
    done
    # Every account of the computer (the Users group) may write in the shared folder:
    # icacls, run in that folder, deferred, as the installer (type 34 + 0x40 + 0x400 + 0x800).
    query "INSERT INTO \`CustomAction\` (\`Action\`, \`Type\`, \`Source\`, \`Target\`) VALUES ('OpenSettingsFolderToUsers', 3170, 'SETTINGSDIR', '\"[SystemFolder]icacls.exe\" \"[SETTINGSDIR].\" /grant *S-1-5-32-545:(OI)(CI)M')"
    query "INSERT INTO \`InstallExecuteSequence\` (\`Action\`, \`Condition\`, \`Sequence\`) VALUES ('OpenSettingsFolderToUsers', '(SHAREDSETTINGS = 1 OR SHAREDSETTINGSBEFORE = 1) AND NOT REMOVE', 3710)"
    # The program's folder itself goes on uninstalling (wixl puts the component's folder).
    query "UPDATE \`RemoveFile\` SET \`DirProperty\` = 'INSTALLDIR' WHERE \`FileKey\` = 'RemoveInstallFolder'"
    # A managed install (a group policy, a deployment tool) passes only the properties
    # listed here to the installer's service.
    secure=$(msiinfo export "$msi" Property | awk -F'\t' '$1 == "SecureCustomProperties" { print $2 }')
    query "UPDATE \`Property\` SET \`Value\` = '$secure;SHAREDSETTINGS;OPTIONS;BILAN' WHERE \`Property\` = 'SecureCustomProperties'"
    msis+=("$msi")
done
ls -1 "$out/numora.exe" "$zip" "${msis[@]}"
