// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

#include <string_view>

class QLabel;
class QWidget;

namespace ui {

// A text of the program's own (a fact of ui/Facts.h, a text of quiz/Texts.h), UTF-8, for Qt.
QString Q(std::string_view text);

// Sizes are character heights in device-independent pixels.
QFont PixelFont(const QString& family, int pixels, bool bold = false, bool italic = false);

// The default look of every window: "MS Sans Serif" 11 pixels on the button face. The
// titles are the facts of ui/Facts.h.
void SetUpWindow(QWidget* window, std::string_view title);

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top);

// Sizes every label of the window to its text. Windows do it when they are shown, so
// that the large faces of the game, verdict and end windows are not loaded at start-up.
void FitLabels(QWidget* window);

}
