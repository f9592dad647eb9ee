// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/Rules.h"
#include "quiz/Texts.h"
#include "ui/forms/Form.h"
#include "ui/forms/Pictures.h"

class QButtonGroup;
class QLabel;

// The end window: the final score, and play again, change the tables or stop.
class TForm3 final : public ui::Form {
    Q_OBJECT

public:
    explicit TForm3(const ui::Pictures& pictures);

    // The selected item, -1 when none is.
    int ItemIndex() const;
    // The final score, written and said when the window is shown.
    void SetFinalScore(const quiz::Text& score);

signals:
    void ChoiceMade(quiz::EndChoice choice);
    // OK with no item selected: the program is to say that a choice is needed.
    void ChoiceMissing();
    void CloseRequested();

private:
    void FormShow() override;
    void FormClose() override;
    void BitBtn1Click();

    QLabel* Label2;
    QButtonGroup* items;
    quiz::Text finalScore;
};
