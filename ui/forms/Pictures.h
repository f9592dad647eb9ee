// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

class QPushButton;
class QWidget;

namespace ui {

// The program's icon, drawn from SVG at build time at the sizes a desktop asks for.
QIcon ProgramIcon();

// The button pictures, drawn from SVG at build time; loaded once and shared by every window.
struct Pictures {
    Pictures();
    QIcon Ok; // green check mark
    QIcon Cancel; // red diagonal cross
};

// The stock OK kind: text "OK", green check mark, default button.
QPushButton* MakeOkButton(
    QWidget* parent, const Pictures& pictures, int left, int top, int width, int height);
QPushButton* MakePictureButton(
    QWidget* parent, const char* name, const QString& text, const QIcon& icon, int left, int top);

}
