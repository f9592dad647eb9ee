#pragma once

#include "Program.h"
#include "QuestionLists.h"
#include "SettingsFile.h"

#include "Form.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

// The settings window: the main window, the choice of tables and sound, the start of a game.
class TForm1 final : public ui::Form, public settings::Toggles {
    Q_OBJECT

public:
    explicit TForm1(ui::Program& program);

    // Toggles by number: the box named "checkbox" + number, matched without regard to case.
    QCheckBox* FindToggle(int number) const;
    bool HasToggle(int number) const override;
    bool IsTicked(int number) const override;
    void SetTicked(int number, bool ticked) override;

    // The question list (Memo1) and the answer list (Memo2) of the last start.
    quiz::QuestionLists Lists;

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

    // Writes the settings file unless this run has written it already: for a process
    // that ends without its windows, once the display is lost.
    void LastSave();

signals:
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
    void TickGroup(int firstToggle, bool ticked);

    QFrame* MakePanel(const char* name, int left, int firstToggle, const QString& operation);

    ui::Program& program;
    bool saved = false;
};
