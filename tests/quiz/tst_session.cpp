// SPDX-License-Identifier: GPL-3.0-or-later
// The rules that start a game: enough tables, the shuffle of a first game and of a
// replay, and the sounds asked for only when sound is on.
#include "quiz/Session.h"
#include "tests/quiz/Chosen.h"
#include "tests/quiz/RecordingWindow.h"
#include "tests/quiz/WrongAnswers.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <random>
#include <string>

using namespace quiz;

namespace {

class CountingRandom final : public RandomIndex {
public:
    int Draw(int count) override
    {
        ++draws;
        return std::uniform_int_distribution<int>(0, count - 1)(engine);
    }
    long draws = 0;
    std::mt19937 engine { 7 };
};

const QString TooFew = RecordingWindow::MessageCall(TooFewTablesMessage());

}

class TestSession : public QObject {
    Q_OBJECT

private slots:
    void tooFewTables_data()
    {
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("sound on") << true
                                  << QStringList { "prepare sounds", "error sound", TooFew };
        QTest::newRow("sound off") << false << QStringList { TooFew };
    }

    // Too few tables after a game: the lists and the game stay as they were, and nothing
    // is drawn.
    void tooFewTables()
    {
        QFETCH(bool, soundOn);
        QFETCH(QStringList, calls);
        CountingRandom random;
        RecordingWindow window;
        Session session(window, random);
        window.game = &session.CurrentGame();
        QVERIFY(session.StartFirstGame(ChosenOf({ 6, 7, 8 }), false));
        const QuestionLists before = session.Lists();
        const long draws = random.draws;
        window.TakeCalls();
        QVERIFY(!session.StartFirstGame(ChosenOf({ 2 }, {}, { 9 }), soundOn));
        QCOMPARE(window.TakeCalls(), calls);
        QCOMPARE(session.Lists().Questions, before.Questions);
        QCOMPARE(session.Lists().Answers, before.Answers);
        QCOMPARE(session.CurrentGame().QuestionNo(), 1);
        QCOMPARE(random.draws, draws);
    }

    // Each game starts on question 1, the first list position, put on the game window; a
    // replay asks the same 24 entries in a new order.
    void firstGameThenReplay()
    {
        CountingRandom random;
        RecordingWindow window;
        Session session(window, random);
        window.game = &session.CurrentGame();
        QVERIFY(session.StartFirstGame(ChosenOf({ 6, 7, 8 }), false));
        QCOMPARE(session.Lists().Questions.size(), 24u);
        QVERIFY(!session.CurrentGame().SoundOn());
        const auto questionOne = [&session] {
            return RecordingWindow::QuestionCalls(session.Lists().Questions[1], 1, 0);
        };
        QCOMPARE(window.TakeCalls(), questionOne());

        Game& game = session.CurrentGame();
        QCOMPARE(game.QuestionNo(), 1);
        QCOMPARE(game.ExpectedAnswer(), std::stoi(session.Lists().Answers[1]));
        for (int k = 1; k <= QuestionsPerGame; ++k) {
            window.answer = std::to_string(game.ExpectedAnswer() + (k > 9));
            game.SubmitAnswer();
        }
        QCOMPARE(window.calls.last(), RecordingWindow::EndCall(9));
        const QuestionLists before = session.Lists();
        window.TakeCalls();
        session.StartReplay();
        QVERIFY(session.Lists().Questions != before.Questions);
        QCOMPARE(window.TakeCalls(), questionOne());
        QCOMPARE(game.QuestionNo(), 1);
        QCOMPARE(game.Score(), 0);
        QVERIFY(std::is_permutation(session.Lists().Questions.begin(),
            session.Lists().Questions.end(), before.Questions.begin()));
    }

    // With the missed questions first, a replay asks them at questions 1, 2… each with its
    // own answer, then the others, still QuestionsPerGame in all; without, it is the
    // replay's shuffle alone.
    void replayAsksTheMissedFirst_data() { AddWrongAnswerRows({ 3, 4, 11, 20 }); }

    void replayAsksTheMissedFirst()
    {
        QFETCH(QList<int>, wrong);
        CountingRandom random;
        RecordingWindow window;
        Session session(window, random);
        window.game = &session.CurrentGame();
        QVERIFY(session.StartFirstGame(ChosenOf({ 2 }, {}, { 3, 4 }), false));
        Game& game = session.CurrentGame();
        for (int k = 1; k <= QuestionsPerGame; ++k) {
            window.answer = std::to_string(game.ExpectedAnswer() + (wrong.contains(k) ? 1 : 0));
            game.SubmitAnswer();
        }
        const std::vector<Fact> missed = game.Mistakes();
        QCOMPARE(missed.size(), std::size_t(wrong.size()));
        const QuestionLists before = session.Lists();

        session.StartReplay(true);
        const auto& questions = session.Lists().Questions;
        const auto& answers = session.Lists().Answers;
        QVERIFY(std::is_permutation(questions.begin(), questions.end(), before.Questions.begin()));
        // Each question keeps its own answer.
        std::map<std::string, std::string> answerOf;
        for (std::size_t i = 0; i < before.Questions.size(); ++i)
            answerOf[before.Questions[i]] = before.Answers[i];
        for (std::size_t i = 0; i < questions.size(); ++i)
            QCOMPARE(answers[i], answerOf.at(questions[i]));
        for (std::size_t k = 1; k <= missed.size(); ++k) {
            QVERIFY2(std::find(missed.begin(), missed.end(), Fact { questions[k], answers[k] })
                    != missed.end(),
                questions[k].c_str());
        }
        // Then the game plays its QuestionsPerGame questions from position 1, the missed
        // ones first.
        for (int k = 1; k <= QuestionsPerGame; ++k) {
            QCOMPARE(game.QuestionNo(), k);
            QCOMPARE(game.ExpectedAnswer(), std::stoi(answers[std::size_t(k)]));
            window.answer = std::to_string(game.ExpectedAnswer());
            game.SubmitAnswer();
        }
        QCOMPARE(window.calls.last(), RecordingWindow::EndCall(QuestionsPerGame));

        // Without, a replay is the replay's shuffle of the lists, and nothing else: the same
        // draws give the same order.
        QuestionLists expected = session.Lists();
        CountingRandom same = random;
        ShuffleLists(expected, ReplayShuffle, same);
        session.StartReplay();
        QCOMPARE(session.Lists().Questions, expected.Questions);
        QCOMPARE(session.Lists().Answers, expected.Answers);
    }
};

QTEST_APPLESS_MAIN(TestSession)
#include "tst_session.moc"
