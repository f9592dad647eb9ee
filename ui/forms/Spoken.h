// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QFrame;

// How assistive technology sees the windows. What it says of the game is made with the
// texts, in quiz/Texts.h.
namespace ui {

// The roles that let a screen reader follow the windows: each top-level window is a
// window, and a frame marked as a group is a group. Installed once per run, before any
// window is made.
void InstallAccessibleRoles();

// Marks a frame as a group of controls for assistive technology: a plain frame reads as
// a window of its own, and a screen reader then drops the focus and state of what is
// inside.
void MarkAsGroup(QFrame* frame);

}
