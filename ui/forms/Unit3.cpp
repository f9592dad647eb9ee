// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/forms/Unit3.h"

#include "quiz/Captions.h"
#include "ui/Facts.h"
#include "ui/forms/EndCode.h"
#include "ui/forms/Look.h"
#include "ui/forms/Pictures.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>

namespace {

// The client area as designed; with a list of mistakes, it grows by the list's height.
constexpr QSize DesignedClient { 578, 429 };
constexpr int ReviewHeight = 200;

// A row of the choice answers a click anywhere on it, not only on its circle and words.
class RadioRow final : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    // The stock hit area covers only the indicator and caption; taking the whole rectangle makes
    // the blank space after a short caption select the row too.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// The mistakes in rows, as a line of text is read; Down and Up still go to the next and
// the previous one, as in any list, for a pupil who hears them.
class MistakesList final : public QListView {
public:
    using QListView::QListView;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        const QModelIndex current = currentIndex();
        if (!current.isValid() || (action != MoveDown && action != MoveUp))
            return QListView::moveCursor(action, modifiers);
        const int row = current.row() + (action == MoveDown ? 1 : -1);
        return row >= 0 && row < model()->rowCount() ? model()->index(row, 0) : current;
    }
};

}

TForm3::TForm3(const ui::Pictures& pictures)
{
    setObjectName(QStringLiteral("Form3"));
    ui::SetUpWindow(this, ui::EndTitle);
    // A classic frame adds 8 pixels across and 27 down: outer size 586 x 456.
    resize(DesignedClient);

    QLabel* const end = ui::MakeLabel(this, "Label1", ui::Q(quiz::EndCaption), 192, 32);
    end->setFont(ui::PixelFont(QStringLiteral("Times New Roman"), 96, false, true));
    Label2 = ui::MakeLabel(this, "Label2", QStringLiteral("Score Final : 20/20"), 48, 168);
    Label2->setFont(ui::PixelFont(QStringLiteral("Times New Roman"), 64));

    auto* const group = new QGroupBox(ui::Q(quiz::EndQuestionCaption), this);
    group->setObjectName(QStringLiteral("RadioGroup1"));
    group->setGeometry(80, 280, 273, 121);
    items = new QButtonGroup(this);
    const auto& texts = quiz::EndChoiceCaptions;
    for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
        auto* item = new RadioRow(ui::Q(texts[static_cast<std::size_t>(i)]), group);
        item->setObjectName(QStringLiteral("RadioItem%1").arg(i));
        item->setGeometry(8, 24 + 30 * i, 257, 17);
        item->setAccessibleDescription(
            QString::fromStdString(quiz::ChoicePlace(i, static_cast<int>(texts.size()))));
        items->addButton(item, i);
    }
    items->button(0)->setChecked(true);

    QPushButton* const ok = ui::MakeOkButton(this, pictures, 432, 344, 129, 57);
    ok->setFont(ui::PixelFont(QStringLiteral("MS Sans Serif"), 32, true, true));
    // Enter on the choices acts as OK.
    defaultButton = ok;
    setTabOrder(items->button(0), ok);

    connect(ok, &QPushButton::clicked, this, &TForm3::BitBtn1Click);

    // Right of the designed window, shown with the teacher's bilan only.
    code = new ui::EndCode(this);
    code->move(DesignedClient.width(), 0);
    code->hide();
    connect(code, &ui::EndCode::CodeRequested, this, &TForm3::CodeRequested);
}

int TForm3::ItemIndex() const { return items->checkedId(); }

// Only stored here; FormShow writes it to the label, so set the score before showing the window.
void TForm3::SetFinalScore(const quiz::Text& score) { finalScore = score; }

void TForm3::SetReview(const std::optional<quiz::Review>& shown) { review = shown; }

void TForm3::SetBilan(const std::optional<QString>& note) { bilan = note; }

void TForm3::ShowResultCode(const quiz::QrCode& drawn) { code->ShowCode(drawn); }

void TForm3::ShowResultNote(const QString& note) { code->ShowMessage(note); }

void TForm3::FormShow()
{
    Label2->setText(QString::fromStdString(finalScore.Shown));
    Label2->adjustSize();
    const QString spoken = QString::fromStdString(finalScore.Spoken);
    Label2->setAccessibleName(spoken);
    setAccessibleDescription(
        review ? spoken + QStringLiteral(". ") + QString::fromStdString(review->Spoken) : spoken);
    if (review && !ListBox1) {
        Label3 = ui::MakeLabel(this, "Label3", QString(), 48, DesignedClient.height());
        Label3->setFont(ui::PixelFont(QStringLiteral("MS Sans Serif"), 16, true));
        ListBox1 = new MistakesList(this);
        ListBox1->setObjectName(QStringLiteral("ListBox1"));
        ListBox1->setGeometry(48, DesignedClient.height() + 28, 486, ReviewHeight - 44);
        ListBox1->setFont(ui::PixelFont(QStringLiteral("Courier New"), 24, true));
        ListBox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // In rows, read as a line of text is, so that a whole game's mistakes show at
        // once, in the order they were asked.
        ListBox1->setFlow(QListView::LeftToRight);
        ListBox1->setWrapping(true);
        ListBox1->setResizeMode(QListView::Adjust);
        ListBox1->setSpacing(2);
        mistakes = new QStandardItemModel(ListBox1);
        ListBox1->setModel(mistakes);
        // Under the choices, it comes after their OK, before the part on the right.
        setTabOrder(defaultButton, ListBox1);
    }
    if (ListBox1) {
        Label3->setVisible(review.has_value());
        ListBox1->setVisible(review.has_value());
        mistakes->clear();
    }
    code->setVisible(bilan.has_value());
    code->Reset(bilan.value_or(QString()));
    resize(DesignedClient + QSize(bilan ? ui::EndCode::Width : 0, review ? ReviewHeight : 0));
    if (review) {
        const QString heading = QString::fromStdString(review->Heading);
        Label3->setText(heading);
        Label3->adjustSize();
        ListBox1->setAccessibleName(heading);
        for (const quiz::Text& corrected : review->Corrected) {
            auto* const item = new QStandardItem(QString::fromStdString(corrected.Shown));
            item->setData(QString::fromStdString(corrected.Spoken), Qt::AccessibleTextRole);
            mistakes->appendRow(item);
        }
        // A game without a mistake has no list to go through.
        ListBox1->setVisible(!review->Corrected.empty());
    }
    if (QAbstractButton* selected = items->checkedButton())
        selected->setFocus();
}

void TForm3::FormClose() { emit CloseRequested(); }

void TForm3::BitBtn1Click()
{
    // With no item checked the id is -1, which must not be cast to an EndChoice.
    if (ItemIndex() < 0)
        emit ChoiceMissing();
    else
        emit ChoiceMade(static_cast<quiz::EndChoice>(ItemIndex()));
}
