// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/forms/Verdict.h"

// The wrong window: "Faux !".
class TForm4 final : public ui::VerdictWindow {
    Q_OBJECT

public:
    explicit TForm4(const ui::Pictures& pictures);
};
