// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/OptionRules.h"

class QPagedPaintDevice;
class QWidget;

namespace ui {

// The sheet on A4 in portrait, as the browser prints it: the program's name, the tables,
// where the pupil writes a name and the date, the questions each with room for its
// answer; then a page of the answers.
void PaintSheet(QPagedPaintDevice& device, const quiz::Sheet& sheet);

// The system's print dialog, then the sheet on the printer chosen; nothing when the
// teacher cancels.
void PrintSheet(QWidget* parent, const quiz::Sheet& sheet);

}
