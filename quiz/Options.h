// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// What a teacher may turn on for a class, beyond the game as designed. Each is off unless
// turned on; with none, the game is exactly the designed one.
namespace quiz {

enum class Option { ShowAnswer, ReviewMistakes, ReadAloud, PrintSheet, TeacherBilan };

// Each option, one row, in the order the class link, options.txt and the dialogs give
// them; everything else about an option derives from its row.
struct OptionRow {
    Option Id;
    // Its box in the teacher's dialogs.
    std::string_view Caption;
};

inline constexpr OptionRow OptionTable[] = {
    // The wrong verdict also shows the question with its right answer.
    { Option::ShowAnswer, "Montrer la bonne réponse" },
    // The end lists the questions missed, and a replay asks them first.
    { Option::ReviewMistakes, "Revoir les erreurs" },
    // Each question is read aloud as it appears.
    { Option::ReadAloud, "Lire les questions à voix haute" },
    // The pupil's settings offer the sheet of the chosen tables to print.
    { Option::PrintSheet, "Feuille à imprimer" },
    // The end asks the pupil's name, then shows a QR code that hands the game's result to
    // the teacher's phone, whose page adds it to the class bilan (Bilan.h).
    { Option::TeacherBilan, "Bilan pour l'enseignant" },
};
constexpr std::size_t OptionCount = std::size(OptionTable);

// The options in their order, for a loop over them.
inline constexpr auto AllOptions = [] {
    std::array<Option, OptionCount> ids {};
    for (std::size_t i = 0; i < ids.size(); ++i)
        ids[i] = OptionTable[i].Id;
    return ids;
}();

// Each in its row, so that its number finds it there.
static_assert([] {
    for (std::size_t i = 0; i < OptionCount; ++i) {
        if (static_cast<std::size_t>(OptionTable[i].Id) != i)
            return false;
    }
    return true;
}());

constexpr std::string_view CaptionOf(Option option)
{
    return OptionTable[static_cast<std::size_t>(option)].Caption;
}

class Options {
public:
    bool IsOn(Option option) const { return on[Index(option)]; }
    void Set(Option option, bool isOn) { on[Index(option)] = isOn; }
    bool Any() const
    {
        for (const bool isOn : on) {
            if (isOn)
                return true;
        }
        return false;
    }
    bool operator==(const Options&) const = default;

private:
    static std::size_t Index(Option option) { return static_cast<std::size_t>(option); }
    std::array<bool, OptionCount> on {};
};

}
