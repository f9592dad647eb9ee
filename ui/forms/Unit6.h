// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/Options.h"
#include "ui/forms/Pictures.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The teacher's dialog, "Options pour la classe": the class's options as check boxes, in
// the order of quiz::Option; with the teacher's bilan, the address of the class's page;
// the sheet to print with its answers, the answers of the last sheet to print again, and
// OK. It shows the options it is given and reports each change.
class TForm6 final : public QDialog {
    Q_OBJECT

public:
    explicit TForm6(const ui::Pictures& pictures);

    // What the dialog shows: the options; the address kept; whether they are fixed for
    // the computer (the boxes and the field greyed, and the dialog says so); and a problem
    // said under them (the options cannot be kept, the address typed is none).
    struct Shown {
        quiz::Options Options;
        QString BilanAddress;
        bool Fixed = false;
        QString Problem;
        // The address typed is none: it stays in the field to be mended, and OK waits.
        bool AddressRefused = false;
    };
    void ShowOptions(const Shown& shown);

signals:
    // A box was ticked or unticked by the teacher.
    void OptionToggled(quiz::Option option, bool on);
    // The address typed, once the teacher leaves the field or presses Enter.
    void AddressEntered(const QString& text);
    // "Imprimer la feuille".
    void PrintRequested();
    // "Imprimer les réponses".
    void AnswersRequested();
    // Ctrl+V: the clipboard's text, a class link perhaps.
    void LinkPasted(const QString& text);

protected:
    void done(int result) override;

private:
    // The address under the boxes when the bilan is on, the note under it when it has a
    // height, and the buttons under all.
    void Place(bool withAddress, int noteHeight);

    std::array<QCheckBox*, quiz::OptionCount> boxes {};
    QLabel* addressLabel = nullptr;
    QLineEdit* address = nullptr;
    QLabel* note = nullptr;
    QPushButton* print = nullptr;
    QPushButton* answers = nullptr;
    QPushButton* ok = nullptr;
    bool addressRefused = false;
};
