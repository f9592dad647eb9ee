// SPDX-License-Identifier: GPL-3.0-or-later
// A game's result through its code, and the class bilan of the results shown.
#include "quiz/Bilan.h"
#include "quiz/Rules.h"
#include "tests/quiz/Chosen.h"

#include <QTest>

#include <map>

using namespace quiz;

Q_DECLARE_METATYPE(quiz::GameResult)

namespace {

// A result of the tables chosen with these mistakes, the score what they leave.
GameResult ResultOf(std::uint32_t id, const ChosenTables& tables, std::vector<Miss> mistakes)
{
    GameResult result;
    result.Id = id;
    result.Tables = tables;
    result.Score = QuestionsPerGame - static_cast<int>(mistakes.size());
    result.Mistakes = std::move(mistakes);
    return result;
}

bool SameResult(const GameResult& a, const GameResult& b)
{
    for (const Operation operation : Operations) {
        for (int n = FirstTable; n <= LastTable; ++n) {
            if (a.Tables.Of(operation)[n] != b.Tables.Of(operation)[n])
                return false;
        }
    }
    return a.Id == b.Id && a.Score == b.Score && a.Mistakes == b.Mistakes;
}

// Twenty mistakes at the table of 7 and 3+, each answer given far from the right one.
std::vector<Miss> TwentyMistakes()
{
    std::vector<Miss> mistakes;
    for (int m = FirstTable; m <= LastTable; ++m)
        mistakes.push_back({ QuestionText(Operation::Multiplication, 7, m), 999 });
    for (int m = FirstTable; m <= LastTable; ++m)
        mistakes.push_back({ QuestionText(Operation::Addition, 3, m), -99 });
    for (int m = FirstTable; m < FirstTable + 4; ++m)
        mistakes.push_back({ QuestionText(Operation::Subtraction, 2, m), 50 });
    return mistakes;
}

// The code with its first character, the version, changed to another.
std::string WithVersion(std::string code, char version)
{
    code[0] = version;
    return code;
}

}

class TestBilan : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<GameResult>("result");
        QTest::newRow("no mistake") << ResultOf(0, ChosenOf({ 2, 3, 4 }), {});
        QTest::newRow("one, a negative answer given")
            << ResultOf(0xFFFFFFFF, ChosenOf({}, {}, { 2, 3, 9 }), { { "2-9=", 7 } });
        QTest::newRow("twenty, at the ends of what a field holds")
            << ResultOf(123456789, ChosenOf({ 7 }, { 3 }, { 2 }), TwentyMistakes());
        QTest::newRow("every table") << ResultOf(42,
            ChosenOf(
                { 2, 3, 4, 5, 6, 7, 8, 9 }, { 2, 3, 4, 5, 6, 7, 8, 9 }, { 2, 3, 4, 5, 6, 7, 8, 9 }),
            { { "9x9=", 18 }, { "9+9=", 81 }, { "9-9=", 1 } });
    }

    void roundTrip()
    {
        QFETCH(GameResult, result);
        const std::string code = ResultCode(result);
        QVERIFY2(code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                        "0123456789-_")
                == std::string::npos,
            code.c_str());
        const std::optional<GameResult> back = ResultOfCode(code);
        QVERIFY2(back, code.c_str());
        QVERIFY(SameResult(*back, result));
    }

    // The longest code, which the end's QR code must hold with the page's address.
    void twentyMistakesTakeSeventyFiveCharacters()
    {
        QCOMPARE(ResultCode(ResultOf(1, ChosenOf({ 7 }, { 3 }, { 2 }), TwentyMistakes())).size(),
            std::size_t(75));
    }

    void codesThatAreNoResult_data()
    {
        const std::string good
            = ResultCode(ResultOf(7, ChosenOf({ 6, 7, 8 }), { { "7x8=", 54 }, { "6x9=", 52 } }));
        QTest::addColumn<QString>("code");
        QTest::newRow("empty") << QString();
        QTest::newRow("cut short by one character")
            << QString::fromStdString(good.substr(0, good.size() - 1));
        QTest::newRow("cut to half") << QString::fromStdString(good.substr(0, good.size() / 2));
        QTest::newRow("one character too many") << QString::fromStdString(good + "A");
        QTest::newRow("a character no code has")
            << QString::fromStdString(good.substr(0, 5) + "." + good.substr(6));
        QTest::newRow("a class link") << "choix=0111000000000000000000000000";
        QTest::newRow("an address") << "https://numora.fr/#bilan=";
        QTest::newRow("version 0") << QString::fromStdString(WithVersion(good, 'A'));
        QTest::newRow("a mistake at a table not chosen") << QString::fromStdString(
            ResultCode(ResultOf(7, ChosenOf({ 6, 7, 8 }), { { "9x9=", 80 } })));
        QTest::newRow("the right answer counted as missed") << QString::fromStdString(
            ResultCode(ResultOf(7, ChosenOf({ 6, 7, 8 }), { { "7x8=", 56 } })));
        QTest::newRow("fewer than three tables")
            << QString::fromStdString(ResultCode(ResultOf(7, ChosenOf({ 6, 7 }), {})));
        GameResult overScore = ResultOf(7, ChosenOf({ 6, 7, 8 }), {});
        overScore.Score = QuestionsPerGame + 1;
        QTest::newRow("a score above twenty") << QString::fromStdString(ResultCode(overScore));
        GameResult missing = ResultOf(7, ChosenOf({ 6, 7, 8 }), { { "7x8=", 54 } });
        missing.Score = QuestionsPerGame - 2;
        QTest::newRow("fewer mistakes than the score leaves")
            << QString::fromStdString(ResultCode(missing));
    }

    void codesThatAreNoResult()
    {
        QFETCH(QString, code);
        QVERIFY(!ResultOfCode(code.toStdString()));
    }

    // A later version's code is read as far as this one knows it: what it adds after this
    // version's fields is left.
    void laterVersionReadAsFarAsKnown()
    {
        const GameResult result = ResultOf(99, ChosenOf({ 2 }, { 5, 6 }), { { "5+6=", 12 } });
        const std::string later = WithVersion(ResultCode(result), 'C') + "Zq0-_";
        const std::optional<GameResult> read = ResultOfCode(later);
        QVERIFY(read);
        QVERIFY(SameResult(*read, result));
    }

    void sameGameCountsOnce()
    {
        const GameResult result = ResultOf(5, ChosenOf({ 6, 7, 8 }), { { "7x8=", 54 } });
        const std::string code = ResultCode(result);
        ClassBilan bilan;
        QVERIFY(bilan.Add("2027-01-03T10:00", code, result));
        QVERIFY(!bilan.Add("2027-01-03T10:05", code, result));
        QCOMPARE(bilan.Entries().size(), std::size_t(1));
        QCOMPARE(bilan.Entries()[0].Time, std::string("2027-01-03T10:00"));
        // Another game of the same pupil, with the same mistakes, is another result.
        GameResult next = result;
        next.Id = 6;
        QVERIFY(bilan.Add("2027-01-03T10:06", ResultCode(next), next));
        QCOMPARE(bilan.Entries().size(), std::size_t(2));
    }

    // Thirty pupils of the tables of 6, 7 and 8: every one misses 7x8, every second 6x9,
    // every third 8x4; the last one chose 2+ as well and missed 2+9. The grid has a row for each
    // table any of them chose, the number of results that missed each question, and the bilan's
    // text keeps them all in order.
    void countsOverThirtyResults()
    {
        ClassBilan bilan;
        for (std::uint32_t i = 0; i < 30; ++i) {
            std::vector<Miss> mistakes { { "7x8=", 54 } };
            if (i % 2 == 0)
                mistakes.push_back({ "6x9=", 56 });
            if (i % 3 == 0)
                mistakes.push_back({ "8x4=", 36 });
            ChosenTables tables = ChosenOf({ 6, 7, 8 });
            if (i == 29) {
                tables.AddChosen[2] = true;
                mistakes.push_back({ "2+9=", 10 });
            }
            const GameResult result = ResultOf(1000 + i, tables, mistakes);
            QVERIFY(bilan.Add("t" + std::to_string(i), ResultCode(result), result));
        }
        std::map<std::string, int> missed;
        std::vector<std::string> rows;
        for (const ClassBilan::Row& row : bilan.Grid()) {
            rows.push_back(QuestionText(row.Of, row.Table, FirstTable));
            QCOMPARE(row.Cells.size(), std::size_t(LastTable - FirstTable + 1));
            for (const ClassBilan::Cell& cell : row.Cells)
                missed[cell.Question] = cell.Missed;
        }
        QCOMPARE(rows, (std::vector<std::string> { "6x2=", "7x2=", "8x2=", "2+2=" }));
        QCOMPARE(missed.at("7x8="), 30);
        QCOMPARE(missed.at("6x9="), 15);
        QCOMPARE(missed.at("8x4="), 10);
        QCOMPARE(missed.at("2+9="), 1);
        QCOMPARE(missed.at("8x7="), 0);
        QCOMPARE(missed.at("2+2="), 0);
        QCOMPARE(missed.size(), std::size_t(4 * 8));
        // 30 results of 19, 15 of them one less, 10 one less again, the last one less.
        QCOMPARE(bilan.TotalScore(), 30 * 19 - 15 - 10 - 1);

        const ClassBilan kept = ClassBilan::FromText(bilan.Text());
        QCOMPARE(kept.Text(), bilan.Text());
        QCOMPARE(kept.Entries().size(), std::size_t(30));
        QCOMPARE(kept.Entries()[29].Time, std::string("t29"));
    }

    // A kept text that is damaged keeps the results still readable, once each.
    void keptTextReadAsFarAsItGoes()
    {
        const GameResult a = ResultOf(1, ChosenOf({ 2, 3, 4 }), {});
        const GameResult b = ResultOf(2, ChosenOf({ 2, 3, 4 }), { { "3x3=", 6 } });
        const std::string text = "t1 " + ResultCode(a) + "\nno result here\n\nt2 " + ResultCode(b)
            + "\nt3 " + ResultCode(a) + "\nt4 " + ResultCode(b).substr(0, 10) + "\nt5";
        const ClassBilan bilan = ClassBilan::FromText(text);
        QCOMPARE(bilan.Entries().size(), std::size_t(2));
        QCOMPARE(bilan.Text(), "t1 " + ResultCode(a) + "\nt2 " + ResultCode(b) + "\n");
    }
};

QTEST_APPLESS_MAIN(TestBilan)
#include "tst_bilan.moc"
