# SPDX-License-Identifier: GPL-3.0-or-later
# The game's facts for the scripts, as the build writes them from data/facts.ini, where
# each is declared once (cmake/facts.cmake): $QuestionsPerGame, $LineEnd,
# $SettingsFolderName, $GameTitle and the rest, by the same names. A test is given its
# build's (NUMORA_FACTS_SH); a script run by hand reads build/'s.

# Sources a file that the build writes in build/generated/, or the one a test is given in
# the variable named: source_generated NAME VARIABLE WHAT.
source_generated() {
    local file=${!2:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/build/generated/$1}
    if [ ! -f "$file" ]; then
        echo "$file is missing: the build writes $3 (cmake --preset default)" >&2
        exit 1
    fi
    source "$file"
}
source_generated facts.sh NUMORA_FACTS_SH "the game's facts"
# The operations, from the core's table (forms/Operations.cpp): for operation I
# (0 multiplication, 1 addition, 2 subtraction) ${OperationSigns[I]}, ${OperationWords[I]},
# ${OperationGroups[I]}, ${TickButtons[I]} and ${UntickButtons[I]}; ${TableToggles[I,N]}
# for its table N; and for every question, "7x8=", ${RightAnswers[7x8=]} and
# ${QuestionToggles[7x8=]}; $ToggleCount, the boxes, and $SettingsFileSize, which they
# give.
source_generated operations.sh NUMORA_OPERATIONS_SH "the operations"
