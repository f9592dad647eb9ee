// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/OptionRules.h"

#include <vector>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace ui {

// The sheet's pages on A4 in portrait, as the browser prints them, one after the other:
// the questions under the program's name, the tables and where the pupil writes a name
// and the date, each with room for its answer; the answers under their heading.
void PaintSheet(
    QPagedPaintDevice& device, const quiz::Sheet& sheet, const std::vector<quiz::SheetPage>& pages);

// The printing on a printer set up by its dialog: the pages its range keeps, as many
// copies as it asks, collated or not, all of the one sheet. Returns false when the range
// keeps no page, and nothing is printed.
bool PrintOn(QPrinter& printer, const quiz::Sheet& sheet, quiz::SheetPrint print);

// The system's print dialog, then the printing on the printer chosen. Returns false when
// the teacher cancels, or chooses no page.
bool PrintSheet(QWidget* parent, const quiz::Sheet& sheet, quiz::SheetPrint print);

}
