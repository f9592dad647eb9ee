// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/forms/Unit6.h"

#include "quiz/BilanAddress.h"
#include "quiz/BilanTexts.h"
#include "quiz/Captions.h"
#include "ui/Facts.h"
#include "ui/forms/Look.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// One line of help above the group; one row of the group per option; with the teacher's
// bilan, the class page's address under it; a line when the options are fixed or cannot
// be kept; the buttons under all.
constexpr int Width = 360;
constexpr int TextWidth = 328;
constexpr int HelpHeight = 30;
constexpr int GroupTop = 12 + HelpHeight + 6;
constexpr int RowHeight = 26;
constexpr int GroupHeight = 32 + RowHeight * static_cast<int>(quiz::OptionCount);
constexpr int AddressTop = GroupTop + GroupHeight + 8;
constexpr int AddressHeight = 20 + 26 + 4;
constexpr int NoteHeight = 30;
// The answers' button, under the sheet's.
constexpr int AnswersRow = 36;

QLabel* WrappedLabel(QWidget* parent, const char* name, int top, int height)
{
    QLabel* const label = ui::MakeLabel(parent, name, QString(), 16, top);
    label->setWordWrap(true);
    label->setFixedSize(TextWidth, height);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}

TForm6::TForm6(const ui::Pictures& pictures)
{
    setObjectName(QStringLiteral("Form6"));
    ui::SetUpWindow(this, ui::ClassOptionsTitle);
    // A dialog's frame: a title and the close box, no minimise or maximise.
    setWindowFlags(
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    QLabel* const help = WrappedLabel(this, "Label1", 12, HelpHeight);
    help->setText(ui::Q(quiz::ClassOptionsHelp));
    auto* const group = new QGroupBox(ui::Q(quiz::ClassOptionsCaption), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(16, GroupTop, TextWidth, GroupHeight);
    for (std::size_t i = 0; i < quiz::OptionCount; ++i) {
        const quiz::Option option = quiz::AllOptions[i];
        auto* const box = new QCheckBox(ui::Q(quiz::CaptionOf(option)), group);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        box->setGeometry(16, 24 + RowHeight * static_cast<int>(i), 296, 20);
        connect(box, &QCheckBox::toggled, this,
            [this, option](bool on) { emit OptionToggled(option, on); });
        boxes[i] = box;
    }
    addressLabel = ui::MakeLabel(this, "Label3", ui::Q(quiz::BilanAddressCaption), 16, AddressTop);
    address = new QLineEdit(this);
    address->setObjectName(QStringLiteral("Edit1"));
    address->setGeometry(16, AddressTop + 20, TextWidth, 26);
    address->setPlaceholderText(QStringLiteral("https://"));
    // Room for one address too long, so that the teacher is told rather than cut short.
    address->setMaxLength(static_cast<int>(quiz::BilanAddressMaxSize) + 1);
    address->setInputMethodHints(Qt::ImhUrlCharactersOnly | Qt::ImhNoAutoUppercase);
    addressLabel->setBuddy(address);
    connect(address, &QLineEdit::editingFinished, this,
        [this] { emit AddressEntered(address->text()); });
    note = WrappedLabel(this, "Label2", 0, NoteHeight);
    note->hide();
    print = new QPushButton(ui::Q(quiz::PrintSheetCaption), this);
    print->setObjectName(QStringLiteral("Button1"));
    print->setAutoDefault(false);
    connect(print, &QPushButton::clicked, this, &TForm6::PrintRequested);
    answers = new QPushButton(ui::Q(quiz::PrintAnswersCaption), this);
    answers->setObjectName(QStringLiteral("Button2"));
    answers->setAutoDefault(false);
    connect(answers, &QPushButton::clicked, this, &TForm6::AnswersRequested);
    ok = ui::MakeOkButton(this, pictures, 269, 0, 75, 28);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // A class link pasted here, as on the settings window; in the address's field, Ctrl+V
    // pastes into the field.
    auto* const paste = new QShortcut(QKeySequence::Paste, this);
    connect(paste, &QShortcut::activated, this, [this] {
        if (address->hasFocus())
            address->paste();
        else
            emit LinkPasted(QGuiApplication::clipboard()->text());
    });
    setTabOrder(boxes.back(), address);
    Place(false, 0);
}

void TForm6::Place(bool withAddress, int noteHeight)
{
    addressLabel->setVisible(withAddress);
    address->setVisible(withAddress);
    int top = withAddress ? AddressTop + AddressHeight : AddressTop;
    note->move(16, top);
    if (noteHeight > 0)
        top += noteHeight + 2;
    top += 8;
    print->setGeometry(16, top, 180, 28);
    answers->setGeometry(16, top + AnswersRow, 180, 28);
    ok->move(269, top);
    setFixedSize(Width, top + AnswersRow + 44);
}

void TForm6::ShowOptions(const Shown& shown)
{
    for (std::size_t i = 0; i < quiz::OptionCount; ++i) {
        const QSignalBlocker quiet(boxes[i]);
        boxes[i]->setChecked(shown.Options.IsOn(quiz::AllOptions[i]));
        boxes[i]->setEnabled(!shown.Fixed);
    }
    addressRefused = shown.AddressRefused;
    if (!addressRefused)
        address->setText(shown.BilanAddress);
    address->setEnabled(!shown.Fixed);
    const QString said = shown.Fixed ? ui::Q(quiz::OptionsFixedNote) : shown.Problem;
    note->setText(said);
    note->setVisible(!said.isEmpty());
    // Read with the dialog as it opens, and as it appears.
    setAccessibleDescription(said);
    const int height = said.isEmpty() ? 0 : std::max(NoteHeight, note->heightForWidth(TextWidth));
    if (height > 0)
        note->setFixedSize(TextWidth, height);
    Place(shown.Options.IsOn(quiz::Option::TeacherBilan), height);
}

void TForm6::done(int result)
{
    // OK with an address refused stays, the note saying why; Escape and the close box leave.
    if (result == Accepted && addressRefused)
        return;
    QDialog::done(result);
}
