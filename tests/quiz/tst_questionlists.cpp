// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/QuestionLists.h"
#include "quiz/Rules.h"

#include "tests/quiz/Chosen.h"

#include <QTest>

#include <algorithm>
#include <initializer_list>
#include <random>
#include <set>

using namespace quiz;

namespace {

// The table number is the index of its flag, so the order given is lost: Tables({ 3, 2 }) equals
// Tables({ 2, 3 }).
TableFlags Tables(std::initializer_list<int> tables)
{
    TableFlags flags;
    for (int n : tables)
        flags[n] = true;
    return flags;
}

// Draws from a seeded engine: the same run every time.
class SeededRandom final : public RandomIndex {
public:
    int Draw(int count) override
    {
        // Both bounds are included, hence count - 1: a count of 24 gives 0 to 23. The count must
        // be at least 1, since a range from 0 to -1 is undefined.
        return std::uniform_int_distribution<int>(0, count - 1)(engine);
    }
    // Two fresh objects give the same draws, which the game facts test relies on. The standard
    // fixes the engine's numbers but not how the distribution maps them, so tests using this class
    // should not spell out an exact order.
    std::mt19937 engine { 12345 };
};

// Returns the given positions first, then always 0.
class ScriptedRandom final : public RandomIndex {
public:
    explicit ScriptedRandom(std::vector<int> script)
        : script(std::move(script))
    {
    }
    // The count is ignored, so a script must hold positions that exist in the list. Only scripted
    // draws advance next, which therefore stops at the script's size and shows how much of the
    // script was used.
    int Draw(int) override { return next < script.size() ? script[next++] : 0; }
    std::vector<int> script;
    std::size_t next = 0;
};

// Works out a question from its text, independently of the stored answer. For "7x2=" the sign is
// at 1, the left part is "7", and stoi reads 2 from "2=" and stops at the equals sign. The left
// number must have no minus of its own, or that would be taken for the operator.
int Evaluate(const std::string& question)
{
    const std::size_t sign = question.find_first_of("x+-");
    const int n = std::stoi(question.substr(0, sign));
    const int m = std::stoi(question.substr(sign + 1));
    switch (question[sign]) {
    case 'x':
        return n * m;
    case '+':
        return n + m;
    default:
        return n - m;
    }
}

// QCOMPARE on two QStringLists reports the first entry that differs, so the lists are converted
// before they are compared.
QStringList ToQt(const std::vector<std::string>& lines)
{
    QStringList list;
    for (const auto& line : lines)
        list << QString::fromStdString(line);
    return list;
}

}

class TestQuestionLists : public QObject {
    Q_OBJECT

private slots:
    // The limit is three tables, counted over the three operations together. A table gives eight
    // questions, so two give 16, too few for a game of twenty, while three give 24.
    void enoughTables_data()
    {
        QTest::addColumn<QList<int>>("mult");
        QTest::addColumn<QList<int>>("add");
        QTest::addColumn<QList<int>>("sub");
        QTest::addColumn<bool>("enough");
        QTest::newRow("none") << QList<int> {} << QList<int> {} << QList<int> {} << false;
        QTest::newRow("two in all")
            << QList<int> { 2 } << QList<int> { 9 } << QList<int> {} << false;
        QTest::newRow("two of one operation")
            << QList<int> {} << QList<int> {} << QList<int> { 4, 5 } << false;
        QTest::newRow("7x with 2+ and 3+")
            << QList<int> { 7 } << QList<int> { 2, 3 } << QList<int> {} << true;
        QTest::newRow("2x 3x 4x only")
            << QList<int> { 2, 3, 4 } << QList<int> {} << QList<int> {} << true;
        QTest::newRow("one of each")
            << QList<int> { 9 } << QList<int> { 9 } << QList<int> { 9 } << true;
        QTest::newRow("all 24") << QList<int> { 2, 3, 4, 5, 6, 7, 8, 9 }
                                << QList<int> { 2, 3, 4, 5, 6, 7, 8, 9 }
                                << QList<int> { 2, 3, 4, 5, 6, 7, 8, 9 } << true;
    }

    void enoughTables()
    {
        QFETCH(QList<int>, mult);
        QFETCH(QList<int>, add);
        QFETCH(QList<int>, sub);
        QFETCH(bool, enough);
        const ChosenTables chosen = ChosenOf(mult, add, sub);
        QCOMPARE(EnoughTables(chosen), enough);
    }

    void buildsBlocksInOrder()
    {
        ChosenTables chosen;
        chosen.Of(quiz::Operation::Multiplication) = Tables({ 7 });
        chosen.Of(quiz::Operation::Addition) = Tables({ 3, 2 });
        QuestionLists lists { { "old question" }, { "old answer" } };
        BuildQuestionLists(chosen, lists);

        const QStringList questions = ToQt(lists.Questions);
        QCOMPARE(questions,
            QStringList({ "7x2=", "7x3=", "7x4=", "7x5=", "7x6=", "7x7=", "7x8=", "7x9=", //
                "2+2=", "2+3=", "2+4=", "2+5=", "2+6=", "2+7=", "2+8=", "2+9=", //
                "3+2=", "3+3=", "3+4=", "3+5=", "3+6=", "3+7=", "3+8=", "3+9=" }));
        QCOMPARE(ToQt(lists.Answers),
            QStringList({ "14", "21", "28", "35", "42", "49", "56", "63", //
                "4", "5", "6", "7", "8", "9", "10", "11", //
                "5", "6", "7", "8", "9", "10", "11", "12" }));
    }

    // The table is the number subtracted from, so small tables go below zero: 2-9= gives -7.
    void subtractionIsTableMinusOperand_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<QStringList>("answers");
        QTest::newRow("9-") << 9 << QStringList({ "7", "6", "5", "4", "3", "2", "1", "0" });
        QTest::newRow("2-") << 2 << QStringList({ "0", "-1", "-2", "-3", "-4", "-5", "-6", "-7" });
    }

    void subtractionIsTableMinusOperand()
    {
        QFETCH(int, table);
        QFETCH(QStringList, answers);
        ChosenTables chosen;
        chosen.Of(quiz::Operation::Subtraction) = Tables({ table });
        QuestionLists lists;
        BuildQuestionLists(chosen, lists);
        QCOMPARE(ToQt(lists.Answers), answers);
        QCOMPARE(lists.Questions.front(), std::to_string(table) + "-2=");
        QCOMPARE(lists.Questions.back(), std::to_string(table) + "-9=");
    }

    void allTablesGive192Entries()
    {
        ChosenTables chosen;
        chosen.Of(quiz::Operation::Multiplication) = chosen.Of(quiz::Operation::Addition)
            = chosen.Of(quiz::Operation::Subtraction) = Tables({ 2, 3, 4, 5, 6, 7, 8, 9 });
        QuestionLists lists;
        BuildQuestionLists(chosen, lists);
        QCOMPARE(lists.Questions.size(), 192u);
        QCOMPARE(lists.Answers.size(), 192u);
        QCOMPARE(lists.Questions[0], "2x2=");
        QCOMPARE(lists.Questions[64], "2+2=");
        QCOMPARE(lists.Questions[128], "2-2=");
        QCOMPARE(lists.Questions[191], "9-9=");
        for (std::size_t i = 0; i < lists.Questions.size(); ++i)
            QCOMPARE(lists.Answers[i], std::to_string(Evaluate(lists.Questions[i])));
    }

    void shuffleKeepsEveryPairInANewOrder_data()
    {
        QTest::addColumn<bool>("allTables");
        QTest::addColumn<int>("factor");
        QTest::newRow("start, 24 entries") << false << 20;
        QTest::newRow("replay, 24 entries") << false << 30;
        QTest::newRow("start, 192 entries") << true << 20;
        QTest::newRow("replay, 192 entries") << true << 30;
    }

    // Same entries, new order, every question still beside its own answer.
    void shuffleKeepsEveryPairInANewOrder()
    {
        QFETCH(bool, allTables);
        QFETCH(int, factor);
        ChosenTables chosen;
        if (allTables)
            chosen.Of(quiz::Operation::Multiplication) = chosen.Of(quiz::Operation::Addition)
                = chosen.Of(quiz::Operation::Subtraction) = Tables({ 2, 3, 4, 5, 6, 7, 8, 9 });
        else
            chosen.Of(quiz::Operation::Multiplication) = Tables({ 6, 7, 8 });
        QuestionLists lists;
        BuildQuestionLists(chosen, lists);
        const auto before = lists;

        SeededRandom random;
        ShuffleLists(lists, factor, random);

        QVERIFY(lists.Questions != before.Questions);
        QVERIFY(std::is_permutation(lists.Questions.begin(), lists.Questions.end(),
            before.Questions.begin(), before.Questions.end()));
        for (std::size_t i = 0; i < lists.Questions.size(); ++i)
            QCOMPARE(lists.Answers[i], std::to_string(Evaluate(lists.Questions[i])));
    }

    // Every order of a short list comes out of the shuffle, and every entry of a game's
    // list reaches every position, the first included.
    void shuffleReachesEveryOrder()
    {
        SeededRandom random;
        std::set<std::vector<std::string>> orders;
        for (int run = 0; run < 2000; ++run) {
            QuestionLists lists { { "2x2=", "2x3=", "2x4=", "2x5=" }, { "4", "6", "8", "10" } };
            ShuffleLists(lists, 20, random);
            orders.insert(lists.Questions);
        }
        QCOMPARE(orders.size(), 24u);

        ChosenTables chosen;
        chosen.Of(quiz::Operation::Multiplication) = Tables({ 6, 7, 8 });
        QuestionLists built;
        BuildQuestionLists(chosen, built);
        const std::size_t count = built.Questions.size();
        std::vector<std::set<std::string>> seenAt(count);
        for (int run = 0; run < 2000; ++run) {
            QuestionLists lists = built;
            ShuffleLists(lists, 20, random);
            for (std::size_t i = 0; i < count; ++i)
                seenAt[i].insert(lists.Questions[i]);
        }
        for (std::size_t i = 0; i < count; ++i)
            QCOMPARE(seenAt[i].size(), count);
    }

    void shuffleExchangesBothListsAtOnce()
    {
        ChosenTables chosen;
        chosen.Of(quiz::Operation::Multiplication) = Tables({ 6, 7, 8 });
        QuestionLists lists;
        BuildQuestionLists(chosen, lists);
        // First exchange 0 with 13 (6x2= with 7x7=); every later draw is 0, so a = b.
        ScriptedRandom random({ 0, 13 });
        ShuffleLists(lists, 20, random);
        QCOMPARE(lists.Questions[0], "7x7=");
        QCOMPARE(lists.Answers[0], "49");
        QCOMPARE(lists.Questions[13], "6x2=");
        QCOMPARE(lists.Answers[13], "12");
        QCOMPARE(lists.Questions[1], "6x3=");
    }

    // The facts go to positions 1, 2… in the drawn order, each with its answer; the others
    // keep their order after them, the first of them at position 0, never asked.
    void putFirstMovesTheFactsUp_data()
    {
        QTest::addColumn<QStringList>("facts");
        QTest::addColumn<std::vector<int>>("draws");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("none") << QStringList {} << std::vector<int> {}
                              << QStringList { "q0", "q1", "q2", "q3", "q4", "q5" };
        // The expected order matches exchanges made from the end: q5 q2 q3 becomes q3 q2 q5 when
        // the last goes to 0, then q2 q3 q5 when the second does.
        QTest::newRow("drawn order")
            << QStringList { "q5", "q2", "q3" } << std::vector<int> { 0, 0 }
            << QStringList { "q0", "q2", "q3", "q5", "q1", "q4" };
        // Draws 2 and 1 exchange each entry with itself, so the facts keep the order given.
        QTest::newRow("the same order drawn")
            << QStringList { "q5", "q2", "q3" } << std::vector<int> { 2, 1 }
            << QStringList { "q0", "q5", "q2", "q3", "q1", "q4" };
        // Moving q0 up leaves position 0 to q1, the first of the remaining questions.
        QTest::newRow("from position 0") << QStringList { "q0", "q4" } << std::vector<int> { 1 }
                                         << QStringList { "q1", "q0", "q4", "q2", "q3", "q5" };
        // q9 still takes part in the draw, as the one scripted value must be used, but nothing is
        // added to the lists for it.
        QTest::newRow("one not in the lists") << QStringList { "q9",
            "q1" } << std::vector<int> { 0 } << QStringList { "q0", "q1", "q2", "q3", "q4", "q5" };
    }

    void putFirstMovesTheFactsUp()
    {
        QFETCH(QStringList, facts);
        QFETCH(std::vector<int>, draws);
        QFETCH(QStringList, order);
        QuestionLists lists;
        for (int k = 0; k < 6; ++k) {
            lists.Questions.push_back("q" + std::to_string(k));
            lists.Answers.push_back(std::to_string(10 * k));
        }
        std::vector<Fact> first;
        for (const QString& question : facts)
            first.push_back(
                { question.toStdString(), std::to_string(10 * question.mid(1).toInt()) });
        ScriptedRandom random(draws);
        PutFirst(lists, first, random);
        QCOMPARE(ToQt(lists.Questions), order);
        for (std::size_t i = 0; i < lists.Questions.size(); ++i)
            QCOMPARE(
                lists.Answers[i], std::to_string(10 * std::stoi(lists.Questions[i].substr(1))));
    }

    // A sheet's questions are a game's: QuestionsPerGame distinct questions of the chosen
    // tables alone, each with its right answer, in a drawn order.
    void gameFactsAreAGamesQuestions()
    {
        ChosenTables chosen;
        chosen.Of(quiz::Operation::Multiplication)[3] = true;
        chosen.Of(quiz::Operation::Addition)[5] = true;
        chosen.Of(quiz::Operation::Subtraction)[2] = true;
        SeededRandom random;
        const std::vector<Fact> facts = DrawGameFacts(chosen, random);
        QCOMPARE(facts.size(), std::size_t(QuestionsPerGame));
        std::set<std::string> distinct;
        for (const Fact& fact : facts) {
            const std::string& q = fact.Question;
            QVERIFY2(q.starts_with("3x") || q.starts_with("5+") || q.starts_with("2-"), q.c_str());
            QCOMPARE(std::stoi(fact.Answer), Evaluate(q));
            distinct.insert(q);
        }
        QCOMPARE(distinct.size(), facts.size());
        // Another draw, another order.
        std::vector<Fact> again;
        for (int tries = 0; tries < 5 && (again.empty() || again == facts); ++tries)
            again = DrawGameFacts(chosen, random);
        QVERIFY(again != facts);
    }

    // count x factor exchanges, each of two positions drawn: the only tuning of the
    // shuffle, 480 at the start of a game of three tables, 720 at its replay.
    void shuffleMakesCountTimesFactorExchanges_data()
    {
        QTest::addColumn<QList<int>>("tables");
        QTest::addColumn<int>("factor");
        QTest::addColumn<long>("exchanges");
        QTest::newRow("three tables, a first game") << QList<int> { 6, 7, 8 } << 20 << 480L;
        QTest::newRow("three tables, a replay") << QList<int> { 6, 7, 8 } << 30 << 720L;
        QTest::newRow("every table, a first game")
            << QList<int> { 2, 3, 4, 5, 6, 7, 8, 9 } << 20 << 3840L;
    }

    void shuffleMakesCountTimesFactorExchanges()
    {
        QFETCH(QList<int>, tables);
        QFETCH(int, factor);
        QFETCH(long, exchanges);
        ChosenTables chosen;
        for (const int n : tables)
            chosen.Of(quiz::Operation::Multiplication)[n] = true;
        if (tables.size() == 8)
            chosen.Of(quiz::Operation::Addition) = chosen.Of(quiz::Operation::Subtraction)
                = chosen.Of(quiz::Operation::Multiplication);
        QuestionLists lists;
        BuildQuestionLists(chosen, lists);
        long draws = 0;
        class Counting final : public RandomIndex {
        public:
            explicit Counting(long& draws)
                : draws(draws)
            {
            }
            int Draw(int count) override
            {
                ++draws;
                return count - 1;
            }
            long& draws;
        } random(draws);
        ShuffleLists(lists, factor, random);
        QCOMPARE(draws, 2 * exchanges);
    }
};

QTEST_APPLESS_MAIN(TestQuestionLists)
#include "tst_questionlists.moc"
