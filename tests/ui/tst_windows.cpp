// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/ProgramFixture.h"
#include "ui/desktop/French.h"
#include "ui/forms/Unit4.h"
#include "ui/forms/Unit5.h"

#include <QAction>
#include <QButtonGroup>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMimeData>

// Drives the program through its windows with key, mouse, clipboard and drop events, and checks
// what a pupil would see. A game runs from the boxes of the settings window to the question lists,
// the game window and its verdicts, then the end window, which replays, goes back to the settings
// or ends the program. Nearly every slot builds its own Numora, so no ticks or scores pass from
// one to the next. Its log gathers sounds and messages in order and keeps growing, so a slot that
// checks step by step clears it in between.
class TestWindows : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this slot before the others and runs none of them if it fails, so the context
    // menu is not compared with French words when the catalogue is absent.
    void initTestCase() { QVERIFY2(ui::SpeakFrench(), "Qt's French catalogue is missing"); }

    // Qt's own texts speak French too: the answer field's context menu.
    void contextMenuIsFrench()
    {
        Numora n;
        n.StartWithTables678();
        // createStandardContextMenu hands the menu over to the caller, so the pointer must own it.
        const std::unique_ptr<QMenu> menu(
            Child<QLineEdit>(n.Form2(), "Edit1")->createStandardContextMenu());
        QStringList entries;
        for (const QAction* action : menu->actions()) {
            // An action's text may carry a mnemonic mark and, after a tab, its shortcut:
            // "&Annuler\tCtrl+Z" is compared as "Annuler".
            if (!action->isSeparator())
                entries << action->text().remove('&').section('\t', 0, 0);
        }
        QCOMPARE(entries,
            QStringList({ "Annuler", "Rétablir", "Couper", "Copier", "Coller", "Supprimer",
                "Tout sélectionner" }));
    }

    // Plays one whole game with the sound on, checking the windows, the log, the standing and the
    // final score on the way.
    void roadOfOneGame()
    {
        Numora n;
        n.Tick({ 6, 7, 8, 1 });
        QTest::mouseClick(Child<QPushButton>(n.Form1(), "BitBtn1"), Qt::LeftButton);

        QVERIFY(!n.Form1()->isVisible());
        QVERIFY(n.Form2()->isVisible());
        // Three tables are ticked, 6, 7 and 8, and toggle 1 is the sound: 24 questions make eight
        // for each table.
        QCOMPARE(n.Lists().Questions.size(), 24u);
        // The first question asked is the one at index 1 of the list, not at index 0.
        QCOMPARE(Child<QLabel>(n.Form2(), "Label1")->text().toStdString(), n.Lists().Questions[1]);
        // QRect::right() is left + width - 1, so one is added to get the true edge. The question
        // must end at x = 420 whatever its length, so that it always meets the answer field at the
        // same place.
        QCOMPARE(Child<QLabel>(n.Form2(), "Label1")->geometry().right() + 1, 420);
        QCOMPARE(n.Standing(), Numora::StandingAt(1, 0));
        QVERIFY(Child<QLineEdit>(n.Form2(), "Edit1")->text().isEmpty());

        for (int k = 1; k <= quiz::QuestionsPerGame; ++k) {
            // Every fourth answer is wrong, so k - k / 4 answers are right after k of them. After
            // the fourth answer the standing is question 5 with 3 right; after the fifth, question
            // 6 with 4 right.
            const bool right = k % 4 != 0;
            n.Answer(right ? n.RightAnswer() : n.WrongAnswer());
            QCOMPARE(n.log,
                right ? QStringList({ "sound: exclamation", RightWindow })
                      : QStringList({ "sound: error", WrongWindow }));
            n.log.clear();
            // The last answer has no next question: the game window gives way to the end window,
            // checked below the loop.
            if (k < quiz::QuestionsPerGame) {
                QCOMPARE(n.Standing(), Numora::StandingAt(k + 1, k - k / 4));
                QCOMPARE(Child<QLabel>(n.Form2(), "Label1")->geometry().right() + 1, 420);
            }
        }
        QVERIFY(!n.Form2()->isVisible());
        QVERIFY(n.Form3()->isVisible());
        QCOMPARE(n.FinalScore(), Numora::FinalScoreAt(15));
    }

    // The first row ticks no table, as toggle 1 is the sound. The second ticks two, multiplication
    // 9 and subtraction 29, which is still one short of the three that start a game elsewhere in
    // these tests.
    void tooFewTables_data()
    {
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("nothing, sound on")
            << QList<int> { 1 } << QStringList({ "sound: error", TooFewTables });
        QTest::newRow("two tables, sound on")
            << QList<int> { 1, 9, 29 } << QStringList({ "sound: error", TooFewTables });
        QTest::newRow("two tables, sound off")
            << QList<int> { 2, 3 } << QStringList({ TooFewTables });
    }

    // A refused start must leave the pupil on the settings window with no questions drawn; the
    // error sound comes before the message, and only if the sound is ticked.
    void tooFewTables()
    {
        QFETCH(QList<int>, ticked);
        QFETCH(QStringList, log);
        Numora n;
        for (int k : ticked)
            n.Tick({ k });
        QTest::mouseClick(Child<QPushButton>(n.Form1(), "BitBtn1"), Qt::LeftButton);
        QCOMPARE(n.log, log);
        QVERIFY(n.Form1()->isVisible());
        QVERIFY(!n.Form2()->isVisible());
        QVERIFY(n.Lists().Questions.empty());
    }

    // The same program is started twice with the sound box changed in between. A setting read only
    // once, when the window opened, would leave the second start silent.
    void soundFollowsTheBoxAtEveryStart()
    {
        Numora n;
        n.Tick({ 2, 3 });
        QTest::mouseClick(Child<QPushButton>(n.Form1(), "BitBtn1"), Qt::LeftButton);
        QCOMPARE(n.log, QStringList({ TooFewTables }));
        n.log.clear();
        n.Tick({ 1 });
        QTest::mouseClick(Child<QPushButton>(n.Form1(), "BitBtn1"), Qt::LeftButton);
        QCOMPARE(n.log, QStringList({ "sound: error", TooFewTables }));
    }

    // One box from each of the three groups, and the sound box, which stands apart from them.
    void enterStartsAGame_data()
    {
        QTest::addColumn<int>("focused");
        QTest::newRow("on a multiplication box") << 2;
        QTest::newRow("on an addition box") << 12;
        QTest::newRow("on a subtraction box") << 29;
        QTest::newRow("on Son") << 1;
    }

    void enterStartsAGame()
    {
        QFETCH(int, focused);
        Numora n;
        n.Tick({ 6, 7, 8 });
        // The key is sent to the box itself and not to the start button, so the window has to turn
        // Return into a start wherever the focus is.
        QTest::keyClick(n.Box(focused), Qt::Key_Return);
        QVERIFY(n.Form2()->isVisible());
        QCOMPARE(n.Standing(), Numora::StandingAt(1, 0));
    }

    // Return on a group button must do that button's work and no more. Once it has ticked eight
    // additions, a start would be accepted and show the game; a start tried before the ticking
    // would log the refusal. The last two checks rule out both.
    void enterOnAGroupButtonClicksThatButton()
    {
        Numora n;
        QTest::keyClick(Child<QPushButton>(n.Form1(), "BitBtn4"), Qt::Key_Return);
        QCOMPARE(n.Boxes(), "000000000--11111111--00000000");
        QVERIFY(n.log.isEmpty());
        QVERIFY(!n.Form2()->isVisible());
    }

    // Each pattern has 29 places, one for each toggle: the sound first, multiplication at 2 to 9,
    // addition at 12 to 19 and subtraction at 22 to 29. A dash marks a number that has no box. The
    // sound is on in "none" and off in "all", and keeps its value in every result, so a button
    // that touched it would be caught.
    void groupButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        const QString none = "100000000--00000000--00000000";
        const QString all = "011111111--11111111--11111111";
        QTest::newRow("tick multiplication")
            << "BitBtn2" << none << "111111111--00000000--00000000";
        QTest::newRow("untick multiplication")
            << "BitBtn3" << all << "000000000--11111111--11111111";
        QTest::newRow("tick addition") << "BitBtn4" << none << "100000000--11111111--00000000";
        QTest::newRow("untick addition") << "BitBtn5" << all << "011111111--00000000--11111111";
        QTest::newRow("tick subtraction") << "BitBtn6" << none << "100000000--00000000--11111111";
        QTest::newRow("untick subtraction") << "BitBtn7" << all << "011111111--11111111--00000000";
    }

    void groupButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, before);
        QFETCH(QString, after);
        Numora n;
        // Toggle k is character k - 1 of the pattern. Numbers such as 10 and 11 have no box, so
        // they are skipped.
        for (int k = 1; k <= settings::ToggleCount; ++k)
            if (QCheckBox* box = n.Box(k))
                box->setChecked(before.at(k - 1) == '1');
        QTest::mouseClick(n.Form1()->findChild<QPushButton*>(button), Qt::LeftButton);
        QCOMPARE(n.Boxes(), after);
    }

    // The field checks characters and length, not whether the text is a number: "4-" is let in
    // here and refused only when it is submitted. Of "-123" the minus counts as one of the three
    // characters, which leaves "-12".
    void answerFieldTakesOnlyDigitsAndMinus_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("field");
        QTest::newRow("letters, blanks and plus") << "a 5+x"
                                                  << "5";
        QTest::newRow("minus anywhere") << "4-"
                                        << "4-";
        QTest::newRow("no fourth character") << "-123"
                                             << "-12";
        QTest::newRow("accented letter") << "é7"
                                         << "7";
    }

    void answerFieldTakesOnlyDigitsAndMinus()
    {
        QFETCH(QString, typed);
        QFETCH(QString, field);
        Numora n;
        n.StartWithTables678();
        n.Type(typed);
        QCOMPARE(Child<QLineEdit>(n.Form2(), "Edit1")->text(), field);
        // Backspace has to get past the key filter too, and takes away one character: "4-" becomes
        // "4".
        QTest::keyClick(Child<QLineEdit>(n.Form2(), "Edit1"), Qt::Key_Backspace);
        QCOMPARE(Child<QLineEdit>(n.Form2(), "Edit1")->text(), field.chopped(1));
        QVERIFY(n.log.isEmpty());
    }

    // The other routes into the field meet the same rule as typing. The offscreen platform
    // has no X selection: the middle click is proven under X by e2e_paste.
    void pasteAndDropMeetTheKeyFilter_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("field");
        const QStringList routes { "Shift+Insert", "drop" };
        for (const QString& route : routes) {
            QTest::newRow(qPrintable(route + ", letters")) << route << "a+b"
                                                           << "";
            QTest::newRow(qPrintable(route + ", a number")) << route << "-42"
                                                            << "-42";
            QTest::newRow(qPrintable(route + ", cut to three")) << route << "1234"
                                                                << "123";
        }
        // Ctrl+V types character 22, which the key filter discards like any other.
        QTest::newRow("Ctrl+V, a number") << "Ctrl+V"
                                          << "-42"
                                          << "";
    }

    // Each route brings the same kind of text to the field, and whatever is discarded must go
    // without a sound or a message.
    void pasteAndDropMeetTheKeyFilter()
    {
        QFETCH(QString, route);
        QFETCH(QString, offered);
        QFETCH(QString, field);
        Numora n;
        n.StartWithTables678();
        QLineEdit* edit = Child<QLineEdit>(n.Form2(), "Edit1");
        QClipboard* clipboard = QApplication::clipboard();
        if (route == "Ctrl+V") {
            clipboard->setText(offered);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else if (route == "Shift+Insert") {
            clipboard->setText(offered);
            QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        } else {
            // A drop is delivered as Qt would do it, as enter, move and drop. The events only
            // point to the data, so it has to outlive all three.
            QMimeData data;
            data.setText(offered);
            QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(edit, &enter);
            QDragMoveEvent move(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(edit, &move);
            QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(edit, &drop);
        }
        QCOMPARE(edit->text(), field);
        QVERIFY(n.log.isEmpty());
    }

    // Emptying the field for the next question keeps nothing to undo, so a long
    // play does not pile up edits.
    void nextQuestionKeepsNoUndoHistory()
    {
        Numora n;
        n.StartWithTables678();
        // A wrong answer moves the game on as a right one does, so the field is filled and emptied
        // three times.
        for (int k = 0; k < 3; ++k)
            n.Answer(n.WrongAnswer());
        QVERIFY(Child<QLineEdit>(n.Form2(), "Edit1")->text().isEmpty());
        QVERIFY(!Child<QLineEdit>(n.Form2(), "Edit1")->isUndoAvailable());
    }

    // Compares two yes-or-no values for every widget in the window, at any depth: it accepts the
    // focus exactly when it is the answer field. A new widget added there must refuse the focus,
    // or typed digits could go astray.
    void onlyTheAnswerFieldTakesTheFocus()
    {
        Numora n;
        n.StartWithTables678();
        const auto children = n.Form2()->findChildren<QWidget*>();
        for (QWidget* child : children)
            QCOMPARE(
                child->focusPolicy() != Qt::NoFocus, child == Child<QLineEdit>(n.Form2(), "Edit1"));
        QCOMPARE(n.Form2()->focusWidget(), Child<QLineEdit>(n.Form2(), "Edit1"));
    }

    void clickPutsTheCursorBackInTheAnswer_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("focuses");
        QTest::newRow("free area") << "" << true;
        QTest::newRow("question") << "Label1" << true;
        QTest::newRow("progress") << "Label2" << false;
        QTest::newRow("hint") << "Label3" << false;
        QTest::newRow("score") << "Label4" << false;
    }

    void clickPutsTheCursorBackInTheAnswer()
    {
        QFETCH(QString, target);
        QFETCH(bool, focuses);
        Numora n;
        n.StartWithTables678();
        // Without this the field would still hold the focus from the start of the game, and every
        // row would find it there whatever the click did.
        Child<QLineEdit>(n.Form2(), "Edit1")->clearFocus();
        QWidget* widget = target.isEmpty() ? static_cast<QWidget*>(n.Form2())
                                           : n.Form2()->findChild<QLabel*>(target);
        // The point (20, 420) lies low on the left of the game window, which is 688 by 446; within
        // a label, (5, 5) is near its top left corner.
        QTest::mouseClick(
            widget, Qt::LeftButton, {}, target.isEmpty() ? QPoint(20, 420) : QPoint(5, 5));
        QCOMPARE(n.Form2()->focusWidget() == Child<QLineEdit>(n.Form2(), "Edit1"), focuses);
    }

    void verdictIsDismissedByEnterOkOrCloseBox_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Enter") << int(ModalWatcher::Dismiss::Enter);
        QTest::newRow("OK") << int(ModalWatcher::Dismiss::ClickOk);
        QTest::newRow("close box") << int(ModalWatcher::Dismiss::CloseBox);
    }

    void verdictIsDismissedByEnterOkOrCloseBox()
    {
        QFETCH(int, how);
        Numora n;
        // Chosen before the first answer, because the verdict window opens, and has to be
        // dismissed, while that answer is being given.
        n.watcher->how = ModalWatcher::Dismiss(how);
        n.StartWithTables678();
        n.Answer(n.RightAnswer());
        n.Answer(n.WrongAnswer());
        QCOMPARE(n.log, QStringList({ RightWindow, WrongWindow }));
        // Two answers were given and one was right, so the game is at question 3 with a score of
        // 1, however the verdicts were closed.
        QCOMPARE(n.Standing(), Numora::StandingAt(3, 1));
        QVERIFY(Child<QLineEdit>(n.Form2(), "Edit1")->text().isEmpty());
        QCOMPARE(n.Form2()->focusWidget(), Child<QLineEdit>(n.Form2(), "Edit1"));
    }

    void answersThatAreNotJudged_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << "" << EmptyAnswer;
        QTest::newRow("minus after a digit")
            << "7-"
            << "error box: '7-' n'est pas une valeur entière correcte.";
        QTest::newRow("lone minus") << "-"
                                    << "error box: '-' n'est pas une valeur entière correcte.";
        QTest::newRow("letters set past the field's checks")
            << "a b"
            << "error box: 'a b' n'est pas une valeur entière correcte.";
    }

    // An answer that is no whole number costs the pupil nothing: the question, the text and the
    // standing stay, so it can be corrected. The sound is ticked, so a log holding the message
    // alone also proves that no sound is played.
    void answersThatAreNotJudged()
    {
        QFETCH(QString, field);
        QFETCH(QString, shown);
        Numora n;
        n.Tick({ 1 });
        n.StartWithTables678();
        const QString question = Child<QLabel>(n.Form2(), "Label1")->text();
        // Set directly: the game judges whatever the field holds.
        Child<QLineEdit>(n.Form2(), "Edit1")->setText(field);
        QTest::keyClick(Child<QLineEdit>(n.Form2(), "Edit1"), Qt::Key_Return);
        QCOMPARE(n.log, QStringList({ shown }));
        QCOMPARE(Child<QLabel>(n.Form2(), "Label1")->text(), question);
        QCOMPARE(Child<QLineEdit>(n.Form2(), "Edit1")->text(), field);
        QCOMPARE(n.Standing(), Numora::StandingAt(1, 0));
    }

    void replayAsksTheSameTablesInANewOrder()
    {
        Numora n;
        n.StartWithTables678();
        n.PlayToTheEnd(13);
        QCOMPARE(n.FinalScore(), Numora::FinalScoreAt(13));
        // This has to be a copy, as the replay draws its questions into the same lists; a
        // reference would compare the new order with itself.
        const auto before = n.Lists();
        n.Choose(0);
        QVERIFY(!n.Form3()->isVisible());
        QVERIFY(n.Form2()->isVisible());
        QCOMPARE(n.Standing(), Numora::StandingAt(1, 0));
        const auto& after = n.Lists();
        QVERIFY(after.Questions != before.Questions);
        // The same questions must all come back. This form of is_permutation takes the second
        // range to be at least as long as the first, which holds while both games draw from the
        // same three tables.
        QVERIFY(std::is_permutation(
            after.Questions.begin(), after.Questions.end(), before.Questions.begin()));
        // A full score shows that the count began again at zero and that the 13 points of the
        // first game were not carried over.
        n.PlayToTheEnd(quiz::QuestionsPerGame);
        QCOMPARE(n.FinalScore(), Numora::FinalScoreAt(quiz::QuestionsPerGame));
    }

    // While 6, 7 and 8 are being played, the file is rewritten with 2, 3 and 4. Going back to the
    // settings must show what the file says, not what the boxes held, and must not end the
    // program.
    void changingTheTablesReloadsTheFile()
    {
        Numora n;
        n.StartWithTables678();
        QFile file(n.SettingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Saved by another run: sound off, multiplication 2 to 4.
        file.write(Lines(Ticked({ 2, 3, 4 })));
        // Closing writes out the buffered text, which has to be on disk before the settings window
        // reads it.
        file.close();
        n.PlayToTheEnd(0);
        n.Choose(1);
        QVERIFY(!n.Form3()->isVisible());
        QVERIFY(n.Form1()->isVisible());
        QCOMPARE(n.Boxes(), "011100000--00000000--00000000");
        QCOMPARE(n.ended.count(), 0);
    }

    void endWindowKeepsTheChoiceAndTakesEnter()
    {
        Numora n;
        n.StartWithTables678();
        n.PlayToTheEnd(0);
        n.Choose(1);
        // No box is ticked again here: the choice shown on the return must be enough to start the
        // second game.
        QTest::keyClick(Child<QPushButton>(n.Form1(), "BitBtn1"), Qt::Key_Return);
        n.PlayToTheEnd(0);
        // Still on "Recommencer en changeant les paramètres" from the last game.
        QTest::keyClick(n.Form3()->findChild<QRadioButton*>("RadioItem1"), Qt::Key_Return);
        QVERIFY(n.Form1()->isVisible());
        QVERIFY(!n.Form3()->isVisible());
    }

    // A click on the blank part of a row, right of its words, selects that row.
    void endChoiceRowsAnswerAClickAnywhere_data()
    {
        QTest::addColumn<int>("item");
        QTest::newRow("Recommencer avec les mêmes paramètres") << 0;
        QTest::newRow("Recommencer en changeant les paramètres") << 1;
        QTest::newRow("Arrêter") << 2;
    }

    void endChoiceRowsAnswerAClickAnywhere()
    {
        QFETCH(int, item);
        Numora n;
        n.StartWithTables678();
        n.PlayToTheEnd(0);
        // Start from another row than the one clicked.
        const int other = item == 1 ? 2 : 1;
        n.Form3()->findChild<QRadioButton*>(QString("RadioItem%1").arg(other))->setChecked(true);
        auto* row = n.Form3()->findChild<QRadioButton*>(QString("RadioItem%1").arg(item));
        const QPoint blank(row->width() - 4, row->height() / 2);
        // Makes sure the point really is blank: the words' width plus 30 pixels must end to its
        // left. With a longer text or a narrower row this fails here, instead of quietly clicking
        // on the words.
        QVERIFY(row->fontMetrics().horizontalAdvance(row->text()) + 30 < blank.x());
        QTest::mouseClick(row, Qt::LeftButton, {}, blank);
        QCOMPARE(n.Form3()->ItemIndex(), item);
    }

    void endWindowWithNoChoice()
    {
        Numora n;
        n.StartWithTables678();
        n.PlayToTheEnd(0);
        auto* group = n.Form3()->findChild<QRadioButton*>("RadioItem0")->group();
        // An exclusive group does not let its checked button be unchecked, so the rule is lifted
        // for a moment to reach a state with no choice.
        group->setExclusive(false);
        group->checkedButton()->setChecked(false);
        group->setExclusive(true);
        // The game just played has logged its verdicts, which would hide the one message expected.
        n.log.clear();
        QTest::mouseClick(Child<QPushButton>(n.Form3(), "BitBtn1"), Qt::LeftButton);
        QCOMPARE(n.log, QStringList({ NoEndChoice }));
        QVERIFY(n.Form3()->isVisible());
    }

    void everyWayOutSavesTheSettings_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("close the settings window") << "Form1";
        QTest::newRow("close the game window mid-game") << "Form2";
        QTest::newRow("close the end window") << "Form3";
        QTest::newRow("choose Arrêter") << "Arrêter";
    }

    // Whichever window ends the program, the end must be announced exactly once and the file must
    // hold the sound and the three tables.
    void everyWayOutSavesTheSettings()
    {
        QFETCH(QString, way);
        Numora n;
        n.Tick({ 1 });
        n.StartWithTables678();
        if (way == "Form1") {
            // The game has hidden the settings window, so it is brought back by hand and is the
            // only one on screen when it closes.
            n.Form3()->hide();
            n.Form2()->hide();
            n.Form1()->show();
            n.Form1()->close();
        } else if (way == "Form2") {
            n.Answer(n.RightAnswer());
            n.Form2()->close();
        } else {
            n.PlayToTheEnd(0);
            if (way == "Form3")
                n.Form3()->close();
            else
                n.Choose(2);
        }
        QCOMPARE(n.ended.count(), 1);
        QCOMPARE(n.SavedFile(), Lines(Ticked({ 1, 6, 7, 8 })));
    }

    // Built without its settings folder, the program must still end normally and must not create
    // the folder itself.
    void withoutTheFolderNothingIsSaved()
    {
        Numora n(false);
        n.Tick({ 2, 3, 4 });
        n.Form1()->close();
        QCOMPARE(n.ended.count(), 1);
        QVERIFY(!QDir(n.SettingsFolder()).exists());
    }

    // The file has to be complete before the window is shown, so this slot writes it first and
    // builds the program by hand. The log comes before the two fakes that use it, and those before
    // the program.
    void startShowsTheSavedChoice()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(Q(settings::SettingsFolderName));
        QDir().mkdir(folder);
        QFile file(folder + '/' + Q(settings::SettingsFileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Toggles 1, 2 and 13, in a file that stops after line 13.
        file.write(Lines("1100000000001"));
        file.close();
        QStringList log;
        FakeSounds sounds(log);
        FakeSpeech speech(log);
        ui::Program program(folder.toStdString(), sounds, speech);
        const auto box = [&program](const char* name) {
            return Child<QCheckBox>(program.Form1(), name)->isChecked();
        };
        // Building the program does not tick the boxes; showing the window does.
        QVERIFY(!box("CheckBox1"));
        program.Form1()->show();
        QVERIFY(box("CheckBox1"));
        QVERIFY(box("CheckBox2"));
        QVERIFY(box("CheckBox13"));
    }

    void windowsHaveTheirTitlesAndSizes_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("fixed");
        // The settings window's title is spelled as designed.
        QTest::newRow("settings") << "Form1"
                                  << "Bienvenue dans ce progrmme de reviriro duv izuziz !"
                                  << QSize(509, 375) << false;
        QTest::newRow("game") << "Form2"
                              << "Numora - Jeu" << QSize(688, 446) << true;
        QTest::newRow("end") << "Form3"
                             << "Numora - Fin" << QSize(578, 429) << false;
        QTest::newRow("wrong") << "Form4"
                               << "Numora - Faux" << QSize(443, 240) << true;
        QTest::newRow("right") << "Form5"
                               << "Numora - Juste" << QSize(433, 217) << true;
    }

    // Titles and sizes are compared before the windows are shown; the labels are measured only
    // afterwards.
    void windowsHaveTheirTitlesAndSizes()
    {
        QFETCH(QString, window);
        QFETCH(QString, title);
        QFETCH(QSize, client);
        QFETCH(bool, fixed);
        Numora n;
        QWidget* windows[]
            = { n.Form1(), n.Form2(), n.Form3(), n.program.Form4(), n.program.Form5() };
        // A row must name one of these five windows, since the result of the search is used
        // directly.
        QWidget* form = *std::find_if(std::begin(windows), std::end(windows),
            [&](QWidget* w) { return w->objectName() == window; });
        QCOMPARE(form->windowTitle(), title);
        QCOMPARE(form->size(), client);
        // A window that cannot be resized has the same minimum and maximum size.
        QCOMPARE(form->minimumSize() == form->maximumSize(), fixed);
        // Labels take their size when their window is shown; the game window needs a game.
        n.StartWithTables678();
        form->show();
        // No label on screen is cut: each is at least as large as its text needs.
        const auto labels = form->findChildren<QLabel*>();
        for (QLabel* label : labels) {
            if (!label->isVisibleTo(form))
                continue;
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
            // A label's geometry is relative to its parent, so this holds for labels placed
            // directly on the window; one inside a panel would first need its position mapped.
            QVERIFY2(form->rect().contains(label->geometry()), qPrintable(label->text()));
        }
    }
};

// Creates the QApplication that the widgets need and runs the slots. The moc output is included
// after it because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
