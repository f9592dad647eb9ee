// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/FolderPath.h"

#include <QTest>

using namespace settings;

// The folder is worked out from the text of a path alone, so Windows paths can be checked on any
// system and none of these files has to exist.
class TestFolderPath : public QObject {
    Q_OBJECT

private slots:
    void windowsFolderIsOnTheProgramsDrive_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("folder");
        QTest::newRow("drive letter") << R"(C:\Program Files\Numora\numora.exe)"
                                      << R"(C:\Numora KQ)";
        QTest::newRow("other drive, forward slashes") << "E:/Jeux/numora.exe"
                                                      << R"(E:\Numora KQ)";
        // The root of a network path is the server and the share together: "cm1" is dropped,
        // "eleves" is kept.
        QTest::newRow("network share") << R"(\\ecole\eleves\cm1\numora.exe)"
                                       << R"(\\ecole\eleves\Numora KQ)";
        // The root is copied as typed, slashes included; the separator added before the folder's
        // name is a backslash in each case.
        QTest::newRow("network share, forward slashes") << "//ecole/eleves/numora.exe"
                                                        << R"(//ecole/eleves\Numora KQ)";
        // No separator follows the share's name, so the root runs to the end of the text.
        QTest::newRow("share root only") << R"(\\ecole\eleves)"
                                         << R"(\\ecole\eleves\Numora KQ)";
        // With neither drive nor share the root is empty, which leaves the separator and the name.
        QTest::newRow("no drive") << R"(numora.exe)"
                                  << R"(\Numora KQ)";
    }

    void windowsFolderIsOnTheProgramsDrive()
    {
        QFETCH(QString, program);
        QFETCH(QString, folder);
        // A string_view does not own its characters, so this string has to live through the call.
        const std::string narrow = program.toStdString();
        QCOMPARE(QString::fromStdString(WindowsSettingsFolder(std::string_view(narrow))), folder);
    }

    // Wide all the way: a share or folder with French letters keeps them.
    void windowsFolderKeepsWideNames_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("folder");
        QTest::newRow("share with accents") << R"(\\école\élèves\numora.exe)"
                                            << R"(\\école\élèves\Numora KQ)";
        QTest::newRow("drive, accented folders") << R"(D:\Élèves\CM1\numora.exe)"
                                                 << R"(D:\Numora KQ)";
    }

    void windowsFolderKeepsWideNames()
    {
        QFETCH(QString, program);
        QFETCH(QString, folder);
        // UTF-16 going in and coming out: accents never pass through an 8-bit encoding that might
        // lack them.
        const std::u16string wide = program.toStdU16String();
        QCOMPARE(
            QString::fromStdU16String(WindowsSettingsFolder(std::u16string_view(wide))), folder);
    }

    void linuxFolderIsAtTheRoot()
    {
        QCOMPARE(
            SettingsFolderOnRoot("/media/eleve/MA CLE").string(), "/media/eleve/MA CLE/Numora KQ");
        // The root already ends in a slash, and a second one must not be added.
        QCOMPARE(SettingsFolderOnRoot("/").string(), "/Numora KQ");
    }
};

QTEST_APPLESS_MAIN(TestFolderPath)
#include "tst_folderpath.moc"
