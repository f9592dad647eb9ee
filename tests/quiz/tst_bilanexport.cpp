// SPDX-License-Identifier: GPL-3.0-or-later
// The bilan as a spreadsheet's file, read back cell by cell as a spreadsheet reads it: its
// byte order mark, separators, line ends and quotes, and no cell that is a formula.
#include "quiz/BilanExport.h"
#include "quiz/Rules.h"
#include "tests/quiz/Chosen.h"

#include <QTest>

using namespace quiz;

namespace {

// The rows and cells of the file, as a spreadsheet splits them: ";" between the cells, CRLF
// between the rows, and a quoted cell's doubled quotes one.
QList<QStringList> Cells(const QString& text)
{
    QList<QStringList> rows { {} };
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                cell += text[++i];
            else if (c == '"')
                quoted = false;
            else
                cell += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ';') {
            rows.last().append(cell);
            cell.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            rows.last().append(cell);
            cell.clear();
            rows.append(QStringList());
            ++i;
        } else {
            cell += c;
        }
    }
    if (rows.last().isEmpty() && cell.isEmpty())
        rows.removeLast();
    return rows;
}

GameResult Result(std::uint32_t id, std::string name, std::vector<Miss> mistakes)
{
    GameResult result;
    result.Id = id;
    result.Tables = ChosenOf({ 6, 7, 8 }, {}, { 9 });
    result.Score = QuestionsPerGame - static_cast<int>(mistakes.size());
    result.Mistakes = std::move(mistakes);
    result.Name = std::move(name);
    return result;
}

}

class TestBilanExport : public QObject {
    Q_OBJECT

private slots:
    void spreadsheetReadsIt()
    {
        ClassBilan bilan;
        const std::vector<std::pair<std::string, GameResult>> shown {
            { "2027-01-04T09:05:00+01:00", Result(1, "Léa", { { "7x8=", 54 }, { "9-4=", -5 } }) },
            { "2027-01-04T09:20:00+01:00", Result(2, "", {}) },
            { "2026-10-15T14:00:00+02:00", Result(3, "-Tom", { { "6x6=", 35 } }) },
            { "2026-10-16T08:00:00.000Z", Result(4, "N’Diaye d'Arc", {}) },
        };
        for (const auto& [time, result] : shown)
            QCOMPARE(bilan.Add(time, ResultCode(result), result), ClassBilan::Adding::Added);
        const std::string file = BilanCsv(bilan);
        QVERIFY(file.starts_with("\xEF\xBB\xBF"));
        QVERIFY(!file.starts_with("\xEF\xBB\xBFsep="));
        // Every line ends with CRLF, and no line feed stands alone.
        QCOMPARE(QByteArray::fromStdString(file).count("\n"),
            QByteArray::fromStdString(file).count("\r\n"));
        QVERIFY(file.ends_with("\r\n"));
        // Qt, as the spreadsheets do, takes the byte order mark for no character.
        const QList<QStringList> rows = Cells(QString::fromUtf8(file));
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows[0],
            (QStringList { "Date", "Heure", "Prénom", "Score sur 20", "Tables",
                "Questions manquées : réponse donnée" }));
        QCOMPARE(rows[1],
            (QStringList { "04/01/2027", "09:05", "Léa", "18",
                "Tables de multiplication de 6, 7 et 8 ; table de soustraction de 9",
                "7x8 : 54, 9-4 : -5" }));
        QCOMPARE(rows[2][2], QString("Sans prénom"));
        QCOMPARE(rows[2][3], QString("20"));
        QCOMPARE(rows[2][5], QString());
        // A name that begins with a hyphen is no formula.
        QCOMPARE(rows[3][2], QString("'-Tom"));
        QCOMPARE(rows[4][0], QString("16/10/2026"));
        QCOMPARE(rows[4][2], QString("N’Diaye d'Arc"));
        for (const QStringList& row : rows) {
            QCOMPARE(row.size(), 6);
            for (const QString& cell : row)
                QVERIFY2(cell.isEmpty() || !QString("=+-@").contains(cell[0]), qPrintable(cell));
        }
    }

    void fileName()
    {
        QCOMPARE(BilanCsvName(*ReadStamp("2027-01-04T23:59:00+01:00", 0)),
            std::string("bilan-2027-01-04.csv"));
        QCOMPARE(BilanCsvName(*ReadStamp("2027-01-04T23:30:00Z", 60)),
            std::string("bilan-2027-01-05.csv"));
    }
};

QTEST_APPLESS_MAIN(TestBilanExport)
#include "tst_bilanexport.moc"
