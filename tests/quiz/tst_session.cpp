// SPDX-License-Identifier: GPL-3.0-or-later
// The rules that start a game: enough tables, the shuffle of a first game and of a
// replay, and the sounds asked for only when sound is on.
#include "quiz/Session.h"
#include "tests/quiz/RecordingWindow.h"

#include <QTest>

#include <random>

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

ChosenTables Tables(std::initializer_list<int> mult, std::initializer_list<int> sub = {})
{
    ChosenTables chosen;
    for (int n : mult)
        chosen.MultChosen[n] = true;
    for (int n : sub)
        chosen.SubChosen[n] = true;
    return chosen;
}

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
        QVERIFY(session.StartFirstGame(Tables({ 6, 7, 8 }), false));
        const QuestionLists before = session.Lists();
        const long draws = random.draws;
        window.TakeCalls();
        QVERIFY(!session.StartFirstGame(Tables({ 2 }, { 9 }), soundOn));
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
        QVERIFY(session.StartFirstGame(Tables({ 6, 7, 8 }), false));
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
};

QTEST_APPLESS_MAIN(TestSession)
#include "tst_session.moc"
