// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Choice.h"
#include "Form.h"
#include "Pictures.h"
#include "QuestionLists.h"
#include "Random.h"
#include "SettingsFile.h"

#include <array>
#include <filesystem>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

// The settings window: the main window, the choice of tables and sound, the start of a
// game. Its show and close events load and save the settings file.
class TForm1 final : public ui::Form, public settings::Toggles {
    Q_OBJECT

public:
    TForm1(const ui::Pictures& pictures, quiz::ClockSeededRandom& random,
        std::filesystem::path settingsDir);

    // The box of that toggle number, named "CheckBox" + number, or none.
    QCheckBox* FindToggle(int number) const;
    bool HasToggle(int number) const override;
    bool IsTicked(int number) const override;
    void SetTicked(int number, bool ticked) override;

    // Writes the settings file unless it already holds the pupil's choice. It reads no
    // widget, so a process may call it once its windows are gone (the display lost).
    void SaveChoice();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QFrame* Panel1;
    QFrame* Panel2;
    QFrame* Panel3;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;
    QPushButton* BitBtn5;
    QPushButton* BitBtn6;
    QPushButton* BitBtn7;
    QCheckBox* CheckBox1;

signals:
    // OK: a game with these tables, and sound or not.
    void StartRequested(const quiz::ChosenTables& chosen, bool soundOn);
    // The settings are saved and the program is to end.
    void ProgramEnded();

private:
    void FormCreate();
    void FormShow() override;
    void FormClose() override;
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void TickGroup(settings::Operation operation, bool ticked);

    QFrame* MakePanel(const char* name, int left, settings::Operation operation);

    quiz::ClockSeededRandom& random;
    const std::filesystem::path settingsDir;
    // The boxes by toggle number; none for the numbers without a box.
    std::array<QCheckBox*, settings::ToggleCount + 1> boxes {};
    // What the boxes hold, updated by every toggle.
    settings::Choice choice;
    // The file holds `choice`: nothing changed since it was written.
    bool saved = false;
};
