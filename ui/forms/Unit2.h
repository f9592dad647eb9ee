// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/Texts.h"
#include "ui/forms/Form.h"

class QLabel;
class QLineEdit;

// The game window: one question in very large type, the answer field beside it,
// the progress and the score. It shows what it is told and says what the pupil did.
class TForm2 final : public ui::Form {
    Q_OBJECT

public:
    TForm2();

    // The question, the progress and the score, on screen and for a screen reader.
    void ShowQuestion(const quiz::QuestionTexts& texts);
    QString AnswerText() const;
    // Empties the answer field and gives it the keyboard focus.
    void ClearAnswer();

signals:
    // Enter has reached the answer field.
    void AnswerEntered();
    void CloseRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow() override;
    void FormClose() override;
    // A press on the window's free area or on the question: back to the answer field.
    void FormMouseDown();
    // True when the key is consumed: discarded by the filter, or Enter.
    bool Edit1KeyPress(QKeyEvent* event);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label4;
    QLineEdit* Edit1;
};
