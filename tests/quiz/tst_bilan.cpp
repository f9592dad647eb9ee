// SPDX-License-Identifier: GPL-3.0-or-later
// A game's result through its code, and the class bilan of the results shown: the days it
// counts, its school year, each pupil's part.
#include "quiz/Bilan.h"
#include "quiz/BilanAddress.h"
#include "quiz/QrCode.h"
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
    return a.Id == b.Id && a.Score == b.Score && a.Mistakes == b.Mistakes && a.Name == b.Name;
}

GameResult Named(GameResult result, std::string name)
{
    result.Name = std::move(name);
    return result;
}

// A stamp of that day and time, at UTC+1, as the page writes them in winter.
std::string StampOf(int day, int month = 1, int year = 2027, std::string_view hour = "10:00")
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%.5s:00+01:00", year, month, day, hour.data());
    return text;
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
        QTest::newRow("a name with accents")
            << Named(ResultOf(3, ChosenOf({ 2, 3, 4 }), { { "4x4=", 14 } }), "Zoé-Chloé N’Diaye");
        QTest::newRow("a number for a name") << Named(ResultOf(4, ChosenOf({ 2, 3, 4 }), {}), "17");
        QTest::newRow("a name in another alphabet")
            << Named(ResultOf(5, ChosenOf({ 2, 3, 4 }), {}), "Лев Ωμέγα 李");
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

    // The longest codes, which the end's QR code must hold with the page's address.
    void longestCodes()
    {
        const GameResult twenty = ResultOf(1, ChosenOf({ 7 }, { 3 }, { 2 }), TwentyMistakes());
        QCOMPARE(ResultCode(twenty).size(), std::size_t(76));
        QCOMPARE(ResultCode(Named(twenty, "Éléonore-Anaïs Bérénice")).size(), std::size_t(113));
        QCOMPARE(ResultCode(Named(twenty, "ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ")).size(), std::size_t(140));
    }

    // Codes drawn before names were asked, on screens and on paper, still open: results with
    // no name.
    void firstVersionCodesOpen()
    {
        const auto named = ResultOfCode("BEjRWeA4AAJFwmScTY");
        QVERIFY(named);
        QVERIFY(SameResult(*named,
            ResultOf(0x12345678, ChosenOf({ 6, 7, 8 }), { { "7x8=", 54 }, { "6x9=", 56 } })));
        const auto perfect = ResultOfCode("BAAAAAQDAAaA");
        QVERIFY(perfect);
        QVERIFY(SameResult(*perfect, ResultOf(1, ChosenOf({}, { 2, 3 }, { 9 }), {})));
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
        const GameResult game = ResultOf(7, ChosenOf({ 6, 7, 8 }), {});
        for (const auto& [what, name] :
            std::vector<std::pair<const char*, std::string>> { { "a name of markup", "<b>Léa</b>" },
                { "a formula for a name", "=1+1" }, { "a name with a line end", "Léa\nTom" },
                { "a name not trimmed", " Léa" }, { "a name of 25 letters", std::string(25, 'a') },
                { "a name that is not UTF-8", "L\351a" }, { "a name cut inside a letter", "L\xC3" },
                { "an emoji for a name", "Léa \xF0\x9F\x98\x80" } })
            QTest::newRow(what) << QString::fromLatin1(ResultCode(Named(game, name)));
        const std::string named = ResultCode(Named(game, "Léa"));
        QTest::newRow("a name cut short")
            << QString::fromStdString(named.substr(0, named.size() - 2));
    }

    void codesThatAreNoResult()
    {
        QFETCH(QString, code);
        QVERIFY(!ResultOfCode(code.toLatin1().toStdString()));
    }

    // A later version's code is read as far as this one knows it: what it adds after this
    // version's fields is left.
    void laterVersionReadAsFarAsKnown()
    {
        const GameResult result
            = Named(ResultOf(99, ChosenOf({ 2 }, { 5, 6 }), { { "5+6=", 12 } }), "Inès");
        const std::string later = WithVersion(ResultCode(result), 'D') + "Zq0-_";
        const std::optional<GameResult> read = ResultOfCode(later);
        QVERIFY(read);
        QVERIFY(SameResult(*read, result));
    }

    void sameGameCountsOnce()
    {
        const GameResult result = ResultOf(5, ChosenOf({ 6, 7, 8 }), { { "7x8=", 54 } });
        const std::string code = ResultCode(result);
        ClassBilan bilan;
        QCOMPARE(bilan.Add(StampOf(3), code, result), ClassBilan::Adding::Added);
        QCOMPARE(bilan.Add(StampOf(3, 1, 2027, "10:05"), code, result), ClassBilan::Adding::Known);
        QCOMPARE(bilan.Entries().size(), std::size_t(1));
        QCOMPARE(bilan.Entries()[0].Time, StampOf(3));
        // Another game of the same pupil, with the same mistakes, is another result.
        GameResult next = result;
        next.Id = 6;
        QCOMPARE(bilan.Add(StampOf(3), ResultCode(next), next), ClassBilan::Adding::Added);
        QCOMPARE(bilan.Entries().size(), std::size_t(2));
        // A time that is no stamp is no result's.
        next.Id = 7;
        QCOMPARE(bilan.Add("hier", ResultCode(next), next), ClassBilan::Adding::NoTime);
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
                tables.Of(quiz::Operation::Addition)[2] = true;
                mistakes.push_back({ "2+9=", 10 });
            }
            const GameResult result = ResultOf(1000 + i, tables, mistakes);
            QCOMPARE(bilan.Add(StampOf(1 + static_cast<int>(i)), ResultCode(result), result),
                ClassBilan::Adding::Added);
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
        QCOMPARE(kept.Entries()[29].Time, StampOf(30));
    }

    // A kept text that is damaged keeps the results still readable, once each.
    void keptTextReadAsFarAsItGoes()
    {
        const GameResult a = ResultOf(1, ChosenOf({ 2, 3, 4 }), {});
        const GameResult b = ResultOf(2, ChosenOf({ 2, 3, 4 }), { { "3x3=", 6 } });
        const GameResult c = ResultOf(3, ChosenOf({ 2, 3, 4 }), {});
        const std::string t1 = StampOf(1), t2 = StampOf(2);
        const std::string text = t1 + " " + ResultCode(a) + "\nno result here\n\n" + t2 + " "
            + ResultCode(b) + "\n" + StampOf(3) + " " + ResultCode(a) + "\n" + StampOf(4) + " "
            + ResultCode(b).substr(0, 10) + "\n2027-02-30T10:00:00+01:00 " + ResultCode(c) + "\n"
            + StampOf(5);
        const ClassBilan bilan = ClassBilan::FromText(text);
        QCOMPARE(bilan.Entries().size(), std::size_t(2));
        QCOMPARE(bilan.Text(), t1 + " " + ResultCode(a) + "\n" + t2 + " " + ResultCode(b) + "\n");
    }
    // What each choice of days counts on 4 January 2027, at 16:30.
    void daysCounted_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<QList<int>>("kept");
        QTest::newRow("today") << int(BilanDays::Today) << QList<int> { 4, 5, 6, 7 };
        QTest::newRow("the last 7 days")
            << int(BilanDays::LastWeek) << QList<int> { 3, 4, 5, 6, 7 };
        QTest::newRow("the school year")
            << int(BilanDays::SchoolYear) << QList<int> { 1, 2, 3, 4, 5, 6, 7 };
    }

    void daysCounted()
    {
        QFETCH(int, days);
        QFETCH(QList<int>, kept);
        // Results 1 to 7: the first day of the school year; 28 December, a week and a day
        // before; 29 December, the first of the last 7 days; 3 January, late in the evening
        // in UTC, which is already today here; this morning in UTC; this afternoon; and
        // tomorrow, on a clock set wrong, which every choice counts.
        const std::vector<std::string> stamps { "2026-09-01T08:30:00+02:00",
            StampOf(28, 12, 2026, "23:59"), StampOf(29, 12, 2026, "00:00"),
            "2027-01-03T23:30:00.000Z", "2027-01-04T07:15:00.000Z", StampOf(4, 1, 2027, "16:30"),
            StampOf(5) };
        ClassBilan bilan;
        std::string text;
        for (std::size_t i = 0; i < stamps.size(); ++i) {
            const GameResult result
                = ResultOf(static_cast<std::uint32_t>(i + 1), ChosenOf({ 2, 3, 4 }), {});
            text += stamps[i] + " " + ResultCode(result) + "\n";
        }
        const LocalTime today = *ReadStamp(StampOf(4, 1, 2027, "16:30"), 60);
        const ClassBilan within
            = ClassBilan::FromText(text, 60).Within(static_cast<BilanDays>(days), today);
        QList<int> ids;
        for (const ClassBilan::Entry& entry : within.Entries())
            ids.append(static_cast<int>(entry.Result.Id));
        QCOMPARE(ids, kept);
    }

    // The school year begins on 1 September: what was shown before it is taken out.
    void schoolYear_data()
    {
        QTest::addColumn<QString>("today");
        QTest::addColumn<QString>("firstDay");
        QTest::addColumn<QString>("keptUntil");
        QTest::newRow("in the autumn") << "2026-10-15"
                                       << "2026-09-01"
                                       << "31 août 2027";
        QTest::newRow("in the spring") << "2027-04-02"
                                       << "2026-09-01"
                                       << "31 août 2027";
        QTest::newRow("the last day") << "2027-08-31"
                                      << "2026-09-01"
                                      << "31 août 2027";
        QTest::newRow("the first day") << "2027-09-01"
                                       << "2027-09-01"
                                       << "31 août 2028";
        QTest::newRow("a leap year's February") << "2028-02-29"
                                                << "2027-09-01"
                                                << "31 août 2028";
    }

    void schoolYear()
    {
        QFETCH(QString, today);
        QFETCH(QString, firstDay);
        QFETCH(QString, keptUntil);
        const LocalTime day = *ReadStamp(today.toStdString() + "T12:00:00+02:00", 0);
        QCOMPARE(SchoolYearStart(day),
            ReadStamp(firstDay.toStdString() + "T00:00+02:00", 0)->DayNumber());
        QCOMPARE(QString::fromStdString(SchoolYearEnd(day)), keptUntil);

        ClassBilan bilan;
        const GameResult last = ResultOf(1, ChosenOf({ 2, 3, 4 }), {});
        const GameResult first = ResultOf(2, ChosenOf({ 2, 3, 4 }), {});
        bilan.Add(firstDay.toStdString() + "T00:00:00+02:00", ResultCode(first), first);
        bilan.Add(StampOf(31, 8, day.Month >= 9 ? day.Year : day.Year - 1, "23:59"),
            ResultCode(last), last);
        QCOMPARE(bilan.RemoveBefore(SchoolYearStart(day)), std::size_t(1));
        QCOMPARE(bilan.Entries().size(), std::size_t(1));
        QCOMPARE(bilan.Entries()[0].Result.Id, std::uint32_t(2));
        QCOMPARE(ClassBilan::FromText(bilan.Text()).Text(), bilan.Text());
    }

    void stampsThatAreNone_data()
    {
        QTest::addColumn<QString>("stamp");
        QTest::newRow("empty") << "";
        QTest::newRow("a day only") << "2027-01-04";
        QTest::newRow("31 April") << "2027-04-31T10:00:00+02:00";
        QTest::newRow("29 February of a common year") << "2027-02-29T10:00:00+01:00";
        QTest::newRow("hour 24") << "2027-01-04T24:00:00+01:00";
        QTest::newRow("no zone and no end") << "2027-01-04T10:00:00+01";
        QTest::newRow("a zone of 15 hours") << "2027-01-04T10:00:00+15:00";
        QTest::newRow("letters") << "2027-01-0xT10:00:00Z";
        QTest::newRow("an empty fraction") << "2027-01-04T10:00:00.Z";
    }

    void stampsThatAreNone()
    {
        QFETCH(QString, stamp);
        QVERIFY(!ReadStamp(stamp.toStdString(), 0));
    }

    // Léa, LÉA and " léa " are one pupil; Lea another; the results with no name last, and
    // the others in French order.
    void pupils()
    {
        struct Game {
            const char* name;
            std::vector<Miss> mistakes;
        };
        const std::vector<Game> games {
            { "Léa", { { "7x8=", 54 }, { "6x9=", 52 } } },
            { "Zoé", {} },
            { "", { { "6x6=", 35 } } },
            { "LÉA", { { "6x9=", 56 } } },
            { "Émile", { { "7x8=", 55 } } },
            { "Lea", {} },
            { "léa", { { "6x9=", 53 }, { "8x8=", 63 } } },
            { "Elsa", {} },
            { "", {} },
        };
        ClassBilan bilan;
        for (std::size_t i = 0; i < games.size(); ++i) {
            const GameResult result = Named(ResultOf(static_cast<std::uint32_t>(100 + i),
                                                ChosenOf({ 6, 7, 8 }), games[i].mistakes),
                games[i].name);
            QCOMPARE(bilan.Add(StampOf(4, 1, 2027, "09:0" + std::to_string(i)), ResultCode(result),
                         result),
                ClassBilan::Adding::Added);
        }
        std::vector<std::string> names;
        for (const ClassBilan::Pupil& pupil : bilan.Pupils())
            names.push_back(pupil.Name);
        QCOMPARE(names, (std::vector<std::string> { "Elsa", "Émile", "Lea", "Léa", "Zoé", "" }));
        const ClassBilan::Pupil lea = bilan.Pupils()[3];
        QCOMPARE(lea.Games, (std::vector<std::size_t> { 0, 3, 6 }));
        QCOMPARE(lea.Questions.size(), std::size_t(3));
        QCOMPARE(lea.Questions[0].Question, std::string("6x9="));
        QCOMPARE(lea.Questions[0].Typed, (std::vector<int> { 52, 56, 53 }));
        QCOMPARE(lea.Questions[1].Question, std::string("7x8="));
        QCOMPARE(lea.Questions[2].Question, std::string("8x8="));
        QCOMPARE(bilan.Pupils()[5].Games, (std::vector<std::size_t> { 2, 8 }));
    }

    // Taking out one result leaves the others as they were.
    void removeOne()
    {
        ClassBilan bilan;
        for (std::uint32_t id = 1; id <= 3; ++id) {
            const GameResult result = ResultOf(id, ChosenOf({ 2, 3, 4 }), {});
            bilan.Add(StampOf(static_cast<int>(id)), ResultCode(result), result);
        }
        const std::string before = bilan.Text();
        QVERIFY(bilan.Remove(2));
        QVERIFY(!bilan.Remove(2));
        QCOMPARE(bilan.Entries().size(), std::size_t(2));
        QCOMPARE(bilan.Entries()[1].Result.Id, std::uint32_t(3));
        const std::size_t second = before.find('\n') + 1;
        QCOMPARE(
            bilan.Text(), before.substr(0, second) + before.substr(before.find('\n', second) + 1));
    }

    // A bilan as full as it may be refuses the next result, and keeps all it has.
    void fullBilanKeepsWhatItHas()
    {
        ClassBilan bilan;
        const GameResult twenty
            = Named(ResultOf(0, ChosenOf({ 7 }, { 3 }, { 2 }), TwentyMistakes()),
                "ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ");
        std::uint32_t id = 0;
        ClassBilan::Adding added = ClassBilan::Adding::Added;
        while (added == ClassBilan::Adding::Added) {
            GameResult result = twenty;
            result.Id = ++id;
            added = bilan.Add(StampOf(4), ResultCode(result), result);
        }
        QCOMPARE(added, ClassBilan::Adding::Full);
        QCOMPARE(bilan.Entries().size(), std::size_t(id - 1));
        QVERIFY(bilan.Text().size() <= BilanMaxSize);
        QVERIFY(bilan.Text().size() > BilanMaxSize - 200);
        // A year of a class fits many times over.
        QVERIFY(bilan.Entries().size() > 2000);
        QCOMPARE(ClassBilan::FromText(bilan.Text()).Entries().size(), bilan.Entries().size());
        // A kept text already past the bound (a later version's, or one made by hand) is
        // read whole: nothing of it is lost, and it takes no more.
        std::string past = bilan.Text();
        GameResult more = twenty;
        for (int i = 0; i < 100; ++i) {
            more.Id = ++id;
            past += StampOf(5) + " " + ResultCode(more) + "\n";
        }
        ClassBilan read = ClassBilan::FromText(past);
        QCOMPARE(read.Text(), past);
        more.Id = ++id;
        QCOMPARE(read.Add(StampOf(6), ResultCode(more), more), ClassBilan::Adding::Full);
    }
    // The end's QR code, at most version 13 at level M, holds the school's address of up
    // to 100 characters with the longest result: 20 mistakes and a name of 24 accented
    // letters, or of 24 letters of three bytes each (Chinese).
    void longestAddressFitsTheEndsCode_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("version");
        QTest::newRow("24 accented letters") << QString(24, QChar(0xC9)) << 11;
        QTest::newRow("24 Chinese letters") << QString(24, QChar(0x674E)) << 12;
    }

    void longestAddressFitsTheEndsCode()
    {
        QFETCH(QString, name);
        QFETCH(int, version);
        const std::string typed = "https://ecole.example.fr/" + std::string(100 - 25, 'n');
        const auto address = BilanAddress(typed);
        QVERIFY(address);
        QCOMPARE(address->size(), BilanAddressMaxSize);
        GameResult result = ResultOf(0xFFFFFFFF, ChosenOf({ 7 }, { 3 }, { 2 }), TwentyMistakes());
        result.Name = name.toStdString();
        QVERIFY(ResultOfCode(ResultCode(result)));
        const std::string link = ResultLink(*address, result);
        QCOMPARE(link, typed + "#bilan=" + ResultCode(result));
        const QrCode code = QrCode::Encode(link, LargestResultVersion);
        QCOMPARE(code.Version(), version);
    }

    // The class page's address a teacher gives the desktop program: taken as the school's
    // site is written, without the spaces around it; anything a phone could not open, or
    // that an end code could not hold, is none.
    void pageAddresses_data()
    {
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QByteArray>("taken");
        const QByteArray longest = "https://ecole.fr/" + QByteArray(100 - 17, 'a');
        QTest::newRow("https") << QByteArray("https://ecole.fr/numora/")
                               << QByteArray("https://ecole.fr/numora/");
        QTest::newRow("http, a port and a query") << QByteArray("http://10.0.0.2:8080/n.html?c=2")
                                                  << QByteArray("http://10.0.0.2:8080/n.html?c=2");
        QTest::newRow("capitals, spaces around")
            << QByteArray("  HTTPS://Ecole.fr/ \r\n") << QByteArray("HTTPS://Ecole.fr/");
        QTest::newRow("100 characters") << longest << longest;
        QTest::newRow("101 characters") << longest + "a" << QByteArray();
        QTest::newRow("100,000 characters")
            << "https://e.fr/" + QByteArray(100000, 'a') << QByteArray();
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("no scheme") << QByteArray("ecole.fr/numora") << QByteArray();
        QTest::newRow("a file") << QByteArray("file:///home/prof/numora.html") << QByteArray();
        QTest::newRow("script") << QByteArray("javascript:alert(1)") << QByteArray();
        QTest::newRow("no host") << QByteArray("https://") << QByteArray();
        QTest::newRow("no host, a path") << QByteArray("https:///numora") << QByteArray();
        QTest::newRow("a fragment") << QByteArray("https://ecole.fr/#choix=1") << QByteArray();
        QTest::newRow("a space inside") << QByteArray("https://ecole.fr/ma page") << QByteArray();
        QTest::newRow("a tab inside") << QByteArray("https://ecole.fr/\tx") << QByteArray();
        QTest::newRow("a control character") << QByteArray("https://ecole.fr/\x01") << QByteArray();
    }

    void pageAddresses()
    {
        QFETCH(QByteArray, typed);
        QFETCH(QByteArray, taken);
        const auto address = BilanAddress(std::string_view(typed.constData(), typed.size()));
        QCOMPARE(address.has_value(), !taken.isEmpty());
        if (address)
            QCOMPARE(QByteArray::fromStdString(*address), taken);
    }
};

QTEST_APPLESS_MAIN(TestBilan)
#include "tst_bilan.moc"
