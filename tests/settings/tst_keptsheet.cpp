// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's last sheet, kept so that its answers can be printed on another day: its
// text, and the file beside the settings file.
#include "quiz/Random.h"
#include "settings/ChosenTables.h"
#include "settings/ClassLink.h"
#include "settings/Facts.h"
#include "settings/KeptSheet.h"
#include "settings/SheetFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace settings;

namespace {

// Multiplication 7, addition 2 and 3, and "Son", which the sheet leaves alone.
Choice ChoiceOf7And23()
{
    Choice choice;
    for (const int k : { SoundToggle, TableToggle(Operation::Multiplication, 7),
             TableToggle(Operation::Addition, 2), TableToggle(Operation::Addition, 3) })
        choice.SetTicked(k, true);
    return choice;
}

quiz::Sheet Drawn()
{
    quiz::ClockSeededRandom random;
    random.SeedFromClock();
    return quiz::DrawSheet(TablesOf(ChoiceOf7And23()), random);
}

void CompareSheets(const quiz::Sheet& read, const quiz::Sheet& drawn)
{
    QCOMPARE(read.Tables, drawn.Tables);
    QCOMPARE(read.Facts, drawn.Facts);
    QCOMPARE(read.Answers.size(), drawn.Answers.size());
    for (std::size_t i = 0; i < drawn.Answers.size(); ++i)
        QCOMPARE(read.Answers[i].Shown, drawn.Answers[i].Shown);
}

}

class TestKeptSheet : public QObject {
    Q_OBJECT

private slots:
    // The text names the choice as a class link does, then the questions in their order:
    // read back, it gives the same sheet, its answers worked out again, with either line
    // end.
    void readBack_data()
    {
        QTest::addColumn<bool>("lineFeeds");
        QTest::newRow("as written, CR LF") << false;
        QTest::newRow("LF, as an editor may leave it") << true;
    }
    void readBack()
    {
        QFETCH(bool, lineFeeds);
        const quiz::Sheet drawn = Drawn();
        std::string text = KeptSheetText(ChoiceOf7And23(), drawn);
        QVERIFY(text.starts_with(FragmentOf(ChoiceOf7And23()) + std::string(LineEnd)));
        QVERIFY(
            text.find(drawn.Facts.front().Question + std::string(LineEnd)) != std::string::npos);
        if (lineFeeds)
            std::erase(text, '\r');
        const auto read = ReadKeptSheet(text);
        QVERIFY(read);
        CompareSheets(*read, drawn);
    }

    // Any other text is no kept sheet: nothing is printed from it.
    void refused_data()
    {
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("change");
        QTest::newRow("empty") << 0 << "";
        QTest::newRow("a question short") << quiz::QuestionsPerGame - 1 << "";
        QTest::newRow("a question more") << quiz::QuestionsPerGame + 1 << "";
        QTest::newRow("another key") << quiz::QuestionsPerGame << "key";
        QTest::newRow("a question of a table not chosen") << quiz::QuestionsPerGame << "9x9=";
        QTest::newRow("no question at all") << quiz::QuestionsPerGame << "bonjour";
        QTest::newRow("a blank line at the end") << quiz::QuestionsPerGame << "blank";
    }
    void refused()
    {
        QFETCH(int, questions);
        QFETCH(QString, change);
        quiz::Sheet sheet = Drawn();
        if (questions == 0) {
            QVERIFY(!ReadKeptSheet(""));
            return;
        }
        while (sheet.Facts.size() > static_cast<std::size_t>(questions))
            sheet.Facts.pop_back();
        while (sheet.Facts.size() < static_cast<std::size_t>(questions))
            sheet.Facts.push_back(sheet.Facts.front());
        if (change != "key" && change != "blank" && !change.isEmpty())
            sheet.Facts.back().Question = change.toStdString();
        std::string text = KeptSheetText(ChoiceOf7And23(), sheet);
        if (change == "key")
            text.replace(0, text.find('='), "tables");
        if (change == "blank")
            text += LineEnd;
        QVERIFY(!ReadKeptSheet(text));
    }

    // Kept in the settings folder, in place of the last one; where there is no folder,
    // nothing is kept, and saying so is the caller's.
    void file()
    {
        QTemporaryDir folder;
        const quiz::Sheet first = Drawn();
        const quiz::Sheet second = Drawn();
        QVERIFY(!LoadKeptSheet(folder.path().toStdString()));
        QVERIFY(KeepSheet(folder.path().toStdString(), ChoiceOf7And23(), first));
        QVERIFY(KeepSheet(folder.path().toStdString(), ChoiceOf7And23(), second));
        const auto read = LoadKeptSheet(folder.path().toStdString());
        QVERIFY(read);
        CompareSheets(*read, second);
        QVERIFY(QFile::exists(folder.filePath(QString::fromUtf8(SheetFileName.data()))));

        const QString missing = folder.filePath("Numora KQ");
        QVERIFY(!KeepSheet(missing.toStdString(), ChoiceOf7And23(), first));
        QVERIFY(!QFile::exists(missing));
    }
};

QTEST_APPLESS_MAIN(TestKeptSheet)
#include "tst_keptsheet.moc"
