/*
 * Checks how a program's path leads to the folder of its settings, first on made-up text, then on
 * a real mount. The Windows rows need the path alone. For Linux, the text of the mount table is
 * parsed into mount points, and another function picks from such a list the one that holds the
 * program. The last test mounts a small tmpfs and passes only a path, so the mount has to be found
 * on the running system; it is skipped without root.
 */
#include "SettingsDir.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>
#include <unistd.h>

using namespace settings;

class TestSettingsDir : public QObject {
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
        QTest::newRow("network share") << R"(\\ecole\eleves\cm1\numora.exe)"
                                       << R"(\\ecole\eleves\Numora KQ)";
        QTest::newRow("network share, forward slashes") << "//ecole/eleves/numora.exe"
                                                        << R"(//ecole/eleves\Numora KQ)";
        QTest::newRow("share root only") << R"(\\ecole\eleves)"
                                         << R"(\\ecole\eleves\Numora KQ)";
        QTest::newRow("no drive") << R"(numora.exe)"
                                  << R"(\Numora KQ)";
    }

    void windowsFolderIsOnTheProgramsDrive()
    {
        QFETCH(QString, program);
        QFETCH(QString, folder);
        QCOMPARE(QString::fromStdString(WindowsSettingsDir(program.toStdString())), folder);
    }

    void readsMountPoints()
    {
        // The mount point is the fifth field of each line. The kernel writes a blank there as \040
        // and a backslash as \134, in octal, because blanks separate the fields; the doubled
        // backslashes put those four characters into the string as they are.
        const std::string mountinfo
            = "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
              "40 22 0:35 / /media/eleve/MA\\040CLE rw,nosuid shared:20 - vfat /dev/sdb1 rw\n"
              "41 22 0:36 / /srv/a\\134b rw - tmpfs tmpfs rw\n";
        const std::vector<std::string> expected { "/", "/media/eleve/MA CLE", "/srv/a\\b" };
        QVERIFY(ParseMountPoints(mountinfo) == expected);
    }

    void linuxFolderIsOnTheProgramsFilesystem_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("folder");
        QTest::newRow("usb key") << "/media/eleve/CLE/numora"
                                 << "/media/eleve/CLE/Numora KQ";
        // "/media/eleve/CLE" also begins this path as text, but the match has to end at a whole
        // folder name.
        QTest::newRow("key whose name extends another") << "/media/eleve/CLE2/jeux/numora"
                                                        << "/media/eleve/CLE2/Numora KQ";
        QTest::newRow("name with a blank") << "/media/eleve/MA CLE/numora"
                                           << "/media/eleve/MA CLE/Numora KQ";
        // Same trap with no longer mount to win: "CLE-copie" is an ordinary folder on the root
        // filesystem, so the answer is "/".
        QTest::newRow("folder beside a mount point") << "/media/eleve/CLE-copie/numora"
                                                     << "/Numora KQ";
        QTest::newRow("system install") << "/usr/bin/numora"
                                        << "/Numora KQ";
    }

    void linuxFolderIsOnTheProgramsFilesystem()
    {
        QFETCH(QString, program);
        QFETCH(QString, folder);
        // "/" comes first and holds every path, so stopping at the first match would give "/Numora
        // KQ" for each row; the deepest mount point must win.
        const std::vector<std::string> mounts { "/", "/media/eleve/CLE2", "/media/eleve/CLE",
            "/proc", "/media/eleve/MA CLE" };
        QCOMPARE(QString::fromStdString(LinuxSettingsDir(program.toStdString(), mounts)), folder);
    }

    void runningProgramUsesItsMountPoint()
    {
        if (::geteuid() != 0)
            QSKIP("mounting a filesystem needs root");
        QTemporaryDir parent;
        const QString mountPoint = parent.filePath("cle usb");
        QVERIFY(QDir().mkdir(mountPoint));
        // Even root may be refused, in a container for example, so a failure here skips the test.
        if (::mount("tmpfs", mountPoint.toLocal8Bit(), "tmpfs", 0, "size=64k") != 0)
            QSKIP("this machine does not allow mounting a filesystem");
        // "jeux/numora" is never created: the folder must be found from a path whose file does not
        // exist.
        const auto folder = SettingsDirForProgram((mountPoint + "/jeux/numora").toStdString());
        ::umount(mountPoint.toLocal8Bit());
        // Compared after the unmount, because a failing QCOMPARE returns at once and would leave
        // the tmpfs mounted, in the way of QTemporaryDir's removal of its folder.
        QCOMPARE(QString::fromStdString(folder.string()), mountPoint + "/Numora KQ");
    }
};

QTEST_APPLESS_MAIN(TestSettingsDir)
#include "tst_settingsdir.moc"
