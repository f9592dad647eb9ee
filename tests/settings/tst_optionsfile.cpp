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
        QVERIFY(
            LoadOptions(folder.path().toStdString()) == (KeptOptions { OptionsOf("1010"), "" }));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList { "options.txt" });

        const std::string page = "https://ecole.fr/numora/";
        QVERIFY(SaveOptions(folder.path().toStdString(), OptionsOf("00001"), page));
        QCOMPARE(ReadFile(file), QByteArray("00001\r\nhttps://ecole.fr/numora/\r\n"));
        QVERIFY(
            LoadOptions(folder.path().toStdString()) == (KeptOptions { OptionsOf("00001"), page }));
        // Without the teacher's bilan, no address is kept.
        QVERIFY(SaveOptions(folder.path().toStdString(), OptionsOf("1010"), page));
        QCOMPARE(ReadFile(file), QByteArray("10100\r\n"));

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

    // What a teacher or a later version may leave there: the first line read as a class
    // link's option part, the second as the class page's address (none, "", where it is
    // not one); a file whose first line is no options is no options file ("-").
    void reads_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("address");
        QTest::newRow("as written") << QByteArray("01100\r\n") << "01100"
                                    << "";
        QTest::newRow("a lone line feed") << QByteArray("01100\n") << "01100"
                                          << "";
        QTest::newRow("no line end") << QByteArray("01100") << "01100"
                                     << "";
        QTest::newRow("a lone carriage return") << QByteArray("01100\r") << "01100"
                                                << "";
        QTest::newRow("Notepad's BOM") << QByteArray("\357\273\27701100\r\n") << "01100"
                                       << "";
        QTest::newRow("spaces and a tab around") << QByteArray("  01100 \t\r\n") << "01100"
                                                 << "";
        QTest::newRow("blank lines after") << QByteArray("01100\r\n\r\n") << "01100"
                                           << "";
        QTest::newRow("a mark alone, as an empty file") << QByteArray("\357\273\277") << "00000"
                                                        << "";
        QTest::newRow("a space inside") << QByteArray("011 00\r\n") << "-"
                                        << "";
        QTest::newRow("a later version's six") << QByteArray("011011\r\n") << "01101"
                                               << "";
        QTest::newRow("four, as before the teacher's bilan") << QByteArray("0110\r\n") << "01100"
                                                             << "";
        QTest::newRow("an older version's three") << QByteArray("011\r\n") << "01100"
                                                  << "";
        QTest::newRow("a second line that is no address")
            << QByteArray("0110\r\n1111\r\n") << "01100"
            << "";
        QTest::newRow("the address") << QByteArray("00001\r\nhttps://ecole.fr/n/\r\n") << "00001"
                                     << "https://ecole.fr/n/";
        QTest::newRow("the address, Notepad's way")
            << QByteArray("\357\273\27700001\r\n  https://ecole.fr/n/ \t\r\n") << "00001"
            << "https://ecole.fr/n/";
        QTest::newRow("the address, a lone line feed")
            << QByteArray("00001\nhttp://ecole.fr\n") << "00001"
            << "http://ecole.fr";
        QTest::newRow("a later version's third line")
            << QByteArray("00001\r\nhttps://e.fr/\r\nx\r\n") << "00001"
            << "https://e.fr/";
        QTest::newRow("an address with a fragment")
            << QByteArray("00001\r\nhttps://e.fr/#choix=1\r\n") << "00001"
            << "";
        QTest::newRow("a file's address")
            << QByteArray("00001\r\nfile:///home/numora.html\r\n") << "00001"
            << "";
        QTest::newRow("an address of 100,000 characters")
            << "00001\r\nhttps://e.fr/" + QByteArray(100000, 'a') << "-"
            << "";
        QTest::newRow("words") << QByteArray("oui\r\n") << "-"
                               << "";
        QTest::newRow("a megabyte") << QByteArray(1 << 20, '1') << "-"
                                    << "";
        QByteArray atTheBound(static_cast<qsizetype>(ClassLinkMaxSize), '1');
        atTheBound += "\r\n";
        QTest::newRow("at the bound") << atTheBound << "11111"
                                      << "";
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
        QFETCH(QString, address);
        const auto read = LoadOptions(folder.path().toStdString());
        QCOMPARE(read ? QString::fromStdString(OptionsText(read->Options)) : QString("-"), options);
        QCOMPARE(read ? QString::fromStdString(read->BilanAddress) : QString(), address);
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
