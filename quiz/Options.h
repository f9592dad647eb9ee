// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

// What a teacher may turn on for a class, beyond the game as designed. Each is off unless
// turned on; with none, the game is exactly the designed one.
namespace quiz {

enum class Option {
    // The wrong verdict also shows the question with its right answer.
    ShowAnswer = 0,
    // The end lists the questions missed, and a replay asks them first.
    ReviewMistakes = 1,
    // Each question is read aloud as it appears.
    ReadAloud = 2,
    // The pupil's settings offer the sheet of the chosen tables to print.
    PrintSheet = 3,
    // The end asks the pupil's name, then shows a QR code that hands the game's result to
    // the teacher's phone, whose page adds it to the class bilan (Bilan.h).
    TeacherBilan = 4,
};
constexpr Option AllOptions[] = { Option::ShowAnswer, Option::ReviewMistakes, Option::ReadAloud,
    Option::PrintSheet, Option::TeacherBilan };
constexpr std::size_t OptionCount = std::size(AllOptions);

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
