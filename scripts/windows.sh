#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program, built on Linux into build-windows/: numora.exe in its program
# folder (numora/), the portable ZIP and the MSI. Qt for Windows comes from
# scripts/qt-mingw (built once per machine); the build-time tools are those of the Linux
# build (build/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
out=$root/build-windows
qt=$("$root/scripts/qt-mingw")
cmake --build --preset default --target render_pictures >/dev/null
cmake -S "$root" -B "$out/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_PREFIX_PATH="$qt" \
    -DQT_HOST_PATH=/usr -DNUMORA_HOST_BUILD="$root/build" >/dev/null
cmake --build "$out/build"
rm -rf "$out/numora"
cmake --install "$out/build" --prefix "$out/numora" --strip >/dev/null
# The libraries beside it too: the compiler's and Qt's come with their symbols.
find "$out/numora" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
cp "$out/numora/numora.exe" "$out/numora.exe"
version=$(sed -n 's/^project(Numora VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")

# The portable ZIP: the program folder under a name that says what it is.
portable=numora-$version-windows
rm -rf "${out:?}/$portable" "$out/$portable.zip"
cp -r "$out/numora" "$out/$portable"
(cd "$out" && cmake -E tar cf "$portable.zip" --format=zip "$portable")
rm -rf "${out:?}/$portable"

# The MSI. wixl takes the files' sources relative to the current folder, and writes
# neither a feature's condition, nor a custom action run in a folder, nor the folder a
# RemoveFolder names: those rows are mended in its tables afterwards.
msi=$out/numora-$version.msi
cd "$out"
find numora -type f | sort | wixl-heat --directory-ref INSTALLDIR --component-group ProgramFiles \
    --var var.Folder --win64 -p numora/ >files.wxs
rm -f "$msi"
wixl -a x64 -D Win64=yes -D Version="$version" -D Folder=numora -o "$msi" \
    "$root/data/windows/numora.wxs" files.wxs
query() { msibuild "$msi" -q "$1"; }
query "CREATE TABLE \`Condition\` (\`Feature_\` CHAR(38) NOT NULL, \`Level\` SHORT NOT NULL, \`Condition\` CHAR(255) PRIMARY KEY \`Feature_\`, \`Level\`)"
query "INSERT INTO \`Condition\` (\`Feature_\`, \`Level\`, \`Condition\`) VALUES ('SharedSettings', 1, 'SHAREDSETTINGS = 1')"
# Every account of the computer (the Users group) may write in the shared folder: icacls,
# run in that folder, deferred, as the installer (type 34 + 0x40 + 0x400 + 0x800).
query "INSERT INTO \`CustomAction\` (\`Action\`, \`Type\`, \`Source\`, \`Target\`) VALUES ('OpenSettingsFolderToUsers', 3170, 'SETTINGSDIR', '\"[SystemFolder]icacls.exe\" \"[SETTINGSDIR].\" /grant *S-1-5-32-545:(OI)(CI)M')"
query "INSERT INTO \`InstallExecuteSequence\` (\`Action\`, \`Condition\`, \`Sequence\`) VALUES ('OpenSettingsFolderToUsers', 'SHAREDSETTINGS = 1 AND NOT REMOVE', 3710)"
# The program's folder itself goes on uninstalling (wixl puts the component's folder).
query "UPDATE \`RemoveFile\` SET \`DirProperty\` = 'INSTALLDIR' WHERE \`FileKey\` = 'RemoveInstallFolder'"
rm -f files.wxs
ls -1 "$out"/numora.exe "$out"/*.zip "$out"/*.msi
