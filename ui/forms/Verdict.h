// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/forms/Pictures.h"

#include <QDialog>

#include <string_view>

namespace ui {

// A modal verdict: one large word and the OK button. OK, Enter and the close box
// all dismiss it; the result is not looked at.
class VerdictWindow : public QDialog {
    Q_OBJECT

public:
    // Where a verdict window's pieces go, as designed.
    struct Layout {
        const char* name;
        std::string_view title;
        QSize client;
        QString word;
        QPoint label;
        QPoint button;
    };

protected:
    VerdictWindow(const Layout& layout, const Pictures& pictures);
    void showEvent(QShowEvent* event) override;
};

}
