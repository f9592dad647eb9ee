// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/forms/Unit2.h"

#include "quiz/Captions.h"
#include "ui/Facts.h"

#include "quiz/Game.h"
#include "ui/forms/Look.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

namespace {

// The question ends 4 pixels left of the answer field, so the two read as one line.
constexpr int QuestionRightEdge = 420;

// Whatever the route into the answer field (typed, pasted, dropped, an input method),
// it only ever holds characters that the key filter lets through.
class AnswerCharacters final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        for (const QChar c : std::as_const(input)) {
            const char16_t code = c.unicode();
            if (code < u' ' || code >= 128 || quiz::AcceptAnswerKey(static_cast<char>(code)) == 0)
                return Invalid;
        }
        return Acceptable;
    }
};

}

TForm2::TForm2()
{
    setObjectName(QStringLiteral("Form2"));
    ui::SetUpWindow(this, ui::GameTitle);
    setFixedSize(688, 446);

    const QFont question = ui::PixelFont(QStringLiteral("Courier New"), 96, true);
    Label1 = ui::MakeLabel(this, "Label1", QStringLiteral("10x10="), 72, 152);
    Label1->setFont(question);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->installEventFilter(this);
    Label2 = ui::MakeLabel(this, "Label2", QStringLiteral("Label2"), 80, 32);
    Label2->setFont(ui::PixelFont(QStringLiteral("MS Sans Serif"), 24, true, true));
    QLabel* const hint = ui::MakeLabel(this, "Label3", ui::Q(quiz::PressEnterCaption), 136, 344);
    hint->setFont(ui::PixelFont(QStringLiteral("MS Sans Serif"), 32));
    Label4 = ui::MakeLabel(this, "Label4", QStringLiteral("Label4"), 432, 32);
    Label4->setFont(ui::PixelFont(QStringLiteral("MS Sans Serif"), 32, false, true));

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(424, 150, 185, 118);
    Edit1->setFont(question);
    Edit1->setFrame(false);
    Edit1->setMaxLength(3);
    Edit1->setValidator(new AnswerCharacters(Edit1));
    Edit1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // No input method composes into the field: typed keys reach it one by one, through
    // the key filter.
    Edit1->setAttribute(Qt::WA_InputMethodEnabled, false);
    QPalette palette = Edit1->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    Edit1->setPalette(palette);
    Edit1->installEventFilter(this);
}

void TForm2::ShowQuestion(const quiz::QuestionTexts& texts)
{
    const auto set = [](QLabel* label, const quiz::Text& text) {
        label->setText(QString::fromStdString(text.Shown));
        label->adjustSize();
        label->setAccessibleName(QString::fromStdString(text.Spoken));
    };
    set(Label1, texts.Question);
    Label1->move(QuestionRightEdge - Label1->width(), Label1->y());
    set(Label2, texts.Progress);
    set(Label4, texts.Score);
    Edit1->setAccessibleName(QString::fromStdString(texts.AnswerName));
}

QString TForm2::AnswerText() const { return Edit1->text(); }

void TForm2::ClearAnswer()
{
    // setText, not clear(): clear() is an edit that stays in the undo history, which
    // would grow with every question of every game.
    Edit1->setText(QString());
    Edit1->setFocus();
}

// The question is on screen already: the session put it there before the window showed.
void TForm2::FormShow() { }

void TForm2::FormClose() { emit CloseRequested(); }

void TForm2::FormMouseDown() { Edit1->setFocus(); }

bool TForm2::Edit1KeyPress(QKeyEvent* event)
{
    const QString text = event->text();
    // Keys that type nothing (arrows, Home, Delete) move or erase as usual.
    if (text.isEmpty() || event->key() == Qt::Key_Delete)
        return false;
    const QChar typed = text.front();
    const char key
        = text.size() == 1 && typed.unicode() < 128 ? static_cast<char>(typed.unicode()) : '\0';
    const char accepted = quiz::AcceptAnswerKey(key);
    if (accepted == quiz::KeyEnter) {
        emit AnswerEntered();
        return true;
    }
    return accepted == '\0';
}

// Only a press on the window's free area lands here: the progress, hint and score
// labels pass their presses on, so they are told apart by the child under the mouse.
void TForm2::mousePressEvent(QMouseEvent* event)
{
    if (!childAt(event->position().toPoint()))
        FormMouseDown();
    QWidget::mousePressEvent(event);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit1 && event->type() == QEvent::KeyPress)
        return Edit1KeyPress(static_cast<QKeyEvent*>(event));
    if (watched == Label1 && event->type() == QEvent::MouseButtonPress)
        FormMouseDown();
    return Form::eventFilter(watched, event);
}
