# SPDX-License-Identifier: GPL-3.0-or-later
# The game's facts for the scripts, as the build writes them from data/facts.ini, where
# each is declared once (cmake/facts.cmake): $QuestionsPerGame, $ToggleCount, $LineEnd,
# $SettingsFileSize, $SettingsFolderName, $GameTitle and the rest, by the same names. A
# test is given its build's (NUMORA_FACTS_SH); a script run by hand reads build/'s.
facts_sh=${NUMORA_FACTS_SH:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/build/generated/facts.sh}
if [ ! -f "$facts_sh" ]; then
    echo "$facts_sh is missing: the build writes the game's facts (cmake --preset default)" >&2
    exit 1
fi
source "$facts_sh"
unset facts_sh
