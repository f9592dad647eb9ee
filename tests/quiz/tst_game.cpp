// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/Game.h"
#include "tests/quiz/RecordingWindow.h"
#include "tests/quiz/WrongAnswers.h"

#include <QTest>

using namespace quiz;

namespace {

// Lists whose position k holds question "q<k>" with answer k - 10, so that every
// question of a game has a distinct, known answer, some of them negative.
QuestionLists NumberedLists()
{
    QuestionLists lists;
    // Position 1 holds "q1" with "-9", position 10 holds "0" and position 20, the last one asked,
    // holds "10". Positions 0 and 21 to 23 are spare entries that a game of twenty does not ask.
    for (int k = 0; k < 24; ++k) {
        lists.Questions.push_back("q" + std::to_string(k));
        lists.Answers.push_back(std::to_string(k - 10));
    }
    return lists;
}

// A game already showing question 1, with the calls made on the way there dropped, so what a test
// reads from the window begins with its own first action.
struct Fixture {
    explicit Fixture(QuestionLists given = NumberedLists())
        : lists(std::move(given))
    {
        // The window reads the score through this pointer when a verdict is shown, so it must be
        // set before the first answer.
        window.game = &game;
        game.StartGame();
        game.ShowNextQuestion();
        window.TakeCalls();
    }
    void Answer(const std::string& text)
    {
        // SubmitAnswer takes no text: the game reads the field back through the window's
        // AnswerText, so the text has to be there first.
        window.answer = text;
        game.SubmitAnswer();
    }
    // Members are built in the order declared, so lists and window must stay above game, whose
    // initializer uses both.
    QuestionLists lists;
    RecordingWindow window;
    Game game { lists, window };
};

}

// Qt Test runs each private slot as a test, once per row when a slot of the same name ending in
// _data supplies a table. Tests that need a game build their own Fixture, so no score or position
// carries over from one to the next.
class TestGame : public QObject {
    Q_OBJECT

private slots:
    // A game started again after some answers begins from nothing, at position 1.
    void firstQuestionIsListPositionOne()
    {
        Fixture f;
        // "-9" is right for question 1, while question 2 expects "-8", so "0" is wrong: two
        // answers lead to question 3 with a score of 1.
        f.Answer("-9");
        f.Answer("0");
        QCOMPARE(f.game.QuestionNo(), 3);
        QCOMPARE(f.game.Score(), 1);
        f.window.TakeCalls();
        f.game.StartGame();
        // Starting only resets the counters; the number stays 0 until ShowNextQuestion moves to
        // position 1.
        QCOMPARE(f.game.QuestionNo(), 0);
        QCOMPARE(f.game.Score(), 0);
        f.game.ShowNextQuestion();
        QCOMPARE(f.window.TakeCalls(), RecordingWindow::QuestionCalls("q1", 1, 0));
        QCOMPARE(f.game.QuestionNo(), 1);
        QCOMPARE(f.game.ExpectedAnswer(), -9);
    }

    // Plays a game through and splits the calls of each answer in three: the sound, the verdict,
    // then either the four calls that show the next question or the single call for the end
    // window.
    void wholeGameEndsAfterTwentyVerdicts()
    {
        Fixture f;
        f.game.SetSoundOn(true);
        QStringList verdicts;
        for (int k = 1; k <= QuestionsPerGame; ++k) {
            QCOMPARE(f.game.QuestionNo(), k);
            // Right for every third question, wrong otherwise.
            const int answer = k % 3 == 0 ? k - 10 : k + 50;
            // The wrong value k + 50 is 60 above the expected k - 10, so it cannot be right by
            // accident for some k.
            f.Answer(std::to_string(answer));
            const QStringList calls = f.window.TakeCalls();
            QCOMPARE(calls.first(), k % 3 == 0 ? "exclamation sound" : "error sound");
            verdicts << calls.at(1);
            if (k < QuestionsPerGame) {
                // Integer division counts the right answers so far: after question 7, 7 / 3 = 2,
                // for questions 3 and 6. The next question must already show that new score.
                QCOMPARE(calls.mid(2),
                    RecordingWindow::QuestionCalls("q" + std::to_string(k + 1), k + 1, k / 3));
            } else {
                // The right answers are questions 3, 6, 9, 12, 15 and 18, hence 6.
                QCOMPARE(calls.mid(2), QStringList({ RecordingWindow::EndCall(6) }));
            }
        }
        QCOMPARE(verdicts.size(), QuestionsPerGame);
        // The score shown with each verdict is the one before it: it counts afterwards.
        QCOMPARE(verdicts.at(2), "right window, score: 0");
        // Index 5 is question 6, the second right one: only question 3 has counted by then.
        QCOMPARE(verdicts.at(5), "right window, score: 1");
        // Index 19 is question 20, answered wrong, so the score stays at 6 through to the end.
        QCOMPARE(verdicts.at(19), "wrong window, score: 6");
        QCOMPARE(f.game.Score(), 6);
        QCOMPARE(f.game.QuestionNo(), QuestionsPerGame);
    }

    // The questions answered wrong, each with its right answer, in the order asked; the
    // wrong window is told each one; a new game starts with none.
    void keepsTheMistakesOfTheGame_data() { AddWrongAnswerRows({ 2, 7, 8, 19 }); }

    // Builds the expected list while playing, then compares it with two records: the one the game
    // keeps and the one the window collected from ShowWrongWindow.
    void keepsTheMistakesOfTheGame()
    {
        QFETCH(QList<int>, wrong);
        Fixture f;
        std::vector<Fact> expected;
        for (int k = 1; k <= QuestionsPerGame; ++k) {
            if (wrong.contains(k)) {
                expected.push_back({ "q" + std::to_string(k), std::to_string(k - 10) });
                // Wrong by one, and once a text that is not a number first, which is no
                // answer at all.
                f.Answer("x");
                // The "x" left the same question waiting, so this answer still belongs to question
                // k. Had "x" counted, the game would have moved on and the later answers would be
                // judged against the wrong questions.
                f.Answer(std::to_string(k - 9));
            } else {
                f.Answer(std::to_string(k - 10));
            }
        }
        QCOMPARE(f.game.Score(), QuestionsPerGame - wrong.size());
        QVERIFY(f.game.Mistakes() == expected);
        QVERIFY(f.window.missed == expected);
        f.game.StartGame();
        QVERIFY(f.game.Mistakes().empty());
    }

    // Answers run from -9 to 10, so "99" is wrong for the first nineteen questions and the score
    // is still 0 at the twentieth. Sound was not turned on, so the verdict and the end window are
    // the only calls; the end window must already include the last point.
    void rightAnswerToTheLastQuestionCounts()
    {
        Fixture f;
        for (int k = 1; k < QuestionsPerGame; ++k)
            f.Answer("99");
        f.window.TakeCalls();
        f.Answer("10");
        QCOMPARE(f.window.TakeCalls(),
            QStringList({ "right window, score: 0", RecordingWindow::EndCall(1) }));
        QCOMPARE(f.game.Score(), 1);
    }

    void judgesTheValueOfTheAnswer_data()
    {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("56") << "56"
                            << "56" << true;
        QTest::newRow("leading zeros") << "7"
                                       << "007" << true;
        QTest::newRow("minus zero") << "0"
                                    << "-0" << true;
        QTest::newRow("negative") << "-7"
                                  << "-7" << true;
        QTest::newRow("sign forgotten") << "-7"
                                        << "7" << false;
        QTest::newRow("wrong") << "56"
                               << "57" << false;
    }

    void judgesTheValueOfTheAnswer()
    {
        QFETCH(QString, expected);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QuestionLists lists = NumberedLists();
        // Position 1 is the first question asked, so replacing this one answer is enough to
        // control the verdict.
        lists.Answers[1] = expected.toStdString();
        Fixture f(lists);
        f.Answer(typed.toStdString());
        // With the sound off, the verdict is the first call after the answer.
        QCOMPARE(
            f.window.calls.first(), right ? "right window, score: 0" : "wrong window, score: 0");
        QCOMPARE(f.game.Score(), right ? 1 : 0);
        // A right and a wrong answer both move the game on to question 2.
        QCOMPARE(f.game.QuestionNo(), 2);
    }

    void textThatIsNotAWholeNumberChangesNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("lone minus") << "-";
        QTest::newRow("minus after a digit") << "7-";
        QTest::newRow("two minus signs") << "--7";
        QTest::newRow("plus sign (pasted)") << "+7";
        QTest::newRow("blank (pasted)") << " 7";
        QTest::newRow("letters (pasted)") << "abc";
        QTest::newRow("too large (pasted)") << "99999999999";
    }

    // The sound is on so that a stray error sound would appear among the calls. The list must hold
    // the error box alone, which also rules out a verdict, a cleared field and a new question.
    void textThatIsNotAWholeNumberChangesNothing()
    {
        QFETCH(QString, typed);
        Fixture f;
        f.game.SetSoundOn(true);
        f.Answer(typed.toStdString());
        QCOMPARE(f.window.TakeCalls(),
            QStringList({ "error box: '" + typed + "' n'est pas une valeur entière correcte." }));
        // The rejected text stays in the field, where the player can correct it.
        QCOMPARE(f.window.answer, typed.toStdString());
        QCOMPARE(f.game.QuestionNo(), 1);
        QCOMPARE(f.game.Score(), 0);
        // The same question is still waiting for its answer.
        f.Answer("-9");
        QCOMPARE(f.game.Score(), 1);
    }

    // An empty field gets a message instead of the error box, with no sound, and the game stays on
    // question 1.
    void emptyAnswerShowsTheTwoLineMessage()
    {
        Fixture f;
        f.game.SetSoundOn(true);
        f.Answer("");
        QCOMPARE(f.window.TakeCalls(),
            QStringList({ RecordingWindow::MessageCall(EmptyAnswerMessage()) }));
        QCOMPARE(f.game.QuestionNo(), 1);
        QCOMPARE(f.game.Score(), 0);
    }

    void soundsOnlyWhenSoundIsOn_data()
    {
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<QString>("typed");
        // Two calls are enough to tell the cases apart: with sound on, the sound comes before the
        // verdict; with it off, the verdict comes first and question 2 follows directly.
        QTest::addColumn<QStringList>("firstCalls");
        QTest::newRow("on, right")
            << true << "-9" << QStringList({ "exclamation sound", "right window, score: 0" });
        QTest::newRow("on, wrong")
            << true << "9" << QStringList({ "error sound", "wrong window, score: 0" });
        QTest::newRow("off, right")
            << false << "-9" << QStringList({ "right window, score: 0", "question: q2" });
        QTest::newRow("off, wrong")
            << false << "9" << QStringList({ "wrong window, score: 0", "question: q2" });
    }

    void soundsOnlyWhenSoundIsOn()
    {
        QFETCH(bool, soundOn);
        QFETCH(QString, typed);
        QFETCH(QStringList, firstCalls);
        Fixture f;
        f.game.SetSoundOn(soundOn);
        f.Answer(typed.toStdString());
        QCOMPARE(f.window.calls.mid(0, 2), firstCalls);
    }

    void keyFilter_data()
    {
        QTest::addColumn<char>("key");
        QTest::addColumn<bool>("passes");
        QTest::newRow("0") << '0' << true;
        QTest::newRow("5") << '5' << true;
        QTest::newRow("9") << '9' << true;
        QTest::newRow("minus") << '-' << true;
        // Backspace and Enter reach the filter as characters 8 and 13, so they must pass like the
        // digits do.
        QTest::newRow("backspace") << char(8) << true;
        QTest::newRow("enter") << char(13) << true;
        QTest::newRow("plus") << '+' << false;
        QTest::newRow("space") << ' ' << false;
        QTest::newRow("letter a") << 'a' << false;
        QTest::newRow("letter X") << 'X' << false;
        QTest::newRow("comma") << ',' << false;
        QTest::newRow("full stop") << '.' << false;
        QTest::newRow("tab") << '\t' << false;
        QTest::newRow("line feed") << '\n' << false;
        QTest::newRow("ctrl+v") << char(22) << false;
        // Where char is signed this value is negative, so the row also covers a key below '0'.
        QTest::newRow("e acute, latin-1") << char(0xE9) << false;
    }

    void keyFilter()
    {
        QFETCH(char, key);
        QFETCH(bool, passes);
        // A refused key comes back as '\0', an accepted one unchanged.
        QCOMPARE(AcceptAnswerKey(key), passes ? key : '\0');
    }

    void parseWholeNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        QTest::newRow("81") << "81" << true << 81;
        QTest::newRow("-7") << "-7" << true << -7;
        QTest::newRow("007") << "007" << true << 7;
        QTest::newRow("-0") << "-0" << true << 0;
        QTest::newRow("largest int") << "2147483647" << true << 2147483647;
        // One more than the largest int, so it must be refused rather than wrap. The 0 in the rows
        // that are not valid is a filler and is not compared.
        QTest::newRow("past int") << "2147483648" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("-") << "-" << false << 0;
        QTest::newRow("7-") << "7-" << false << 0;
        QTest::newRow("--7") << "--7" << false << 0;
        QTest::newRow("-7-") << "-7-" << false << 0;
        QTest::newRow("+7") << "+7" << false << 0;
        QTest::newRow("7 ") << "7 " << false << 0;
        QTest::newRow("0x1") << "0x1" << false << 0;
        // This digit becomes two bytes in UTF-8, neither of them an ASCII digit, so it must be
        // refused although Unicode classes it as a digit.
        QTest::newRow("arabic-indic digit") << QString::fromUtf8("\u0663") << false << 0;
    }

    void parseWholeNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, value);
        const std::optional<int> parsed = ParseWholeNumber(text.toStdString());
        QCOMPARE(parsed.has_value(), valid);
        // Reading an empty optional is undefined behaviour, so the value is compared only when a
        // number is expected.
        if (valid)
            QCOMPARE(*parsed, value);
    }
};

// No application object is needed, since the window here is a plain recorder. The moc include that
// follows is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_APPLESS_MAIN(TestGame)
#include "tst_game.moc"
