// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's options in the desktop program: each one on, then off, through the
// windows as a pupil and a teacher meet them; the class link given on the command line
// or pasted; the options kept in options.txt across a restart, the settings file
// untouched by them.
#include "quiz/BilanAddress.h"
#include "quiz/Captions.h"
#include "quiz/OptionRules.h"
#include "settings/ClassLink.h"
#include "settings/OptionsFile.h"
#include "tests/quiz/Chosen.h"
#include "tests/ui/ProgramFixture.h"
#include "ui/forms/Unit4.h"
#include "ui/forms/Unit6.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListView>
#include <QRegularExpression>

namespace {

// The link a teacher copies with tables 6, 7 and 8 and these options.
QString LinkWith(const QString& options)
{
    return "https://numora.fr/classe/#choix=" + Ticked({ 6, 7, 8 }).replace('-', '0')
        + (options.isEmpty() ? QString() : "&options=" + options);
}

QByteArray OptionsFile(const Numora& n)
{
    QFile file(n.SettingsFolder() + '/' + Q(settings::OptionsFileName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

// A game's questions as the game window put them on screen, in order.
QStringList Asked(Numora& n, int right)
{
    QStringList asked;
    for (int k = 1; k <= quiz::QuestionsPerGame; ++k) {
        asked << Child<QLabel>(n.Form2(), "Label1")->text();
        n.Answer(k <= right ? n.RightAnswer() : n.WrongAnswer());
    }
    return asked;
}

QStringList Rows(QListView* list)
{
    QStringList rows;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        rows << list->model()->index(row, 0).data().toString();
    return rows;
}

}

class TestClassOptions : public QObject {
    Q_OBJECT

private slots:
    void init() { QGuiApplication::clipboard()->clear(); }

    // With no option, nothing the options bring is made: the wrong window is its word
    // and OK, the end window keeps its designed size, nothing is read aloud, no sheet is
    // offered, and no file is written beside the settings file.
    void noOptionIsTheDesignedGame()
    {
        Numora n;
        n.StartWithTables678();
        n.PlayToTheEnd(10);
        QVERIFY(!n.program.Form4()->findChild<QLabel*>("Label2"));
        QCOMPARE(n.program.Form4()->accessibleDescription(), "Faux !");
        QVERIFY(!n.Form3()->findChild<QListView*>("ListBox1"));
        QCOMPARE(n.Form3()->size(), QSize(578, 429));
        QVERIFY(n.log.filter("said: ").isEmpty());
        QVERIFY(!Child<QPushButton>(n.Form1(), "Button2")->isVisibleTo(n.Form1()));
        QVERIFY(Child<QPushButton>(n.Form1(), "Button1")->accessibleDescription().isEmpty());
        n.Form1()->close();
        QCOMPARE(QDir(n.SettingsFolder()).entryList(QDir::Files),
            QStringList { Q(settings::SettingsFileName) });
    }

    // "Montrer la bonne réponse": the wrong window also shows the question with its
    // answer, and says it; it keeps its title and OK. Turned off, it is its word again.
    void showAnswerCorrectsTheWrongVerdict()
    {
        Numora restarted(QByteArray("1000"));
        restarted.StartWithTables678();
        const QString question = Child<QLabel>(restarted.Form2(), "Label1")->text();
        const quiz::Fact missed { question.toStdString(), restarted.RightAnswer().toStdString() };
        restarted.Answer(restarted.WrongAnswer());
        QCOMPARE(restarted.log.last(), WrongWindow);
        TForm4* const wrong = restarted.program.Form4();
        const quiz::Text corrected = quiz::CorrectedText(missed);
        QCOMPARE(Child<QLabel>(wrong, "Label2")->text(), Q(corrected.Shown));
        QCOMPARE(Child<QLabel>(wrong, "Label2")->accessibleName(), "Faux ! " + Q(corrected.Spoken));
        QCOMPARE(wrong->accessibleDescription(), "Faux ! " + Q(corrected.Spoken));
        QCOMPARE(wrong->size(), QSize(443, 240));

        wrong->ShowCorrection(std::nullopt);
        QVERIFY(!Child<QLabel>(wrong, "Label2")->isVisibleTo(wrong));
        QCOMPARE(wrong->accessibleDescription(), "Faux !");
    }

    // "Revoir les erreurs": the end window lists the questions missed with their answers,
    // in the order asked, as a list named by its heading; the replay asks them first.
    void reviewListsTheMistakesAndAsksThemFirst()
    {
        Numora restarted(QByteArray("0100"));
        restarted.StartWithTables678();
        const QStringList asked = Asked(restarted, 17);
        auto* const list = Child<QListView>(restarted.Form3(), "ListBox1");
        QCOMPARE(Rows(list).size(), 3);
        for (int i = 0; i < 3; ++i) {
            const QString row = Rows(list)[i];
            QVERIFY2(row.startsWith(asked[17 + i]), qPrintable(row));
            QVERIFY2(quiz::ParseWholeNumber(row.mid(asked[17 + i].size()).toStdString()),
                qPrintable(row));
        }
        QCOMPARE(list->accessibleName(), "Tes 3 erreurs, avec les bonnes réponses :");
        QCOMPARE(Child<QLabel>(restarted.Form3(), "Label3")->text(), list->accessibleName());
        QVERIFY(restarted.Form3()->accessibleDescription().contains(list->accessibleName()));

        restarted.Choose(0);
        QStringList firstAsked;
        for (int k = 1; k <= 3; ++k) {
            firstAsked << Child<QLabel>(restarted.Form2(), "Label1")->text();
            restarted.Answer(restarted.RightAnswer());
        }
        QStringList missed = asked.mid(17);
        missed.sort();
        firstAsked.sort();
        QCOMPARE(firstAsked, missed);
        for (int k = 4; k <= quiz::QuestionsPerGame; ++k)
            restarted.Answer(restarted.RightAnswer());
        QCOMPARE(Child<QLabel>(restarted.Form3(), "Label3")->text(),
            "Aucune erreur dans cette partie !");
        QVERIFY(!list->isVisibleTo(restarted.Form3()));
    }

    // "Lire les questions à voix haute": each question is said as it comes, in the
    // core's words.
    void readAloudSaysEachQuestion()
    {
        Numora restarted(QByteArray("0010"));
        restarted.StartWithTables678();
        const QStringList asked = Asked(restarted, 20);
        const QStringList said = restarted.log.filter("said: ");
        QCOMPARE(said.size(), quiz::QuestionsPerGame);
        for (int i = 0; i < asked.size(); ++i)
            QCOMPARE(said[i],
                "said: Combien font " + Q(quiz::QuestionInWords(asked[i].toStdString())) + " ?");
    }

    // The teacher's dialog shows the options and keeps each change at once; "Feuille à
    // imprimer" offers the pupil the sheet's button, and the options on are said with
    // the teacher's button. The settings file is not touched by any of it.
    void dialogKeepsEachOption()
    {
        Numora n;
        n.Tick({ 6, 7, 8 });
        n.Form1()->close();
        const QByteArray settingsBefore = n.SavedFile();
        TForm6* const dialog = n.program.Form6();
        QCOMPARE(dialog->windowTitle(), Q(ui::ClassOptionsTitle));
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(Child<QCheckBox>(dialog, QString("CheckBox%1").arg(i))->text(),
                Q(quiz::CaptionOf(quiz::AllOptions[static_cast<std::size_t>(i - 1)])));
        Child<QCheckBox>(dialog, "CheckBox4")->click();
        QCOMPARE(OptionsFile(n), QByteArray("00010\r\n"));
        QVERIFY(Child<QPushButton>(n.Form1(), "Button2")->isVisibleTo(n.Form1()));
        QCOMPARE(Child<QPushButton>(n.Form1(), "Button1")->accessibleDescription(),
            "Options de la classe : Feuille à imprimer.");
        // The line under the rest says it too, on screen and as the window appears.
        const QLabel* const line = Child<QLabel>(n.Form1(), "Label4");
        QVERIFY(line->isVisibleTo(n.Form1()));
        QCOMPARE(line->text(), "Options de la classe : Feuille à imprimer.");
        QCOMPARE(n.Form1()->accessibleDescription(), line->text());
        QVERIFY(n.Form1()->rect().contains(line->geometry()));
        Child<QCheckBox>(dialog, "CheckBox1")->click();
        QCOMPARE(OptionsFile(n), QByteArray("10010\r\n"));
        QCOMPARE(n.SavedFile(), settingsBefore);

        // Kept across a restart.
        {
            QStringList log;
            FakeSounds sounds(log);
            FakeSpeech speech(log);
            ui::Program again(n.SettingsFolder().toStdString(), sounds, speech);
            again.Form1()->show();
            QVERIFY(again.ClassOptions() == n.program.ClassOptions());
            QVERIFY(Child<QPushButton>(again.Form1(), "Button2")->isVisibleTo(again.Form1()));
            again.Form1()->close();
        }

        for (const char* box : { "CheckBox1", "CheckBox4" })
            Child<QCheckBox>(n.program.Form6(), box)->click();
        QCOMPARE(OptionsFile(n), QByteArray("<no file>"));
        QVERIFY(!Child<QPushButton>(n.Form1(), "Button2")->isVisibleTo(n.Form1()));
        QCOMPARE(n.SavedFile(), settingsBefore);
        // With none on, the window as designed.
        QVERIFY(!line->isVisibleTo(n.Form1()));
        QCOMPARE(n.Form1()->size(), QSize(509, 375));
        QVERIFY(n.Form1()->accessibleDescription().isEmpty());
    }

    // The dialog takes a class link pasted into it, as the settings window does, and
    // shows its options at once.
    void pasteInTheTeachersDialog()
    {
        Numora n;
        TForm6* const dialog = n.program.Form6();
        QGuiApplication::clipboard()->setText(LinkWith("0100"));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::keySequence(dialog, QKeySequence::Paste);
        QCOMPARE(n.Boxes(), Pattern(ChoiceOf(Ticked({ 6, 7, 8 }))));
        QVERIFY(Child<QCheckBox>(dialog, "CheckBox2")->isChecked());
        QCOMPARE(OptionsFile(n), QByteArray("01000\r\n"));
        dialog->hide();
    }

    // Where the school fixed the computer's options, the dialog shows them greyed, with
    // the line that says so; elsewhere the boxes answer and no line shows. A frame with a
    // title and a close box, no minimise or maximise.
    void teachersDialogStates()
    {
        Numora n;
        TForm6* const dialog = n.program.Form6();
        const auto shot = [dialog](const char* name) {
            const QString folder = qEnvironmentVariable("NUMORA_DIALOG_SHOTS");
            if (!folder.isEmpty())
                dialog->grab().save(folder + '/' + name + ".png");
        };
        TForm6::Shown shown;
        shown.Options.Set(quiz::Option::ShowAnswer, true);
        dialog->ShowOptions(shown);
        const QLabel* const line = Child<QLabel>(dialog, "Label2");
        QVERIFY(!line->isVisibleTo(dialog));
        QVERIFY(Child<QCheckBox>(dialog, "CheckBox2")->isEnabled());
        QVERIFY(Child<QLabel>(dialog, "Label1")->text() == Q(quiz::ClassOptionsHelp));
        shot("dialog-ordinary");
        shown.Fixed = true;
        dialog->ShowOptions(shown);
        QVERIFY(line->isVisibleTo(dialog));
        QCOMPARE(line->text(), Q(quiz::OptionsFixedNote));
        QCOMPARE(dialog->accessibleDescription(), Q(quiz::OptionsFixedNote));
        for (int i = 1; i <= 5; ++i) {
            const QCheckBox* box = Child<QCheckBox>(dialog, QString("CheckBox%1").arg(i));
            QVERIFY(!box->isEnabled());
            QCOMPARE(box->isChecked(), i == 1);
        }
        shot("dialog-fixed");
        shown.Fixed = false;
        shown.Problem = Q(quiz::OptionsNotKeptNote("/media/école/Numora KQ"));
        dialog->ShowOptions(shown);
        QVERIFY(line->isVisibleTo(dialog));
        QVERIFY(Child<QCheckBox>(dialog, "CheckBox2")->isEnabled());
        // The buttons go under the line, inside the window.
        const QPushButton* const answers = Child<QPushButton>(dialog, "Button2");
        QVERIFY(answers->geometry().top() > line->geometry().bottom());
        QVERIFY(dialog->rect().contains(answers->geometry()));
        shot("dialog-not-kept");
        const Qt::WindowFlags flags = dialog->windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint) && !(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
    }

    // Where the questions read aloud would not be heard, the dialog says why as soon as
    // the box is ticked, or as it opens with the box ticked: the speech plugin missing, no
    // speech server, no French voice; nothing where they would be heard.
    void readAloudSaysWhyItIsSilent_data()
    {
        QTest::addColumn<ui::SpeechProblem>("problem");
        QTest::addColumn<QString>("said");
        QTest::newRow("heard") << ui::SpeechProblem::None << QString();
        QTest::newRow("no plugin") << ui::SpeechProblem::NoPlugin << Q(quiz::SpeechNoPluginNote);
        QTest::newRow("no server") << ui::SpeechProblem::NoServer << Q(quiz::SpeechNoServerNote);
        QTest::newRow("no French voice")
            << ui::SpeechProblem::NoFrenchVoice << Q(quiz::SpeechNoFrenchNote);
    }
    void readAloudSaysWhyItIsSilent()
    {
        QFETCH(ui::SpeechProblem, problem);
        QFETCH(QString, said);
        Numora n;
        n.fakeSpeech.problem = problem;
        TForm6* const dialog = n.program.Form6();
        const QLabel* const line = Child<QLabel>(dialog, "Label2");
        Child<QCheckBox>(dialog, "CheckBox3")->click();
        QTRY_COMPARE(line->isVisibleTo(dialog) ? line->text() : QString(), said);
        QCOMPARE(dialog->accessibleDescription(), said);
        // Unticked, the box says nothing more.
        Child<QCheckBox>(dialog, "CheckBox3")->click();
        QVERIFY(!line->isVisibleTo(dialog));
    }

    // Tab goes through the settings window as designed (the multiplication boxes, the
    // addition boxes, OK, the subtraction boxes, the group buttons, "Son"), then to the
    // pupil's sheet where the class offers it, and the class's button last; then round.
    void settingsWindowTabOrder_data()
    {
        QTest::addColumn<QByteArray>("classOptions");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("no option") << QByteArray() << QStringList { "Button1" };
        QTest::newRow("the sheet offered")
            << QByteArray("0001") << QStringList { "Button2", "Button1" };
    }

    void settingsWindowTabOrder()
    {
        QFETCH(QByteArray, classOptions);
        QFETCH(QStringList, after);
        auto n = classOptions.isEmpty() ? std::make_unique<Numora>()
                                        : std::make_unique<Numora>(classOptions);
        n->Form1()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(n->Form1()));
        n->Box(2)->setFocus();
        QStringList expected;
        for (const int first : { 2, 12 }) {
            for (int k = first; k < first + 8; ++k)
                expected << QString("CheckBox%1").arg(k);
        }
        expected << "BitBtn1";
        for (int k = 22; k <= 29; ++k)
            expected << QString("CheckBox%1").arg(k);
        for (int k = 2; k <= 7; ++k)
            expected << QString("BitBtn%1").arg(k);
        expected << "CheckBox1" << after << "CheckBox2";
        QStringList visited { QApplication::focusWidget()->objectName() };
        while (visited.size() < expected.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    // A class link pasted into the settings window ticks its tables and sets its
    // options; a text that is not one changes nothing and says so, and one whose options
    // cannot be read says so too.
    void pastedLinks_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<QString>("said");
        // The settings window's line under the rest: what a link taken changed, then the
        // options on.
        QTest::addColumn<QString>("line");
        const QString linked = Ticked({ 6, 7, 8 });
        const QString before = Ticked({ 2, 3, 4 });
        const QString unreadable = "message: " + Q(quiz::UnreadableLinkMessage());
        const QString taken = "Lien de la classe : Tables de multiplication de 6, 7 et 8.";
        const QString sheetOn = "Options de la classe : Feuille à imprimer.";
        const QString answerAndVoice
            = "Options de la classe : Montrer la bonne réponse, Lire les questions à voix haute.";
        QTest::newRow("a whole address") << LinkWith("1010") << linked << QByteArray("10100\r\n")
                                         << QString() << taken + " " + answerAndVoice;
        QTest::newRow("escaped as in a message")
            << LinkWith("1010").replace("&", "%26") << linked << QByteArray("10100\r\n")
            << QString() << taken + " " + answerAndVoice;
        QTest::newRow("the fragment alone")
            << LinkWith("0100").section('#', 1) << linked << QByteArray("01000\r\n") << QString()
            << taken + " Options de la classe : Revoir les erreurs.";
        QTest::newRow("no option")
            << LinkWith("") << linked << QByteArray("<no file>") << QString() << taken;
        // With the teacher's bilan, the part before "#" is the class page's address, kept
        // as options.txt's second line; a part that is no such address is not taken, and
        // the teacher is told.
        const QString bilanOn = "Options de la classe : Bilan pour l'enseignant.";
        const QString noAddress = "message: " + Q(quiz::BilanAddressMessage());
        QTest::newRow("with the bilan")
            << LinkWith("00001") << linked << QByteArray("00001\r\nhttps://numora.fr/classe/\r\n")
            << QString() << taken + " " + bilanOn;
        QTest::newRow("with the bilan, from a file")
            << "file:///home/prof/numora.html#" + LinkWith("00001").section('#', 1) << linked
            << QByteArray("00001\r\n") << noAddress << taken + " " + bilanOn;
        QTest::newRow("with the bilan, an address of 100,000 characters")
            << "https://ecole.fr/" + QString(100000, 'a') + "#" + LinkWith("00001").section('#', 1)
            << linked << QByteArray("00001\r\n") << noAddress << taken + " " + bilanOn;
        QTest::newRow("a later version's") << LinkWith("0000011") + "&classe=CM1" << linked
                                           << QByteArray("<no file>") << QString() << taken;
        // Its tables, not its options, where those cannot be read: the options file
        // stays as the teacher left it.
        const QString optionsUnread = "message: " + Q(quiz::UnreadableLinkOptionsMessage());
        QTest::newRow("options of letters") << LinkWith("abc") << linked << QByteArray("0001\r\n")
                                            << optionsUnread << taken + " " + sheetOn;
        QTest::newRow("an empty options part")
            << LinkWith("") + "&options=" << linked << QByteArray("0001\r\n") << optionsUnread
            << taken + " " + sheetOn;
        QTest::newRow("cut short")
            << LinkWith("").left(40) << before << QByteArray("0001\r\n") << unreadable << sheetOn;
        QTest::newRow("some text")
            << "Bonjour" << before << QByteArray("0001\r\n") << unreadable << sheetOn;
        QTest::newRow("nothing") << "" << before << QByteArray("0001\r\n") << unreadable << sheetOn;
    }

    void pastedLinks()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, boxes);
        QFETCH(QByteArray, options);
        QFETCH(QString, said);
        QFETCH(QString, line);
        Numora restarted(QByteArray("0001"));
        restarted.Tick({ 2, 3, 4 });
        QGuiApplication::clipboard()->setText(pasted);
        const qsizetype logged = restarted.log.size();
        restarted.Form1()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(restarted.Form1()));
        QTest::keySequence(restarted.Form1(), QKeySequence::Paste);
        QCOMPARE(restarted.Boxes(), Pattern(ChoiceOf(boxes)));
        QCOMPARE(OptionsFile(restarted), options);
        QCOMPARE(restarted.log.mid(logged), said.isEmpty() ? QStringList {} : QStringList { said });
        // The settings window says what a link taken changed, in its line under the rest.
        const QLabel* const shown = Child<QLabel>(restarted.Form1(), "Label4");
        QCOMPARE(shown->isVisibleTo(restarted.Form1()) ? shown->text() : QString(), line);
        QVERIFY(restarted.Form1()->rect().contains(shown->geometry()));
        // Kept as a choice made by hand is kept.
        restarted.Form1()->close();
        QCOMPARE(restarted.SavedFile(), Lines(boxes));
    }

    // A link given on the command line is taken over the stored choice when the
    // settings window first shows, and only then.
    void linkAtStart()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(Q(settings::SettingsFolderName));
        QDir().mkdir(folder);
        QStringList log;
        FakeSounds sounds(log);
        FakeSpeech speech(log);
        ui::Program program(folder.toStdString(), sounds, speech);
        program.OpenAtStart(LinkWith("0011"));
        program.Form1()->show();
        QVERIFY(Child<QCheckBox>(program.Form1(), "CheckBox7")->isChecked());
        QVERIFY(program.ClassOptions().IsOn(quiz::Option::ReadAloud));
        Child<QCheckBox>(program.Form1(), "CheckBox7")->setChecked(false);
        program.Form1()->hide();
        program.Form1()->close();
        program.Form1()->show();
        QVERIFY(!Child<QCheckBox>(program.Form1(), "CheckBox7")->isChecked());
    }

    // A link on the command line whose address part is 100,000 characters long: its
    // tables and options are taken, its address is not, and the teacher is told.
    void longAddressAtStart()
    {
        Numora n(QByteArray("00001\r\nhttps://ecole.fr/numora/"));
        n.Form1()->close();
        ui::Program program(n.SettingsFolder().toStdString(), n.fakeSounds, n.fakeSpeech);
        program.OpenAtStart(
            "https://ecole.fr/" + QString(100000, 'a') + "#" + LinkWith("00011").section('#', 1));
        program.Form1()->show();
        QVERIFY(program.ClassOptions().IsOn(quiz::Option::PrintSheet));
        QCOMPARE(n.log, QStringList { "message: " + Q(quiz::BilanAddressMessage()) });
        QCOMPARE(OptionsFile(n), QByteArray("00011\r\nhttps://ecole.fr/numora/\r\n"));
        program.Form1()->close();
    }
};

QTEST_MAIN(TestClassOptions)
#include "tst_classoptions.moc"
