#pragma once

#include "Game.h"
#include "Program.h"

#include "Form.h"

class QLabel;
class QLineEdit;

// The game window: one question in very large type, the answer field beside it,
// the progress and the score.
class TForm2 final : public ui::Form, public quiz::GameWindow {
    Q_OBJECT

public:
    explicit TForm2(ui::Program& program);

    void StartGame();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLineEdit* Edit1;

    // What the game asks of the window.
    void SetQuestionText(const std::string& text) override;
    void SetProgressText(const std::string& text) override;
    void SetScoreText(const std::string& text) override;
    std::string AnswerText() const override;
    void ClearAnswer() override;
    void PlayExclamationSound() override;
    void PlayErrorSound() override;
    void ShowRightWindow() override;
    void ShowWrongWindow() override;
    void ShowMessage(const std::string& text) override;
    void ShowError(const std::string& text) override;
    void MoveToEndWindow() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow() override;
    void FormClose() override;
    void FormMouseDown();
    void Label1MouseDown();
    // True when the key is consumed: discarded by the filter, or Enter.
    bool Edit1KeyPress(QKeyEvent* event);

    ui::Program& program;
    quiz::Game game;
};
