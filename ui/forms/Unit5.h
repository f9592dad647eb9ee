// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/forms/Verdict.h"

// The right window: "Juste !".
class TForm5 final : public ui::VerdictWindow {
    Q_OBJECT

public:
    explicit TForm5(const ui::Pictures& pictures);
};
