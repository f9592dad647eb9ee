// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QIcon>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace ui {

// The window layouts are made for "MS Sans Serif", "Times New Roman" and "Courier New".
// Where those are missing, each name is given a close face of the system, the same
// whatever the desktop.
void UseClassicFonts();

// On a dark palette (Adwaita-dark, say) the desktop's style draws an empty check box or
// radio circle barely darker than the window: each gets an edge in the text's colour.
// Light palettes are drawn as the style draws them.
void UseClearBoxes();

// Sizes are character heights in device-independent pixels.
QFont PixelFont(const QString& family, int pixels, bool bold = false, bool italic = false);

// The default look of every window: "MS Sans Serif" 11 pixels on the button face.
void SetUpWindow(QWidget* window, const QString& title);

// Centres a window that is being shown, frame included, on its screen; once more when it
// appears, if the window manager's frame turns out to be off centre, and never after.
void CentreWhenShown(QWidget* window);

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top);

// Sizes every label of the window to its text. Windows do it when they are shown, so
// that the large faces of the game, verdict and end windows are not loaded at start-up.
void FitLabels(QWidget* window);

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

// A message with one OK button and no icon, titled "Numora"; returns once closed.
void ShowMessageBox(QWidget* parent, const QString& text);
// The same with the platform's error icon, for an answer that is not a whole number;
// `spoken` is what assistive technology reads in place of the visible text.
void ShowErrorBox(QWidget* parent, const QString& text, const QString& spoken);

}
