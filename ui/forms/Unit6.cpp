// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/forms/Unit6.h"

#include "quiz/Captions.h"
#include "ui/Facts.h"
#include "ui/forms/Look.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// One row of the group per option the desktop has, and the buttons under it.
constexpr int RowHeight = 26;
constexpr int GroupHeight = 32 + RowHeight * static_cast<int>(quiz::DesktopOptionCount);
constexpr int ButtonsTop = 12 + GroupHeight + 16;
// The answers' button, under the sheet's.
constexpr int AnswersRow = 36;

}

TForm6::TForm6(const ui::Pictures& pictures)
{
    setObjectName(QStringLiteral("Form6"));
    ui::SetUpWindow(this, ui::ClassOptionsTitle);
    setModal(true);
    setFixedSize(360, ButtonsTop + AnswersRow + 44);

    auto* const group = new QGroupBox(ui::Q(quiz::ClassOptionsCaption), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(16, 12, 328, GroupHeight);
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
    auto* const print = new QPushButton(ui::Q(quiz::PrintSheetCaption), this);
    print->setObjectName(QStringLiteral("Button1"));
    print->setGeometry(16, ButtonsTop, 180, 28);
    print->setAutoDefault(false);
    connect(print, &QPushButton::clicked, this, &TForm6::PrintRequested);
    auto* const answers = new QPushButton(ui::Q(quiz::PrintAnswersCaption), this);
    answers->setObjectName(QStringLiteral("Button2"));
    answers->setGeometry(16, ButtonsTop + AnswersRow, 180, 28);
    answers->setAutoDefault(false);
    connect(answers, &QPushButton::clicked, this, &TForm6::AnswersRequested);
    QPushButton* const ok = ui::MakeOkButton(this, pictures, 269, ButtonsTop, 75, 28);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TForm6::ShowOptions(const quiz::Options& options)
{
    for (std::size_t i = 0; i < quiz::OptionCount; ++i) {
        if (!boxes[i])
            continue;
        const QSignalBlocker quiet(boxes[i]);
        boxes[i]->setChecked(options.IsOn(quiz::AllOptions[i]));
    }
}
