// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/forms/EndCode.h"

#include "quiz/BilanTexts.h"
#include "quiz/QrCode.h"
#include "ui/forms/Look.h"
#include "ui/forms/Spoken.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace ui {

namespace {

    constexpr int Left = 16;
    constexpr int TextWidth = EndCode::Width - 2 * Left;
    constexpr int FieldTop = 56;
    constexpr int FieldHeight = 30;
    constexpr int ButtonWidth = 150;
    constexpr int CodeTop = FieldTop + FieldHeight + 10;
    // The largest end code, version 13 (69 modules a side) and its quiet zone of 4, at 4
    // pixels a module; a smaller one takes the same room with larger modules.
    constexpr int CodeSide = (69 + 8) * 4;
    constexpr int QuietZone = 4;

    // Enter in the field draws the code; it does not work the window's OK.
    class NameField final : public QLineEdit {
    public:
        using QLineEdit::QLineEdit;

    protected:
        void keyPressEvent(QKeyEvent* event) override
        {
            QLineEdit::keyPressEvent(event);
            if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
                event->accept();
        }
    };

    // The code in black on white, each module a square of whole pixels, centred in the
    // room of the largest code.
    QPixmap Drawn(const quiz::QrCode& code)
    {
        const int modules = code.Size() + 2 * QuietZone;
        const int pixels = CodeSide / modules;
        QPixmap pixmap(CodeSide, CodeSide);
        pixmap.fill(Qt::white);
        QPainter painter(&pixmap);
        const int offset = (CodeSide - modules * pixels) / 2 + QuietZone * pixels;
        for (int y = 0; y < code.Size(); ++y) {
            for (int x = 0; x < code.Size(); ++x) {
                if (code.IsDark(x, y))
                    painter.fillRect(
                        offset + x * pixels, offset + y * pixels, pixels, pixels, Qt::black);
            }
        }
        return pixmap;
    }

}

EndCode::EndCode(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Panel1"));
    label = MakeLabel(this, "Label4", Q(quiz::PupilNameCaption), Left, 32);
    label->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 16, true));
    name = new NameField(this);
    name->setObjectName(QStringLiteral("Edit2"));
    name->setGeometry(Left, FieldTop, TextWidth - ButtonWidth - 8, FieldHeight);
    name->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 18));
    // Typed, never suggested: nothing of a name is kept to be offered again.
    name->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhSensitiveData);
    name->setMaxLength(64);
    label->setBuddy(name);
    show = new QPushButton(Q(quiz::ShowCodeCaption), this);
    show->setObjectName(QStringLiteral("Button1"));
    show->setGeometry(Left + TextWidth - ButtonWidth, FieldTop, ButtonWidth, FieldHeight);
    show->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 14, true));
    show->setAutoDefault(false);
    message = MakeLabel(this, "Label5", QString(), Left, CodeTop);
    message->setWordWrap(true);
    message->setFixedSize(TextWidth, 96);
    message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    message->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 16, true));
    picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(Left, CodeTop, CodeSide, CodeSide);
    picture->setFixedSize(CodeSide, CodeSide);
    picture->setAccessibleName(Q(quiz::ResultCodeName));
    MarkAsPicture(picture);
    // Taken by the focus once drawn, so that a screen reader says that it is there.
    picture->setFocusPolicy(Qt::StrongFocus);
    caption
        = MakeLabel(this, "Label6", Q(quiz::ShowToTeacherCaption), Left, CodeTop + CodeSide + 4);
    caption->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 14, true));
    setFixedSize(Width, CodeTop + CodeSide + 24);
    setTabOrder(name, show);

    connect(show, &QPushButton::clicked, this, [this] { emit CodeRequested(name->text()); });
    connect(name, &QLineEdit::returnPressed, this, [this] { emit CodeRequested(name->text()); });
}

void EndCode::Reset(const QString& note)
{
    name->clear();
    const bool asks = note.isEmpty();
    label->setVisible(asks);
    name->setVisible(asks);
    show->setVisible(asks);
    picture->clear();
    picture->hide();
    caption->hide();
    message->setText(note);
    message->setVisible(!asks);
    message->move(Left, asks ? CodeTop : 32);
}

void EndCode::ShowCode(const quiz::QrCode& code)
{
    message->hide();
    picture->setPixmap(Drawn(code));
    picture->show();
    caption->show();
    picture->setFocus();
}

void EndCode::ShowMessage(const QString& text)
{
    picture->clear();
    picture->hide();
    caption->hide();
    message->setText(text);
    message->show();
}

}
