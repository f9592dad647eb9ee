// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/forms/Unit1.h"

#include "quiz/Captions.h"
#include "ui/Facts.h"

#include "quiz/QuestionLists.h"
#include "quiz/Texts.h"
#include "ui/forms/Look.h"
#include "ui/forms/Pictures.h"
#include "ui/forms/Spoken.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>

using settings::Operation;
using settings::TableToggle;

// The boxes are numbered over the tables that the game knows: from table 2 of the
// multiplication, after "Son", to table 9 of the subtraction, the last box.
static_assert(TableToggle(Operation::Multiplication, quiz::FirstTable) > settings::SoundToggle);
static_assert(TableToggle(Operation::Subtraction, quiz::LastTable) == settings::ToggleCount);

namespace {

// The window's client area as designed, and the options' line under it.
constexpr int DesignedWidth = 509;
constexpr int DesignedHeight = 375;
constexpr int OptionsLineHeight = 38;
constexpr int LineWidth = 477;
constexpr int LineGap = 6;

}

TForm1::TForm1(const ui::Pictures& pictures)
{
    setObjectName(QStringLiteral("Form1"));
    ui::SetUpWindow(this, ui::SettingsTitle);
    // A classic frame adds 8 pixels across and 27 down: outer size 517 x 402.
    resize(DesignedWidth, DesignedHeight);

    ui::MakeLabel(this, "Label1", ui::Q(quiz::GroupName(quiz::Operation::Multiplication)), 40, 56);
    ui::MakeLabel(this, "Label2", ui::Q(quiz::GroupName(quiz::Operation::Addition)), 183, 56);
    ui::MakeLabel(this, "Label3", ui::Q(quiz::GroupName(quiz::Operation::Subtraction)), 298, 56);
    QFrame* const multiplication = MakePanel("Panel1", 48, Operation::Multiplication);
    QFrame* const addition = MakePanel("Panel2", 176, Operation::Addition);
    QPushButton* const ok = ui::MakeOkButton(this, pictures, 392, 312, 75, 25);
    // Enter on a table box or on "Son" starts a game.
    defaultButton = ok;
    QFrame* const subtraction = MakePanel("Panel3", 304, Operation::Subtraction);
    // Under each panel, "Tout cocher" then "Tout décocher": BitBtn2 and BitBtn3 for the
    // multiplication, 4 and 5 for the addition, 6 and 7 for the subtraction. Their names
    // for screen readers say which tables.
    QList<QWidget*> groupButtons;
    for (const Operation operation : quiz::Operations) {
        for (const bool ticks : { true, false }) {
            const QString name
                = QStringLiteral("BitBtn%1").arg(settings::GroupButton(operation, ticks));
            QPushButton* button = ui::MakePictureButton(this, qPrintable(name),
                ui::Q(ticks ? quiz::TickAllCaption : quiz::UntickAllCaption),
                ticks ? pictures.Ok : pictures.Cancel, 48 + 128 * static_cast<int>(operation),
                ticks ? 200 : 224);
            button->setAccessibleName(ui::Q(quiz::GroupButtonName(operation, ticks)));
            connect(button, &QPushButton::clicked, this,
                [this, operation, ticks, button] { TickGroup(operation, ticks, button); });
            groupButtons << button;
        }
    }
    // The group buttons overlap the panels' bottom line: the panels stay on top, so that
    // their raised edge shows on all four sides.
    for (QFrame* panel : { multiplication, addition, subtraction })
        panel->raise();
    auto* const sound = new QCheckBox(ui::Q(quiz::SoundCaption), this);
    sound->setObjectName(QStringLiteral("CheckBox1"));
    sound->setGeometry(96, 296, 97, 17);
    boxes[settings::SoundToggle] = sound;
    for (int k = 1; k <= settings::ToggleCount; ++k) {
        if (QCheckBox* box = boxes[k]) {
            connect(box, &QCheckBox::toggled, this,
                [this, k](bool ticked) { emit Toggled(k, ticked); });
        }
    }

    // What OK does, for screen readers: the visible text alone says too little.
    ok->setAccessibleDescription(ui::Q(quiz::StartButtonHelp()));

    // Below the rest, for the teacher: the class's options; beside it, the sheet to print
    // when the class offers it.
    classOptions = new QPushButton(ui::Q(quiz::ClassOptionsCaption), this);
    classOptions->setObjectName(QStringLiteral("Button1"));
    classOptions->setGeometry(304, 344, 163, 25);
    connect(classOptions, &QPushButton::clicked, this, &TForm1::ClassOptionsRequested);
    sheet = new QPushButton(ui::Q(quiz::PrintSheetCaption), this);
    sheet->setObjectName(QStringLiteral("Button2"));
    sheet->setGeometry(136, 344, 161, 25);
    sheet->hide();
    connect(sheet, &QPushButton::clicked, this, &TForm1::SheetRequested);
    optionsLine = ui::MakeLabel(this, "Label4", QString(), 16, DesignedHeight + 2);
    optionsLine->setWordWrap(true);
    optionsLine->setFixedSize(LineWidth, OptionsLineHeight - LineGap);
    optionsLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    optionsLine->hide();
    // A class link pasted anywhere in the window.
    connect(new QShortcut(QKeySequence::Paste, this), &QShortcut::activated, this,
        [this] { emit LinkPasted(QGuiApplication::clipboard()->text()); });

    // Tab order: multiplication boxes, addition boxes, OK, subtraction boxes, the six
    // group buttons, "Son"; then the sheet and the class's options.
    QList<QWidget*> order;
    for (int n = quiz::FirstTable; n <= quiz::LastTable; ++n)
        order << FindToggle(TableToggle(Operation::Multiplication, n));
    for (int n = quiz::FirstTable; n <= quiz::LastTable; ++n)
        order << FindToggle(TableToggle(Operation::Addition, n));
    order << ok;
    for (int n = quiz::FirstTable; n <= quiz::LastTable; ++n)
        order << FindToggle(TableToggle(Operation::Subtraction, n));
    order << groupButtons << sound << sheet << classOptions;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(ok, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
}

QFrame* TForm1::MakePanel(const char* name, int left, Operation operation)
{
    auto* panel = new QFrame(this);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setAccessibleName(ui::Q(quiz::GroupName(operation)));
    ui::MarkAsGroup(panel);
    // Raised on its four sides, as a classic panel: light above and left, shadow below
    // and right, two lines each so that the light side shows on the button face.
    panel->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    panel->setGeometry(left, 80, 97, 121);
    // Tables 2 to 5 down the left column, 6 to 9 down the right one.
    for (int n = quiz::FirstTable; n <= quiz::LastTable; ++n) {
        auto* box = new QCheckBox(QString::number(n), panel);
        const int toggle = TableToggle(operation, n);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(toggle));
        boxes[toggle] = box;
        box->setAccessibleName(ui::Q(quiz::TableBoxName(operation, n)));
        const int row = (n - quiz::FirstTable) % 4;
        box->setGeometry(n < 6 ? 16 : 56, 16 + 24 * row, 33, 17);
    }
    return panel;
}

QCheckBox* TForm1::FindToggle(int number) const
{
    return number >= 0 && number <= settings::ToggleCount ? boxes[number] : nullptr;
}

void TForm1::ShowChoice(const settings::Choice& choice)
{
    for (int k = 1; k <= settings::ToggleCount; ++k) {
        if (QCheckBox* box = FindToggle(k))
            box->setChecked(choice.IsTicked(k));
    }
}

void TForm1::ShowClassOptions(bool sheetOffered, const QString& note, const QString& line)
{
    sheet->setVisible(sheetOffered);
    classOptions->setAccessibleDescription(note);
    classOptions->setToolTip(note);
    // The window as designed while no option is on and no link was given; otherwise a
    // line under the rest says which, on screen, and to a screen reader as the window
    // appears where it says a window's description (Orca 43; Orca 48 says it with the
    // teacher's button).
    optionsLine->setText(line);
    optionsLine->setVisible(!line.isEmpty());
    setAccessibleDescription(line);
    const int height = line.isEmpty()
        ? 0
        : std::max(OptionsLineHeight, optionsLine->heightForWidth(LineWidth) + LineGap);
    if (height > 0)
        optionsLine->setFixedSize(LineWidth, height - LineGap);
    resize(DesignedWidth, DesignedHeight + height);
}

void TForm1::FormShow() { emit Shown(); }

void TForm1::FormClose() { emit Closed(); }

void TForm1::BitBtn1Click() { emit StartRequested(); }

// Ticks or unticks the eight table boxes of one operation; "Son" is never touched. The
// button pressed then tells assistive technology what it did.
void TForm1::TickGroup(Operation operation, bool ticked, QPushButton* button)
{
    for (int n = quiz::FirstTable; n <= quiz::LastTable; ++n)
        FindToggle(TableToggle(operation, n))->setChecked(ticked);
    button->setAccessibleDescription(ui::Q(quiz::GroupButtonDone(operation, ticked)));
}
