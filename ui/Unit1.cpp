/*
 * Builds the settings window, keeps its ticks in the settings file and starts a game from them.
 * Each table box, like the sound box, carries a number in its object name, and FindToggle turns
 * that number back into a box for the handlers, for the tab order and for the settings functions,
 * which see the window as a set of toggles. FormShow loads the ticks, while FormClose saves them
 * and then signals the end of the program. The OK button copies the ticks into the shared program
 * state, prepares the question lists and hands over to Form2.
 */
#include "Unit1.h"

#include "Look.h"
#include "Sounds.h"
#include "Unit2.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int SoundToggle = 1;
// With tables 2 to 9 the groups take numbers 2-9, 12-19 and 22-29, so they never overlap and 1
// stays free for "Son".
constexpr int MultToggles = 0; // table n is toggle n
constexpr int AddToggles = 10; // table n is toggle n + 10
constexpr int SubToggles = 20; // table n is toggle n + 20

}

// Runs inside the constructor of Program: its state, sounds and pictures are ready, but Form2 is
// still null, so only the click handlers may use it.
TForm1::TForm1(ui::Program& program)
    : program(program)
{
    setObjectName(QStringLiteral("Form1"));
    ui::SetUpWindow(this, QStringLiteral("Bienvenue dans ce progrmme de reviriro duv izuziz !"));
    // A classic frame adds 8 pixels across and 27 down: outer size 517 x 402.
    resize(509, 375);

    Label1 = ui::MakeLabel(this, "Label1", QStringLiteral("Tables de multiplication"), 40, 56);
    Label2 = ui::MakeLabel(this, "Label2", QStringLiteral("Tables d'addition"), 183, 56);
    Label3 = ui::MakeLabel(this, "Label3", QStringLiteral("Tables de soustraction"), 298, 56);
    Panel1 = MakePanel("Panel1", 48, MultToggles, QStringLiteral("multiplication"));
    Panel2 = MakePanel("Panel2", 176, AddToggles, QStringLiteral("addition"));
    const ui::Pictures& pictures = program.pictures;
    BitBtn1 = ui::MakeOkButton(this, pictures, 392, 312, 75, 25);
    // Enter on a table box or on "Son" starts a game.
    defaultButton = BitBtn1;
    Panel3 = MakePanel("Panel3", 304, SubToggles, QStringLiteral("soustraction"));
    BitBtn2 = ui::MakePictureButton(
        this, "BitBtn2", QStringLiteral("Tout cocher"), pictures.Ok, 48, 200);
    BitBtn3 = ui::MakePictureButton(
        this, "BitBtn3", QStringLiteral("Tout décocher"), pictures.Cancel, 48, 224);
    BitBtn4 = ui::MakePictureButton(
        this, "BitBtn4", QStringLiteral("Tout cocher"), pictures.Ok, 176, 200);
    BitBtn5 = ui::MakePictureButton(
        this, "BitBtn5", QStringLiteral("Tout décocher"), pictures.Cancel, 176, 224);
    BitBtn6 = ui::MakePictureButton(
        this, "BitBtn6", QStringLiteral("Tout cocher"), pictures.Ok, 304, 200);
    BitBtn7 = ui::MakePictureButton(
        this, "BitBtn7", QStringLiteral("Tout décocher"), pictures.Cancel, 304, 224);
    CheckBox1 = new QCheckBox(QStringLiteral("Son"), this);
    // FindToggle(SoundToggle) finds the box by this name; renaming it would make the sound read as
    // off.
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(96, 296, 97, 17);

    // Names for screen readers, where the visible text alone says too little.
    BitBtn1->setAccessibleDescription(QStringLiteral("Commencer une partie de vingt questions"));
    const QString groups[] = { QStringLiteral("multiplication"), QStringLiteral("addition"),
        QStringLiteral("soustraction") };
    QPushButton* const groupButtons[] = { BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn7 };
    // Buttons come in pairs per operation, so i / 2 picks the group: i = 3 is BitBtn5, which gets
    // groups[1], addition.
    for (int i = 0; i < 6; ++i) {
        groupButtons[i]->setAccessibleName(
            groupButtons[i]->text() + QStringLiteral(" : tables ") + ui::OfTables(groups[i / 2]));
    }

    // Tab order: multiplication boxes, addition boxes, OK, subtraction boxes, the six
    // group buttons, "Son".
    QList<QWidget*> order;
    // The boxes are looked up by number, so the three panels must exist by now.
    for (int n = quiz::FirstTable; n <= quiz::LastTable; ++n)
        order << FindToggle(MultToggles + n);
    for (int n = quiz::FirstTable; n <= quiz::LastTable; ++n)
        order << FindToggle(AddToggles + n);
    order << BitBtn1;
    for (int n = quiz::FirstTable; n <= quiz::LastTable; ++n)
        order << FindToggle(SubToggles + n);
    order << BitBtn2 << BitBtn3 << BitBtn4 << BitBtn5 << BitBtn6 << BitBtn7 << CheckBox1;
    // Each call links one widget to the next, so the pairs must be chained from first to last.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TForm1::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TForm1::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TForm1::BitBtn6Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TForm1::BitBtn7Click);

    ui::CentreOnScreen(this);
    // Seeds the generator before any click can shuffle with it.
    FormCreate();
}

// Makes one operation's frame with its eight boxes. Qt's parent links own them: the boxes belong
// to the panel and the panel to the window. The box name adds the table to firstToggle, so table 7
// of the addition group is "CheckBox17".
QFrame* TForm1::MakePanel(const char* name, int left, int firstToggle, const QString& operation)
{
    auto* panel = new QFrame(this);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setAccessibleName(QStringLiteral("Tables ") + ui::OfTables(operation));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(left, 80, 97, 121);
    // Tables 2 to 5 down the left column, 6 to 9 down the right one.
    for (int n = quiz::FirstTable; n <= quiz::LastTable; ++n) {
        auto* box = new QCheckBox(QString::number(n), panel);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(firstToggle + n));
        box->setAccessibleName(
            QStringLiteral("Table %1 de %2").arg(ui::OfTables(operation)).arg(n));
        // Table 7 gives (7 - 2) % 4 = 1, so it sits in the right column at x = 56, y = 40; table 6
        // wraps back to row 0.
        const int row = (n - quiz::FirstTable) % 4;
        box->setGeometry(n < 6 ? 16 : 56, 16 + 24 * row, 33, 17);
    }
    return panel;
}

// Searches the whole tree below the window, since the table boxes are children of the panels and
// not of the window itself. Gives null for a number without a box, which IsTicked reads as
// unticked and SetTicked ignores.
QCheckBox* TForm1::FindToggle(int number) const
{
    const QString name = QStringLiteral("checkbox%1").arg(number);
    const auto boxes = findChildren<QCheckBox*>();
    for (QCheckBox* box : boxes) {
        if (box->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return box;
    }
    return nullptr;
}

bool TForm1::HasToggle(int number) const { return FindToggle(number) != nullptr; }

bool TForm1::IsTicked(int number) const
{
    const QCheckBox* box = FindToggle(number);
    return box && box->isChecked();
}

void TForm1::SetTicked(int number, bool ticked)
{
    if (QCheckBox* box = FindToggle(number))
        box->setChecked(ticked);
}

void TForm1::FormCreate() { program.State.Random.SeedFromClock(); }

void TForm1::FormShow() { settings::LoadSettings(program.State.SettingsDir, *this); }

// However many times the window is closed on the way out (a second signal, say), the
// file is written once.
void TForm1::FormClose()
{
    // Saving comes before the signal, so the file has been dealt with when a receiver starts
    // ending the program.
    LastSave();
    emit ProgramEnded();
}

void TForm1::LastSave()
{
    if (saved)
        return;
    // Set before the write, so a call arriving during the save does not start a second one; a
    // failed write is not tried again either.
    saved = true;
    settings::SaveSettings(program.State.SettingsDir, *this);
}

// Starts a game, or refuses with a message when too few tables are ticked. The sound choice and
// the ticks are stored in the shared state in both cases, but the lists and the windows change
// only once the check has passed.
void TForm1::BitBtn1Click()
{
    ui::ProgramState& state = program.State;
    // Read first, because both the preparation of the sounds and the error sound below depend on
    // it.
    state.Game.SoundOn = IsTicked(SoundToggle);
    if (state.Game.SoundOn)
        program.sounds.Prepare();
    for (int n = quiz::FirstTable; n <= quiz::LastTable; ++n) {
        // The arrays are indexed by the table number itself, without the toggle offset.
        state.Chosen.MultChosen[n] = IsTicked(MultToggles + n);
        state.Chosen.AddChosen[n] = IsTicked(AddToggles + n);
        state.Chosen.SubChosen[n] = IsTicked(SubToggles + n);
    }
    if (!quiz::EnoughTables(state.Chosen)) {
        if (state.Game.SoundOn)
            program.sounds.PlayError();
        ui::ShowMessageBox(
            this, QStringLiteral("Erreur ! tu doit choisir au minimum 3 tables à réviser !"));
        return;
    }
    // The lists are filled, then shuffled in place, before StartGame, so the game begins with its
    // questions already in order.
    quiz::BuildQuestionLists(state.Chosen, Lists);
    quiz::ShuffleLists(Lists, 20, state.Random);
    program.Form2->StartGame();
    hide();
    program.Form2->show();
}

void TForm1::BitBtn2Click() { TickGroup(MultToggles, true); }
void TForm1::BitBtn3Click() { TickGroup(MultToggles, false); }
void TForm1::BitBtn4Click() { TickGroup(AddToggles, true); }
void TForm1::BitBtn5Click() { TickGroup(AddToggles, false); }
void TForm1::BitBtn6Click() { TickGroup(SubToggles, true); }
void TForm1::BitBtn7Click() { TickGroup(SubToggles, false); }

// Ticks or unticks the eight table boxes of one operation; "Son" is never touched.
void TForm1::TickGroup(int firstToggle, bool ticked)
{
    // From AddToggles this covers numbers 12 to 19.
    for (int n = quiz::FirstTable; n <= quiz::LastTable; ++n)
        SetTicked(firstToggle + n, ticked);
}
