// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QFrame;

// What assistive technology reads, in words rather than punctuation: a screen reader
// spells "7x8=" as "sept iks huit égal" and drops a lone minus sign.
namespace ui {

// "7x8=" gives "7 fois 8", "7+8=" "7 plus 8", "9-8=" "9 moins 8".
QString QuestionInWords(const QString& question);

// Each character named: "7-" gives "sept tiret".
QString CharactersInWords(const QString& text);

// "0 point", "1 point", "3 points".
QString Points(int score);

// The roles that let a screen reader follow the windows: each top-level window is a
// window, and a frame marked as a group is a group. Installed once per run, before any
// window is made.
void InstallAccessibleRoles();

// Marks a frame as a group of controls for assistive technology: a plain frame reads as
// a window of its own, and a screen reader then drops the focus and state of what is
// inside.
void MarkAsGroup(QFrame* frame);

}
