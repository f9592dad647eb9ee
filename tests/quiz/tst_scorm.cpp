// SPDX-License-Identifier: GPL-3.0-or-later
// A game as the school's platform records it: the score as a percentage, SCORM 1.2's time
// form, the interactions in the order asked with ids a platform takes, every value within
// 255 characters; the pupil's first name from the platform's; the package's title.
#include "quiz/Game.h"
#include "quiz/QuestionLists.h"
#include "quiz/Rules.h"
#include "quiz/Scorm.h"
#include "tests/quiz/Chosen.h"
#include "tests/quiz/RecordingWindow.h"

#include <QRegularExpression>
#include <QTest>

using namespace quiz;

namespace {

// A game's lists of the three operations in turn, from the table of 7, 3 and 2.
QuestionLists MixedLists()
{
    // Twenty different questions come out: k % 3 picks the operation and k % 8 the second number,
    // a pairing that repeats only after 24 steps. For k = 3 the operation is multiplication and m
    // is 5, hence "7fois5" in the ids checked below.
    QuestionLists lists;
    // Questions are counted from 1, so position 0 of both lists is filled with an entry that is
    // never asked.
    lists.Questions.push_back("");
    lists.Answers.push_back("");
    for (int k = 1; k <= QuestionsPerGame; ++k) {
        const Operation operation = Operations[static_cast<std::size_t>(k % 3)];
        const int n = operation == Operation::Multiplication ? 7
            : operation == Operation::Addition               ? 3
                                                             : 2;
        const int m = FirstTable + k % 8;
        lists.Questions.push_back(QuestionText(operation, n, m));
        lists.Answers.push_back(std::to_string(RowOf(operation).Result(n, m)));
    }
    return lists;
}

// A whole game played on those lists, wrong at the questions given (the answer plus ten).
std::vector<Answered> Played(const QuestionLists& lists, std::initializer_list<int> wrongAt)
{
    // The window and the game refer to each other: the game takes the window when built, and the
    // window gets the game's address afterwards, before the first question is shown.
    RecordingWindow window;
    Game game(lists, window);
    window.game = &game;
    game.StartGame();
    game.ShowNextQuestion();
    for (int k = 1; k <= QuestionsPerGame; ++k) {
        const bool wrong = std::find(wrongAt.begin(), wrongAt.end(), k) != wrongAt.end();
        // The expected answer is read before submitting, because SubmitAnswer moves the game on to
        // the next question.
        window.answer = std::to_string(game.ExpectedAnswer() + (wrong ? 10 : 0));
        game.SubmitAnswer();
    }
    return game.Answers();
}

// Finds an element by name, taking the first match. The "<unset>" result keeps an element that was
// never written apart from one written with an empty value.
QString Value(const std::vector<ScormValue>& values, const std::string& element)
{
    for (const ScormValue& value : values) {
        if (value.Element == element)
            return QString::fromStdString(value.Value);
    }
    return "<unset>";
}

}

class TestScorm : public QObject {
    Q_OBJECT

private slots:
    void times_data()
    {
        QTest::addColumn<qlonglong>("milliseconds");
        QTest::addColumn<QString>("written");
        QTest::newRow("nothing") << 0LL << "00:00:00.00";
        // Hundredths are cut, not rounded: 9 ms would otherwise read 00:00:00.01.
        QTest::newRow("under a hundredth") << 9LL << "00:00:00.00";
        QTest::newRow("3 min 25.4 s") << 205400LL << "00:03:25.40";
        QTest::newRow("an hour") << 3600000LL << "01:00:00.00";
        // The hours take a third digit when needed, rather than wrapping or stopping at 99.
        QTest::newRow("a hundred hours") << 360000000LL << "100:00:00.00";
        // 40000000000 ms is over 11111 hours, so the time is held at the largest one of four hour
        // digits.
        QTest::newRow("beyond 9999 hours") << 40000000000LL << "9999:59:59.99";
        // A negative duration counts as zero, so no minus sign reaches the platform.
        QTest::newRow("a clock set back") << -5000LL << "00:00:00.00";
    }

    void times()
    {
        QFETCH(qlonglong, milliseconds);
        QFETCH(QString, written);
        QCOMPARE(QString::fromStdString(ScormTime(milliseconds)), written);
    }

    void scores_data()
    {
        // Each right answer out of twenty is worth five points: 13 gives 65.
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("percentage");
        QTest::newRow("18 out of 20") << 18 << "90";
        QTest::newRow("all right") << 20 << "100";
        QTest::newRow("none") << 0 << "0";
        QTest::newRow("13") << 13 << "65";
    }

    void scores()
    {
        QFETCH(int, score);
        QFETCH(QString, percentage);
        QCOMPARE(QString::fromStdString(ScormScore(score)), percentage);
    }

    // A game wrong at two questions: the score and the lesson first, then its twenty
    // interactions numbered on from the last game's, each begun with its id, in the order
    // asked, with what was typed, the right answer and the time taken; every value within
    // the platform's bound, every id printable ASCII of [A-Za-z0-9-].
    void aGamesValues()
    {
        const QuestionLists lists = MixedLists();
        // Question 4 is 3 + 6, so 19 is typed for 9; question 11 is 2 - 5, so 7 is typed for -3.
        const std::vector<Answered> answers = Played(lists, { 4, 11 });
        // QCOMPARE leaves the test when it fails, so the indexing of answers further down stays in
        // range.
        QCOMPARE(answers.size(), std::size_t(QuestionsPerGame));
        std::vector<long long> latencies;
        // Each question gets its own time, 3250 ms for the third, so a latency written under the
        // wrong question would show.
        for (int k = 1; k <= QuestionsPerGame; ++k)
            latencies.push_back(1000LL * k + 250);
        // The 2 becomes the "g2" of the ids, 20 is the number of the first interaction, 18 the
        // score, and 95120 ms the session time.
        const auto values = ScormGameValues(2, 20, answers, 18, latencies, 95120);
        // Five values for the lesson, then six for each question: id, type, right answer, result,
        // response and latency, 125 in all.
        QCOMPARE(values.size(), std::size_t(5 + 6 * QuestionsPerGame));
        QCOMPARE(values[0], (ScormValue { "cmi.core.score.raw", "90" }));
        QCOMPARE(values[1], (ScormValue { "cmi.core.score.min", "0" }));
        QCOMPARE(values[2], (ScormValue { "cmi.core.score.max", "100" }));
        QCOMPARE(values[3], (ScormValue { "cmi.core.lesson_status", "completed" }));
        QCOMPARE(values[4], (ScormValue { "cmi.core.session_time", "00:01:35.12" }));
        const QRegularExpression id("^g2-q\\d\\d-\\d(fois|plus|moins)\\d$");
        for (int k = 1; k <= QuestionsPerGame; ++k) {
            const std::string at = "cmi.interactions." + std::to_string(19 + k) + ".";
            // Each block of six starts with its id: position 5 for question 1, 11 for question 2.
            // The other five are looked up by name, so their order is not checked.
            const std::size_t first = 5 + 6 * static_cast<std::size_t>(k - 1);
            QCOMPARE(values[first].Element, at + "id");
            QVERIFY2(id.match(QString::fromStdString(values[first].Value)).hasMatch(),
                values[first].Value.c_str());
            QCOMPARE(Value(values, at + "type"), "numeric");
            // Answers count from 0 while questions count from 1.
            const Fact& asked = answers[std::size_t(k - 1)].Asked;
            QCOMPARE(Value(values, at + "correct_responses.0.pattern"),
                QString::fromStdString(asked.Answer));
            // These must stay the questions given to Played above.
            const bool wrong = k == 4 || k == 11;
            QCOMPARE(Value(values, at + "result"), wrong ? "wrong" : "correct");
            QCOMPARE(Value(values, at + "student_response"),
                QString::number(std::stoi(asked.Answer) + (wrong ? 10 : 0)));
            QCOMPARE(
                Value(values, at + "latency"), QString::fromStdString(ScormTime(1000LL * k + 250)));
        }
        QCOMPARE(Value(values, "cmi.interactions.22.id"), "g2-q03-7fois5");
        QCOMPARE(Value(values, "cmi.interactions.20.id"), "g2-q01-3plus3");
        QCOMPARE(Value(values, "cmi.interactions.21.id"), "g2-q02-2moins4");
        // Subtractions can go below zero, and the sign must be kept in the pattern.
        QCOMPARE(Value(values, "cmi.interactions.21.correct_responses.0.pattern"), "-2");
        for (const ScormValue& value : values)
            QVERIFY2(value.Value.size() <= ScormValueMaxSize, value.Element.c_str());
    }

    // A latency missing is none.
    void latenciesMissing()
    {
        // With no earlier interactions numbering starts at 0, so the twentieth question is number
        // 19 and number 20 must not exist.
        const auto values = ScormGameValues(1, 0, Played(MixedLists(), {}), 20, {}, 0);
        QCOMPARE(Value(values, "cmi.interactions.19.latency"), "00:00:00.00");
        QCOMPARE(Value(values, "cmi.interactions.20.id"), "<unset>");
    }

    void firstNames_data()
    {
        QTest::addColumn<QString>("studentName");
        QTest::addColumn<QString>("firstName");
        QTest::newRow("Moodle's") << "Dupont, Léa"
                                  << "Léa";
        QTest::newRow("a first name alone") << "Léa"
                                            << "Léa";
        QTest::newRow("spaces and a hyphen") << "Martin,  Marie-Ève "
                                             << "Marie-Ève";
        // With two commas the first name can't be told from the rest, so none is given.
        QTest::newRow("two commas") << "Martin, Marie, Ève"
                                    << "";
        QTest::newRow("markup") << "Dupont, <b>Léa</b>"
                                << "";
        QTest::newRow("nothing") << ""
                                 << "";
        QTest::newRow("only the family name") << "Dupont,"
                                              << "";
        // 308 characters in all: an overlong name gives no first name rather than a cut one.
        QTest::newRow("longer than a platform holds") << "Dupont, " + QString(300, 'a') << "";
    }

    void firstNames()
    {
        QFETCH(QString, studentName);
        QFETCH(QString, firstName);
        QCOMPARE(QString::fromStdString(ScormFirstName(studentName.toStdString())), firstName);
    }

    void titles()
    {
        // The three lists are multiplication, addition and subtraction. One table gives the
        // singular "table", several are joined by commas with "et" before the last, and a
        // semicolon parts the operations.
        QCOMPARE(QString::fromStdString(ScormTitle(ChosenOf({ 6, 7, 9 }, {}, {}))),
            "Numora – tables de multiplication de 6, 7 et 9");
        QCOMPARE(QString::fromStdString(ScormTitle(ChosenOf({}, { 2 }, { 5, 8 }))),
            "Numora – table d'addition de 2 ; tables de soustraction de 5 et 8");
        QCOMPARE(QString::fromStdString(ScormTitle(ChosenOf({}, {}, {}))), "Numora");
        QCOMPARE(QString::fromStdString(ScormPackageName(ChosenOf({ 6, 7, 9 }, {}, {}))),
            "numora-fois-6-7-9.zip");
        QCOMPARE(QString::fromStdString(ScormPackageName(ChosenOf({}, { 2 }, { 5, 8 }))),
            "numora-plus-2-moins-5-8.zip");
        // With no table chosen, the file name still needs an ending, here "scorm".
        QCOMPARE(
            QString::fromStdString(ScormPackageName(ChosenOf({}, {}, {}))), "numora-scorm.zip");
    }
};

QTEST_APPLESS_MAIN(TestScorm)
#include "tst_scorm.moc"
