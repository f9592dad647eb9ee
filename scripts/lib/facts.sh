# SPDX-License-Identifier: GPL-3.0-or-later
# The game's facts for the scripts, read from data/facts.ini, where each is declared once
# and from which the build makes the C++ constants: $QuestionsPerGame, $ToggleCount,
# $LineEnd, $SettingsFileSize, $SettingsFolderName, $GameTitle and the rest, by the same
# names. A text's \r and \n become a carriage return and a line feed.
facts_ini=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../data" && pwd)/facts.ini
while IFS= read -r fact; do
    if [[ $fact =~ ^([A-Za-z]+)\ =\ (.+)$ ]]; then
        printf -v "${BASH_REMATCH[1]}" '%b' "${BASH_REMATCH[2]}"
    fi
done <"$facts_ini"
unset fact
