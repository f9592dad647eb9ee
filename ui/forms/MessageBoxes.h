// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace ui {

// A message with one OK button and no icon, titled "Numora"; returns once closed.
void ShowMessageBox(QWidget* parent, const QString& text);
// The same with the platform's error icon, for an answer that is not a whole number;
// `spoken` is what assistive technology reads in place of the visible text.
void ShowErrorBox(QWidget* parent, const QString& text, const QString& spoken);

}
