// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QFrame;

// How assistive technology sees the windows. What it says of the game is made with the
// texts, in quiz/Texts.h.
namespace ui {

// The roles that let a screen reader follow the windows: each top-level window is a
// window, a frame marked as a group is a group, and one marked as a picture an image. Installed
// once per run, before any window is made.
void InstallAccessibleRoles();

// Marks a frame as a group of controls for assistive technology: a plain frame reads as
// a window of its own, and a screen reader then drops the focus and state of what is
// inside.
void MarkAsGroup(QFrame* frame);

// Marks a label that shows a picture (a QR code) as an image, read by its name: Qt reads a
// label as text whatever it shows.
void MarkAsPicture(QFrame* picture);

}
