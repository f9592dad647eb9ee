// SPDX-License-Identifier: GPL-3.0-or-later
// What each teacher's option changes, as both front ends ask it of the core: the desktop
// windows (ui/navigation) and the page (web/core) show what these decisions give.
#include "quiz/OptionRules.h"
#include "quiz/Random.h"
#include "tests/quiz/Chosen.h"

#include <QTest>

#include <set>

using namespace quiz;

namespace {

// "1010": the options on, in the order of AllOptions.
Options OptionsOf(const QString& digits)
{
    Options options;
    for (qsizetype i = 0; i < digits.size(); ++i)
        options.Set(AllOptions[i], digits[i] == '1');
    return options;
}

const std::vector<Fact> TwoMistakes { { "7x8=", "56" }, { "3-9=", "-6" } };

}

class TestOptionRules : public QObject {
    Q_OBJECT

private slots:
    // One row per set of options: each decision is on exactly when its option is, and
    // none depends on another option.
    void decisions_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<bool>("corrects");
        QTest::addColumn<bool>("reviews");
        QTest::addColumn<bool>("readsAloud");
        QTest::addColumn<bool>("offersSheet");
        QTest::addColumn<bool>("offersBilan");
        QTest::newRow("none: the designed game")
            << "00000" << false << false << false << false << false;
        QTest::newRow("the right answer") << "10000" << true << false << false << false << false;
        QTest::newRow("the mistakes reviewed")
            << "01000" << false << true << false << false << false;
        QTest::newRow("read aloud") << "00100" << false << false << true << false << false;
        QTest::newRow("the sheet") << "00010" << false << false << false << true << false;
        QTest::newRow("the teacher's bilan") << "00001" << false << false << false << false << true;
        QTest::newRow("all but the right answer")
            << "01111" << false << true << true << true << true;
        QTest::newRow("every one") << "11111" << true << true << true << true << true;
    }

    void decisions()
    {
        QFETCH(QString, options);
        QFETCH(bool, corrects);
        QFETCH(bool, reviews);
        QFETCH(bool, readsAloud);
        QFETCH(bool, offersSheet);
        QFETCH(bool, offersBilan);
        const Options on = OptionsOf(options);

        const auto corrected = WrongCorrection(on, { "7x8=", "56" });
        QCOMPARE(corrected.has_value(), corrects);
        if (corrected) {
            QCOMPARE(QString::fromStdString(corrected->Shown), "7x8=56");
            QCOMPARE(QString::fromStdString(corrected->Spoken), "7 fois 8 font 56");
        }

        const QuestionTexts texts = TextsForQuestion("7x8=", 3, 2);
        const auto asked = QuestionReadAloud(on, texts);
        QCOMPARE(asked.has_value(), readsAloud);
        if (asked)
            QCOMPARE(QString::fromStdString(*asked), "Combien font 7 fois 8 ?");

        QCOMPARE(EndReview(on, TwoMistakes).has_value(), reviews);
        QCOMPARE(ReplayAsksMistakesFirst(on), reviews);
        QCOMPARE(SheetOffered(on), offersSheet);
        QCOMPARE(BilanOffered(on), offersBilan);
    }

    // The review lists the mistakes in the order they were asked, each with its answer,
    // and a screen reader hears the heading then each one; a game without a mistake says
    // so.
    void reviewListsTheMistakesInOrder_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("none") << 0 << "Aucune erreur dans cette partie !" << QStringList {}
                              << "Aucune erreur dans cette partie !";
        QTest::newRow("one") << 1
                             << "Ton erreur, avec la bonne réponse :" << QStringList { "7x8=56" }
                             << "Ton erreur, avec la bonne réponse : 7 fois 8 font 56";
        QTest::newRow("two") << 2 << "Tes 2 erreurs, avec les bonnes réponses :"
                             << QStringList { "7x8=56", "3-9=-6" }
                             << "Tes 2 erreurs, avec les bonnes réponses : 7 fois 8 font 56 3 "
                                "moins 9 font moins 6";
    }

    void reviewListsTheMistakesInOrder()
    {
        QFETCH(int, count);
        QFETCH(QString, heading);
        QFETCH(QStringList, shown);
        QFETCH(QString, spoken);
        const std::vector<Fact> mistakes(TwoMistakes.begin(), TwoMistakes.begin() + count);
        const auto review = EndReview(OptionsOf("0100"), mistakes);
        QVERIFY(review);
        QCOMPARE(QString::fromStdString(review->Heading), heading);
        QStringList listed;
        for (const Text& text : review->Corrected)
            listed << QString::fromStdString(text.Shown);
        QCOMPARE(listed, shown);
        QCOMPARE(QString::fromStdString(review->Spoken), spoken);
    }

    // The option's number among AllOptions, and none out of their range: a number past
    // the last is not another option.
    void optionNumbers_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("option");
        QTest::newRow("first") << 0 << static_cast<int>(Option::ShowAnswer);
        QTest::newRow("last") << static_cast<int>(OptionCount) - 1
                              << static_cast<int>(AllOptions[OptionCount - 1]);
        QTest::newRow("one past the last") << static_cast<int>(OptionCount) << -1;
        QTest::newRow("twice the count") << 2 * static_cast<int>(OptionCount) << -1;
        QTest::newRow("negative") << -1 << -1;
    }

    void optionNumbers()
    {
        QFETCH(int, number);
        QFETCH(int, option);
        const auto found = OptionNumbered(number);
        QCOMPARE(found ? static_cast<int>(*found) : -1, option);
    }

    // The sheet holds a game's questions from the chosen tables and no other, each once,
    // with its right answer beside it in the same order, and names the tables; too few
    // tables give the settings window's message and nothing to print.
    void sheetOfTheChosenTables()
    {
        ClockSeededRandom random;
        random.SeedFromClock();
        const Sheet sheet = DrawSheet(ChosenOf({ 7 }, { 2, 3 }), random);
        QVERIFY(sheet.Message.empty());
        QCOMPARE(QString::fromStdString(sheet.Tables),
            "Table de multiplication de 7 ; tables d'addition de 2 et 3");
        QCOMPARE(sheet.Facts.size(), std::size_t(QuestionsPerGame));
        QCOMPARE(sheet.Answers.size(), sheet.Facts.size());
        std::set<std::string> seen;
        for (std::size_t i = 0; i < sheet.Facts.size(); ++i) {
            const Fact& fact = sheet.Facts[i];
            const QString question = QString::fromStdString(fact.Question);
            QVERIFY2(
                question.startsWith("7x") || question.startsWith("2+") || question.startsWith("3+"),
                qPrintable(question));
            QVERIFY2(seen.insert(fact.Question).second, qPrintable(question));
            QCOMPARE(sheet.Answers[i].Shown, fact.Question + fact.Answer);
        }

        const Sheet none = DrawSheet(ChosenOf({ 7, 8 }), random);
        QCOMPARE(
            QString::fromStdString(none.Message), QString::fromStdString(TooFewTablesMessage()));
        QVERIFY(none.Facts.empty());
        QVERIFY(none.Tables.empty());
    }

    // Which pages each printing holds, as a print dialog's range keeps them ("Q" the
    // questions, "A" the answers; 0 is no range), whether it draws new questions, and
    // whether what it printed is kept for its answers later.
    void sheetPrintings_data()
    {
        QTest::addColumn<SheetPrint>("print");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("pages");
        QTest::addColumn<bool>("draws");
        QTest::addColumn<bool>("keeps");
        QTest::newRow("the pupils' sheet") << SheetPrint::Pupil << 0 << 0 << "Q" << true << false;
        QTest::newRow("the teacher's") << SheetPrint::Teacher << 0 << 0 << "QA" << true << true;
        QTest::newRow("the answers again")
            << SheetPrint::Answers << 0 << 0 << "A" << false << false;
        QTest::newRow("the teacher's, page 2 to 2")
            << SheetPrint::Teacher << 2 << 2 << "A" << true << true;
        QTest::newRow("the teacher's, page 1 to 1")
            << SheetPrint::Teacher << 1 << 1 << "Q" << true << true;
        QTest::newRow("the teacher's, 1 to 9")
            << SheetPrint::Teacher << 1 << 9 << "QA" << true << true;
        QTest::newRow("the pupils', page 2 to 3")
            << SheetPrint::Pupil << 2 << 3 << "" << true << false;
    }
    void sheetPrintings()
    {
        QFETCH(SheetPrint, print);
        QFETCH(int, first);
        QFETCH(int, last);
        QString pages;
        for (const SheetPage page : PagesInRange(SheetPages(print), first, last))
            pages += page == SheetPage::Questions ? 'Q' : 'A';
        QTEST(pages, "pages");
        QTEST(DrawsSheet(print), "draws");
        QTEST(KeepsSheet(print), "keeps");
    }
};

QTEST_APPLESS_MAIN(TestOptionRules)
#include "tst_optionrules.moc"
