// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet printed, read back from its PDF with poppler's tools as a teacher would find
// it on paper: each printing's pages, its range and copies all of one draw, the items
// lined up, and the answers of the teacher's last sheet printed on another day.
#include "quiz/Captions.h"
#include "quiz/OptionRules.h"
#include "quiz/Random.h"
#include "settings/ChosenTables.h"
#include "settings/SheetFile.h"
#include "ui/Facts.h"
#include "ui/desktop/SheetPrinter.h"
#include "ui/forms/Look.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using ui::Q;

namespace {

// Multiplication 7, addition 2 and 3.
settings::Choice ChoiceOf7And23()
{
    settings::Choice choice;
    for (const int k : { settings::TableToggle(settings::Operation::Multiplication, 7),
             settings::TableToggle(settings::Operation::Addition, 2),
             settings::TableToggle(settings::Operation::Addition, 3) })
        choice.SetTicked(k, true);
    return choice;
}

quiz::Sheet Drawn()
{
    quiz::ClockSeededRandom random;
    random.SeedFromClock();
    return quiz::DrawSheet(settings::TablesOf(ChoiceOf7And23()), random);
}

QString Run(const QString& tool, const QStringList& arguments)
{
    const QString path = QStandardPaths::findExecutable(tool);
    if (path.isEmpty())
        return "<" + tool + " (poppler-utils) is needed to read the sheet back>";
    QProcess process;
    process.start(path, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A printing into a PDF, as the print dialog leaves the printer: a page range (0 for
// none), copies, collated or not. Returns the PDF's file and each page's text.
struct Printed {
    QString file;
    QStringList pages;
};
Printed Print(const QTemporaryDir& dir, const quiz::Sheet& sheet, quiz::SheetPrint print,
    int first = 0, int last = 0, int copies = 1, bool collate = true)
{
    static int count = 0;
    Printed printed { dir.filePath(QString("printing-%1.pdf").arg(++count)), {} };
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed.file);
        if (first > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(first, last);
        }
        printer.setCopyCount(copies);
        printer.setCollateCopies(collate);
        if (!ui::PrintOn(printer, sheet, print))
            return printed;
    }
    printed.pages = Run("pdftotext", { "-layout", printed.file, "-" }).split('\f');
    // pdftotext ends the last page with a form feed too.
    if (!printed.pages.isEmpty() && printed.pages.last().trimmed().isEmpty())
        printed.pages.removeLast();
    return printed;
}

// "Q" for a page of the sheet's questions (with no answer), "A" for a page of its answers,
// "?" for any other page.
QString KindOf(const QString& page, const quiz::Sheet& sheet)
{
    bool questions = page.contains(Q(ui::ProgramName)) && page.contains(Q(quiz::SheetNameCaption));
    bool answers = page.contains(Q(quiz::SheetAnswersCaption));
    for (std::size_t i = 0; i < sheet.Facts.size(); ++i) {
        questions = questions && page.contains(Q(sheet.Facts[i].Question) + " ____")
            && !page.contains(Q(sheet.Answers[i].Shown));
        answers = answers && page.contains(Q(sheet.Answers[i].Shown));
    }
    return questions && page.contains(Q(sheet.Tables)) ? "Q" : answers ? "A" : "?";
}

}

class TestSheet : public QObject {
    Q_OBJECT

private slots:
    // Each printing's pages, in the range and copies its dialog asked for, every one of
    // them from the one sheet drawn: its questions' pages alike, its answers' pages alike.
    void printings_data()
    {
        QTest::addColumn<quiz::SheetPrint>("print");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<QString>("pages");
        using P = quiz::SheetPrint;
        QTest::newRow("the pupils': questions alone") << P::Pupil << 0 << 0 << 1 << true << "Q";
        QTest::newRow("the teacher's: questions, then answers")
            << P::Teacher << 0 << 0 << 1 << true << "QA";
        QTest::newRow("the teacher's, pages 2 to 2") << P::Teacher << 2 << 2 << 1 << true << "A";
        QTest::newRow("the teacher's, pages 1 to 1") << P::Teacher << 1 << 1 << 1 << true << "Q";
        QTest::newRow("the teacher's, 3 copies collated")
            << P::Teacher << 0 << 0 << 3 << true << "QAQAQA";
        QTest::newRow("the teacher's, 2 copies uncollated")
            << P::Teacher << 0 << 0 << 2 << false << "QQAA";
        QTest::newRow("the pupils', 25 copies")
            << P::Pupil << 0 << 0 << 25 << true << QString(25, 'Q');
        QTest::newRow("the answers alone") << P::Answers << 0 << 0 << 1 << true << "A";
    }
    void printings()
    {
        QFETCH(quiz::SheetPrint, print);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(QString, pages);
        QTemporaryDir dir;
        const quiz::Sheet sheet = Drawn();
        const Printed printed = Print(dir, sheet, print, first, last, copies, collate);
        QString kinds;
        for (const QString& page : printed.pages)
            kinds += KindOf(page, sheet);
        QCOMPARE(kinds, pages);
        for (qsizetype i = 1; i < printed.pages.size(); ++i) {
            const qsizetype same = pages.indexOf(pages[i]);
            QCOMPARE(printed.pages[i], printed.pages[same]);
        }
    }

    // A range that keeps no page prints nothing.
    void rangePastTheLastPage()
    {
        QTemporaryDir dir;
        const Printed printed = Print(dir, Drawn(), quiz::SheetPrint::Pupil, 2, 2);
        QVERIFY(printed.pages.isEmpty());
        QVERIFY(!QFile::exists(printed.file) || QFileInfo(printed.file).size() == 0);
    }

    // Two printings are two draws: the teacher printing for two classes gets two sheets.
    void twoPrintingsTwoSheets()
    {
        QTemporaryDir dir;
        const Printed first = Print(dir, Drawn(), quiz::SheetPrint::Teacher);
        const Printed second = Print(dir, Drawn(), quiz::SheetPrint::Teacher);
        QCOMPARE(first.pages.size(), 2);
        QCOMPARE(second.pages.size(), 2);
        QVERIFY(first.pages[0] != second.pages[0]);
    }

    // The teacher's sheet kept on Monday gives, on Tuesday, its answers' page as printed
    // with it.
    void answersOfTheLastSheet()
    {
        QTemporaryDir dir;
        QTemporaryDir folder;
        const quiz::Sheet monday = Drawn();
        const Printed printed = Print(dir, monday, quiz::SheetPrint::Teacher);
        QVERIFY(settings::KeepSheet(folder.path().toStdString(), ChoiceOf7And23(), monday));
        const auto kept = settings::LoadKeptSheet(folder.path().toStdString());
        QVERIFY(kept);
        const Printed tuesday = Print(dir, *kept, quiz::SheetPrint::Answers);
        QCOMPARE(tuesday.pages.size(), 1);
        QCOMPARE(printed.pages.size(), 2);
        QCOMPARE(tuesday.pages[0], printed.pages[1]);
    }

    // A4, the tables named; each column's items start at one place, the tenth as the
    // ninth: the words that follow the numbers, as pdftotext places them.
    void pagesOnA4LinedUp()
    {
        QTemporaryDir dir;
        const quiz::Sheet sheet = Drawn();
        const Printed printed = Print(dir, sheet, quiz::SheetPrint::Teacher);
        const QString kept = qEnvironmentVariable("NUMORA_SHEET_PDF");
        if (!kept.isEmpty()) {
            QFile::remove(kept);
            QFile::copy(printed.file, kept);
        }
        const QString info = Run("pdfinfo", { printed.file });
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+2\\n")), qPrintable(info));
        QVERIFY2(info.contains("(A4)"), qPrintable(info));
        const QString words
            = Run("pdftotext", { "-f", "1", "-l", "1", "-bbox", printed.file, "-" });
        QList<double> starts;
        for (const auto& fact : sheet.Facts) {
            const QRegularExpression word("<word xMin=\"([0-9.]+)\"[^>]*>"
                + QRegularExpression::escape(Q(fact.Question)) + "</word>");
            const QRegularExpressionMatch found = word.match(words);
            QVERIFY2(found.hasMatch(), qPrintable(Q(fact.Question)));
            starts << found.captured(1).toDouble();
        }
        const qsizetype rows = (starts.size() + 1) / 2;
        for (qsizetype i = 1; i < starts.size(); ++i) {
            const double first = starts[i < rows ? 0 : rows];
            const QString where = QString("item %1 starts at %2, its column at %3");
            QVERIFY2(qAbs(starts[i] - first) < 0.5,
                qPrintable(where.arg(i + 1).arg(starts[i]).arg(first)));
        }
    }
};

QTEST_MAIN(TestSheet)
#include "tst_sheet.moc"
