// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/Choice.h"
#include "ui/forms/Form.h"
#include "ui/forms/Pictures.h"

#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

// The settings window: the main window. It shows the choice of tables and sound, and
// reports each change the pupil makes, OK and its own closing.
class TForm1 final : public ui::Form {
    Q_OBJECT

public:
    explicit TForm1(const ui::Pictures& pictures);

    // Ticks the boxes as the choice has them.
    void ShowChoice(const settings::Choice& choice);
    // What the class's options add for the pupil: the sheet's button, and the options on,
    // said with the teacher's button ("" for none); and the line under the rest, which says
    // them with what a class link changed ("" for no line).
    void ShowClassOptions(bool sheetOffered, const QString& note, const QString& line);

signals:
    // The window is shown: the choice is to be loaded.
    void Shown();
    // A box was ticked or unticked, by the pupil or by ShowChoice.
    void Toggled(int number, bool ticked);
    // OK: a game with the ticked tables.
    void StartRequested();
    // The window closed: the program is to save the choice and end.
    void Closed();
    // "Options pour la classe".
    void ClassOptionsRequested();
    // "Imprimer la feuille", where the class offers it.
    void SheetRequested();
    // Ctrl+V: the clipboard's text, a class link or not.
    void LinkPasted(const QString& text);

private:
    void FormShow() override;
    void FormClose() override;
    void BitBtn1Click();
    void TickGroup(settings::Operation operation, bool ticked, QPushButton* button);

    QFrame* MakePanel(const char* name, int left, settings::Operation operation);
    // The box of that toggle number, named "CheckBox" + number, or none.
    QCheckBox* FindToggle(int number) const;

    // The boxes by toggle number; none for the numbers without a box.
    std::array<QCheckBox*, settings::ToggleCount + 1> boxes {};
    QPushButton* classOptions;
    QPushButton* sheet;
    // Under the rest, while any option is on: which ones.
    QLabel* optionsLine;
};
