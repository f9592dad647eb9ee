// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/Options.h"
#include "ui/forms/Pictures.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

// The teacher's dialog, "Options pour la classe": the class's options as check boxes, in
// the order of quiz::Option, the sheet to print with its answers, the answers of the last
// sheet to print again, and OK. It shows the options it is given and reports each change.
class TForm6 final : public QDialog {
    Q_OBJECT

public:
    explicit TForm6(const ui::Pictures& pictures);

    // Ticks the boxes as the options have them; where they are fixed for the computer,
    // the boxes are shown greyed and the dialog says so; a problem (the options cannot be
    // kept) is said under the boxes.
    void ShowOptions(const quiz::Options& options, bool fixed, const QString& problem);

signals:
    // A box was ticked or unticked by the teacher.
    void OptionToggled(quiz::Option option, bool on);
    // "Imprimer la feuille".
    void PrintRequested();
    // "Imprimer les réponses".
    void AnswersRequested();
    // Ctrl+V: the clipboard's text, a class link perhaps.
    void LinkPasted(const QString& text);

private:
    // The buttons under the boxes, and under the note when it has a height.
    void PlaceButtons(int noteHeight);

    std::array<QCheckBox*, quiz::OptionCount> boxes {};
    QLabel* note = nullptr;
    QPushButton* print = nullptr;
    QPushButton* answers = nullptr;
    QPushButton* ok = nullptr;
};
