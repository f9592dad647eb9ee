// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's options kept on a computer: options.txt beside the settings file.
#include "settings/ClassLink.h"
#include "settings/OptionsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace settings;

namespace {

quiz::Options OptionsOf(std::string_view digits)
{
    quiz::Options options;
    ApplyOptionsText(digits, options);
    return options;
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

}

class TestOptionsFile : public QObject {
    Q_OBJECT

private slots:
    // Kept as one line of digits, read back whole; a file of none on is removed, and the
    // folder holds nothing else.
    void keptThenRemoved()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QString::fromLatin1(OptionsFileName));
        QVERIFY(SaveOptions(folder.path().toStdString(), OptionsOf("1010")));
        QCOMPARE(ReadFile(file), QByteArray("10100\r\n"));
        QVERIFY(LoadOptions(folder.path().toStdString()) == OptionsOf("1010"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList { "options.txt" });

        QVERIFY(SaveOptions(folder.path().toStdString(), {}));
        QVERIFY(!QFile::exists(file));
        QVERIFY(!LoadOptions(folder.path().toStdString()));
        QVERIFY(SaveOptions(folder.path().toStdString(), {}));
    }

    // No folder, no file: the folder is never made, and the options are said not kept.
    void noFolderNoFile()
    {
        QTemporaryDir parent;
        const QString folder = parent.filePath("Numora KQ");
        QVERIFY(!SaveOptions(folder.toStdString(), OptionsOf("1111")));
        QVERIFY(!SaveOptions(folder.toStdString(), {}));
        QVERIFY(!QFile::exists(folder));
        QVERIFY(!LoadOptions(folder.toStdString()));
    }

    // What a teacher or a later version may leave there: read as a class link's option
    // part; anything else is no options file ("-").
    void reads_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("options");
        QTest::newRow("as written") << QByteArray("01100\r\n") << "01100";
        QTest::newRow("a lone line feed") << QByteArray("01100\n") << "01100";
        QTest::newRow("no line end") << QByteArray("01100") << "01100";
        QTest::newRow("a lone carriage return") << QByteArray("01100\r") << "01100";
        QTest::newRow("Notepad's BOM") << QByteArray("\357\273\27701100\r\n") << "01100";
        QTest::newRow("spaces and a tab around") << QByteArray("  01100 \t\r\n") << "01100";
        QTest::newRow("blank lines after") << QByteArray("01100\r\n\r\n") << "01100";
        QTest::newRow("a mark alone, as an empty file") << QByteArray("\357\273\277") << "00000";
        QTest::newRow("a space inside") << QByteArray("011 00\r\n") << "-";
        QTest::newRow("a later version's six") << QByteArray("011011\r\n") << "01101";
        QTest::newRow("four, as before the teacher's bilan") << QByteArray("0110\r\n") << "01100";
        QTest::newRow("an older version's three") << QByteArray("011\r\n") << "01100";
        QTest::newRow("two lines") << QByteArray("0110\r\n1111\r\n") << "-";
        QTest::newRow("words") << QByteArray("oui\r\n") << "-";
        QTest::newRow("a megabyte") << QByteArray(1 << 20, '1') << "-";
        QByteArray atTheBound(static_cast<qsizetype>(ClassLinkMaxSize), '1');
        atTheBound += "\r\n";
        QTest::newRow("at the bound") << atTheBound << "11111";
    }

    void reads()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, options);
        QTemporaryDir folder;
        QFile file(folder.filePath(QString::fromLatin1(OptionsFileName)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const auto read = LoadOptions(folder.path().toStdString());
        QCOMPARE(read ? QString::fromStdString(OptionsText(*read)) : QString("-"), options);
    }

    // A folder where the file should be is left alone, and gives no option.
    void aFolderInItsPlace()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QString::fromLatin1(OptionsFileName)));
        QVERIFY(!LoadOptions(folder.path().toStdString()));
        SaveOptions(folder.path().toStdString(), {});
        QVERIFY(QFileInfo(folder.filePath(QString::fromLatin1(OptionsFileName))).isDir());
    }
};

QTEST_APPLESS_MAIN(TestOptionsFile)
#include "tst_optionsfile.moc"
