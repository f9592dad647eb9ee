// SPDX-License-Identifier: GPL-3.0-or-later
// The settings folder of a running program, from the filesystems really mounted: small
// filesystems are mounted for the test in the shapes a school meets, in mounts of its own
// (ctest runs it through with_private_mounts.sh).
#include "tests/CannotProve.h"
#include "ui/desktop/SettingsFolder.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>
#include <unistd.h>

namespace {

// The mount point that holds the path, as util-linux sees it.
QString MountPointByFindmnt(const QString& path)
{
    // The options drop the heading, print only the mount point, and look up the filesystem
    // containing the path, which need not be a mount point itself. This gives an answer
    // independent of the code under test. If findmnt cannot run, the result is empty.
    QProcess findmnt;
    findmnt.start("findmnt", { "-n", "-o", "TARGET", "-T", path });
    findmnt.waitForFinished();
    return QString::fromLocal8Bit(findmnt.readAllStandardOutput()).trimmed();
}

}

// Mounts small filesystems under a temporary folder, then asks where the settings go for programs
// placed on or beside them. Only folders are created: the program paths name files that do not
// exist.
class TestSettingsFolder : public QObject {
    Q_OBJECT

private:
    QTemporaryDir media;
    // Holds only the points whose mount succeeded, so that the cleanup unmounts nothing else, even
    // after a setup cut short.
    QStringList mounted;

private slots:
    void initTestCase()
    {
        if (::geteuid() != 0)
            CANNOT_PROVE("mounting a filesystem needs root (ctest runs this test through "
                         "with_private_mounts.sh)");
        // CLE is the beginning of CLE2, and Linux's mount tables write a blank and a backslash as
        // the escapes \040 and \134: names that a careless comparison or reading would get wrong.
        for (const char* key : { "CLE", "CLE2", "MA CLE", "a\\b" }) {
            const QString point = media.filePath(key);
            QVERIFY(QDir().mkpath(point + "/jeux"));
            if (::mount("tmpfs", point.toLocal8Bit(), "tmpfs", 0, "size=64k") != 0)
                CANNOT_PROVE("this machine does not allow mounting a filesystem");
            mounted << point;
            // Made a second time because the new, empty filesystem hides the folder created before
            // the mount.
            QVERIFY(QDir().mkpath(point + "/jeux"));
        }
        // An ordinary folder, with nothing mounted on it, whose name also begins with CLE.
        QVERIFY(QDir().mkpath(media.filePath("CLE-copie")));
    }

    void cleanupTestCase()
    {
        // Done before the temporary folder is destroyed, as a folder with a filesystem mounted on
        // it cannot be removed.
        for (const QString& point : std::as_const(mounted))
            ::umount(point.toLocal8Bit());
    }

    void folderIsAtTheRootOfTheProgramsFilesystem_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("root");
        QTest::newRow("usb key") << "CLE/numora"
                                 << "CLE";
        QTest::newRow("key whose name extends another") << "CLE2/jeux/numora"
                                                        << "CLE2";
        QTest::newRow("name with a blank") << "MA CLE/numora"
                                           << "MA CLE";
        QTest::newRow("name with a backslash") << "a\\b/jeux/numora"
                                               << "a\\b";
        // An empty root means none of the test's own mounts: the folder belongs to whichever
        // filesystem holds the temporary folder, looked up when the test runs. Matching by the
        // start of the name would wrongly give CLE.
        QTest::newRow("folder beside a mount point") << "CLE-copie/numora"
                                                     << "";
    }

    void folderIsAtTheRootOfTheProgramsFilesystem()
    {
        QFETCH(QString, program);
        QFETCH(QString, root);
        const QString path = media.filePath(program);
        const QString expected
            = root.isEmpty() ? MountPointByFindmnt(media.path()) : media.filePath(root);
        QCOMPARE(QString::fromStdString(ui::SettingsFolderForProgram(path).string()),
            QDir(expected).filePath("Numora KQ"));
    }

    void systemInstall()
    {
        // /usr/bin may lie on the root filesystem or on one of its own, depending on the machine,
        // so the expected place is asked of findmnt.
        QCOMPARE(QString::fromStdString(ui::SettingsFolderForProgram("/usr/bin/numora").string()),
            QDir(MountPointByFindmnt("/usr/bin")).filePath("Numora KQ"));
    }
};

// No window is opened, so the test runs without a display.
QTEST_GUILESS_MAIN(TestSettingsFolder)
#include "tst_settingsfolder.moc"
