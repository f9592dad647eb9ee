// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/Texts.h"
#include "ui/forms/Verdict.h"

#include <optional>

class QLabel;

// The wrong window: "Faux !", and under it the question with its right answer when the
// class shows it.
class TForm4 final : public ui::VerdictWindow {
    Q_OBJECT

public:
    explicit TForm4(const ui::Pictures& pictures);

    // The correction to show with the next verdict, or none. Without one, the window is
    // its word and OK alone, as designed.
    void ShowCorrection(const std::optional<quiz::Text>& correction);

private:
    QLabel* Label2 = nullptr;
};
