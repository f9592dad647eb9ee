// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/QuestionLists.h"

#include <random>

namespace quiz {

// The one generator of the run, seeded from the clock when the program starts.
class ClockSeededRandom final : public RandomIndex {
public:
    void SeedFromClock();
    int Draw(int count) override;

private:
    std::mt19937 engine;
};

}
