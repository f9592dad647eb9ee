// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/OptionRules.h"
#include "quiz/Rules.h"
#include "quiz/Texts.h"
#include "ui/forms/Form.h"
#include "ui/forms/Pictures.h"

#include <optional>

class QButtonGroup;
class QLabel;
class QListView;
class QStandardItemModel;

namespace quiz {
class QrCode;
}

namespace ui {
class EndCode;
}

// The end window: the final score, and play again, change the tables or stop.
class TForm3 final : public ui::Form {
    Q_OBJECT

public:
    explicit TForm3(const ui::Pictures& pictures);

    // The selected item, -1 when none is.
    int ItemIndex() const;
    // The final score, written and said when the window is shown.
    void SetFinalScore(const quiz::Text& score);
    // The game's mistakes listed under the choices, or none: without them the window is
    // as designed.
    void SetReview(const std::optional<quiz::Review>& review);
    // The part for the teacher's bilan, right of the choices, or none (nothing: the window
    // is as designed): the pupil's name asked (an empty note), or the note alone that
    // says why there is no code.
    void SetBilan(const std::optional<QString>& note);
    // The game's result drawn, or a note in its place.
    void ShowResultCode(const quiz::QrCode& code);
    void ShowResultNote(const QString& note);

signals:
    void ChoiceMade(quiz::EndChoice choice);
    // OK with no item selected: the program is to say that a choice is needed.
    void ChoiceMissing();
    void CloseRequested();
    // "Montrer mon code", or Enter in the name's field, with the name as typed.
    void CodeRequested(const QString& typedName);

private:
    void FormShow() override;
    void FormClose() override;
    void BitBtn1Click();

    QLabel* Label2;
    QButtonGroup* items;
    quiz::Text finalScore;
    std::optional<quiz::Review> review;
    // Made the first time a game's mistakes are listed.
    QLabel* Label3 = nullptr;
    QListView* ListBox1 = nullptr;
    QStandardItemModel* mistakes = nullptr;
    std::optional<QString> bilan;
    ui::EndCode* code;
};
