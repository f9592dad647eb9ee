// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's two verdict sounds as small WAV files (16-bit mono PCM):
// a bright rising chime for the exclamation sound and a low falling buzz for the
// error sound, so the two always stay distinct.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <numbers>
#include <vector>

namespace {

constexpr int Rate = 22050;

struct Note {
    double hertz;
    double seconds;
};

// Each note is a sine with its octave, shaped by a quick attack and an exponential fade.
std::vector<std::int16_t> Render(const std::vector<Note>& notes, double brightness, double volume)
{
    std::vector<std::int16_t> samples;
    for (const Note& note : notes) {
        const int count = static_cast<int>(note.seconds * Rate);
        for (int i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / Rate;
            const double envelope = std::min(1.0, t / 0.005) * std::exp(-t * 6.0 / note.seconds);
            const double phase = 2 * std::numbers::pi * note.hertz * t;
            const double wave = std::sin(phase) + brightness * std::sin(2 * phase)
                + brightness * brightness * std::sin(3 * phase);
            const double value
                = volume * envelope * wave / (1 + brightness + brightness * brightness);
            samples.push_back(static_cast<std::int16_t>(std::lround(value * 32767)));
        }
    }
    return samples;
}

void Put(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool WriteWav(const char* path, const std::vector<std::int16_t>& samples)
{
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out << "RIFF";
    Put(out, 36 + dataBytes, 4);
    out << "WAVEfmt ";
    Put(out, 16, 4); // format chunk size
    Put(out, 1, 2); // PCM
    Put(out, 1, 2); // mono
    Put(out, Rate, 4);
    Put(out, Rate * 2, 4); // bytes per second
    Put(out, 2, 2); // bytes per frame
    Put(out, 16, 2); // bits per sample
    out << "data";
    Put(out, dataBytes, 4);
    for (const std::int16_t sample : samples)
        Put(out, static_cast<std::uint16_t>(sample), 2);
    return static_cast<bool>(out);
}

}

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: make_sounds EXCLAMATION.wav ERROR.wav\n";
        return 2;
    }
    const auto exclamation = Render({ { 880, 0.09 }, { 1318.5, 0.22 } }, 0.3, 0.6);
    const auto error = Render({ { 196, 0.12 }, { 146.8, 0.28 } }, 0.8, 0.7);
    return WriteWav(argv[1], exclamation) && WriteWav(argv[2], error) ? 0 : 1;
}
