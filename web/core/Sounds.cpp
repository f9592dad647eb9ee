// SPDX-License-Identifier: GPL-3.0-or-later
// The verdict sounds for the page, made in it by the desktop's own synthesis
// (quiz/VerdictSounds.h): the page then loads no sound file.
#include "quiz/VerdictSounds.h"
#include "web/core/Boundary.h"

#include <emscripten/bind.h>

#include <string>

using emscripten::val;

namespace {

// The sound's samples, from -1 to 1, at soundRate() per second: the exclamation or the
// error, by their names in boundary::VerdictSoundWords.
val VerdictSound(const std::string& name)
{
    const std::vector<std::int16_t> samples
        = name == boundary::VerdictSoundWords[0] ? sounds::Exclamation() : sounds::Error();
    std::vector<float> wave(samples.begin(), samples.end());
    for (float& sample : wave)
        sample /= 32768.0F;
    return val::global("Float32Array")
        .new_(emscripten::typed_memory_view(wave.size(), wave.data()));
}

int SoundRate() { return sounds::Rate; }

}

EMSCRIPTEN_BINDINGS(numora_sounds)
{
    emscripten::function("verdictSound", &VerdictSound);
    emscripten::function("soundRate", &SoundRate);
}
