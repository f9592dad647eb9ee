// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's two verdict sounds (VerdictSounds.h) as small WAV files (16-bit mono
// PCM).
#include "quiz/VerdictSounds.h"

#include <fstream>
#include <iostream>

namespace {

constexpr int Rate = sounds::Rate;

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
    return WriteWav(argv[1], sounds::Exclamation()) && WriteWav(argv[2], sounds::Error()) ? 0 : 1;
}
