// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

// The program's two verdict sounds, as 16-bit mono samples: a bright rising chime for the
// exclamation sound and a low falling buzz for the error sound, so the two always stay
// distinct. Both front ends take them from here: the desktop writes them as WAV files at
// build time (ui/sounds/make_sounds.cpp); the browser version's core makes the same
// samples in the page.
namespace sounds {

inline constexpr int Rate = 22050;

struct Note {
    double Hertz;
    double Seconds;
};

// Each note is a sine with its octave, shaped by a quick attack and an exponential fade.
inline std::vector<std::int16_t> Render(
    const std::vector<Note>& notes, double brightness, double volume)
{
    std::vector<std::int16_t> samples;
    for (const Note& note : notes) {
        const int count = static_cast<int>(note.Seconds * Rate);
        for (int i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / Rate;
            const double envelope = std::min(1.0, t / 0.005) * std::exp(-t * 6.0 / note.Seconds);
            const double phase = 2 * std::numbers::pi * note.Hertz * t;
            const double wave = std::sin(phase) + brightness * std::sin(2 * phase)
                + brightness * brightness * std::sin(3 * phase);
            const double value
                = volume * envelope * wave / (1 + brightness + brightness * brightness);
            samples.push_back(static_cast<std::int16_t>(std::lround(value * 32767)));
        }
    }
    return samples;
}

inline std::vector<std::int16_t> Exclamation()
{
    return Render({ { 880, 0.09 }, { 1318.5, 0.22 } }, 0.3, 0.6);
}

inline std::vector<std::int16_t> Error()
{
    return Render({ { 196, 0.12 }, { 146.8, 0.28 } }, 0.8, 0.7);
}

}
