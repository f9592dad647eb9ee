// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quiz {
class QrCode;
}

namespace ui {

// The end window's part for the teacher's bilan, right of the choices: the field "Ton
// prénom ou ton numéro" with "Montrer mon code", then the game's result as a QR code, or
// a sentence in its place (the name is none, or there is no code for the teacher). The
// name is kept nowhere: the field keeps no history, and is emptied for each game.
class EndCode final : public QWidget {
    Q_OBJECT

public:
    static constexpr int Width = 340;

    explicit EndCode(QWidget* parent);

    // A new game's end: the field emptied, no code; or, with a note, the note alone (no
    // field and no code), which tells the teacher why there is none.
    void Reset(const QString& note);
    // The code drawn, under the name typed.
    void ShowCode(const quiz::QrCode& code);
    // A sentence in the code's place, the field kept as typed.
    void ShowMessage(const QString& message);

signals:
    // "Montrer mon code", or Enter in the field, with the name as typed.
    void CodeRequested(const QString& typedName);

private:
    QLabel* label;
    QLineEdit* name;
    QPushButton* show;
    QLabel* message;
    QLabel* picture;
    QLabel* caption;
};

}
