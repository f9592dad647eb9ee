// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/forms/Unit6.h"

#include "quiz/Captions.h"
#include "ui/Facts.h"
#include "ui/forms/Look.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// One line of help above the group; one row of the group per option the desktop has;
// a line under it when the options are fixed or cannot be kept; the buttons under all.
constexpr int Width = 360;
constexpr int TextWidth = 328;
constexpr int HelpHeight = 30;
constexpr int GroupTop = 12 + HelpHeight + 6;
constexpr int RowHeight = 26;
constexpr int GroupHeight = 32 + RowHeight * static_cast<int>(quiz::DesktopOptionCount);
constexpr int NoteTop = GroupTop + GroupHeight + 8;
constexpr int NoteHeight = 30;
// The answers' button, under the sheet's.
constexpr int AnswersRow = 36;

int ButtonsTop(int noteHeight)
{
    return noteHeight > 0 ? NoteTop + noteHeight + 10 : GroupTop + GroupHeight + 16;
}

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
    int row = 0;
    for (std::size_t i = 0; i < quiz::OptionCount; ++i) {
        const quiz::Option option = quiz::AllOptions[i];
        if (!quiz::OnDesktop(option))
            continue;
        auto* const box = new QCheckBox(ui::Q(quiz::OptionCaptions[i]), group);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        box->setGeometry(16, 24 + RowHeight * row++, 296, 20);
        connect(box, &QCheckBox::toggled, this,
            [this, option](bool on) { emit OptionToggled(option, on); });
        boxes[i] = box;
    }
    note = WrappedLabel(this, "Label2", NoteTop, NoteHeight);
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
    // A class link pasted here, as on the settings window.
    connect(new QShortcut(QKeySequence::Paste, this), &QShortcut::activated, this,
        [this] { emit LinkPasted(QGuiApplication::clipboard()->text()); });
    PlaceButtons(0);
}

void TForm6::PlaceButtons(int noteHeight)
{
    const int top = ButtonsTop(noteHeight);
    print->setGeometry(16, top, 180, 28);
    answers->setGeometry(16, top + AnswersRow, 180, 28);
    ok->move(269, top);
    setFixedSize(Width, top + AnswersRow + 44);
}

void TForm6::ShowOptions(const quiz::Options& options, bool fixed, const QString& problem)
{
    for (std::size_t i = 0; i < quiz::OptionCount; ++i) {
        if (!boxes[i])
            continue;
        const QSignalBlocker quiet(boxes[i]);
        boxes[i]->setChecked(options.IsOn(quiz::AllOptions[i]));
        boxes[i]->setEnabled(!fixed);
    }
    const QString said = fixed ? ui::Q(quiz::OptionsFixedNote) : problem;
    note->setText(said);
    note->setVisible(!said.isEmpty());
    // Read with the dialog as it opens, and as it appears.
    setAccessibleDescription(said);
    const int height = said.isEmpty() ? 0 : std::max(NoteHeight, note->heightForWidth(TextWidth));
    if (height > 0)
        note->setFixedSize(TextWidth, height);
    PlaceButtons(height);
}
