// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ChosenTables.h"
#include "settings/SafeFile.h"
#include "settings/Settings.h"
#include "settings/SettingsFile.h"
#include "tests/CannotProve.h"
#include "tests/settings/ChoicePattern.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <random>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace settings;

namespace {

// Sound on, multiplication 2 to 9, nothing else: the patterns below read toggle 1 to 29.
const QString AllMultiplication = "111111111--00000000--00000000";
// The character at index k - 1 stands for toggle k. The dashes keep the places of 10, 11, 20 and
// 21, which are no toggles, so that toggle 12 is at index 11.
const QString NothingTicked = "000000000--00000000--00000000";
const QString EverythingTicked = "111111111--11111111--11111111";

// A file that cannot be opened gives a marker text instead of empty bytes, so a comparison tells a
// missing file from an empty one.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A failing check here returns from this helper only: the test is marked as failed, but its caller
// goes on. An existing file is cut to nothing first, and a link is written through.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Hidden and system entries are asked for as well, so that a stray dot file or FIFO cannot escape
// a test that expects the folder to hold nothing else.
QStringList FolderContents(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

}

class TestSettingsFile : public QObject {
    Q_OBJECT

private slots:
    void toggleNumbersHaveGaps()
    {
        QString numbers;
        // The range goes past both ends, so that 0, 30 and 31 are seen to be refused along with
        // the gaps.
        for (int k = 0; k <= 31; ++k)
            numbers += IsToggle(k) ? '1' : '-';
        QCOMPARE(numbers, "-111111111--11111111--11111111--");
        // A multiplication table has its own number as its toggle, an addition table 10 more and a
        // subtraction table 20 more: addition 9 is 19, subtraction 5 is 25.
        QCOMPARE(TableToggle(Operation::Multiplication, 2), 2);
        QCOMPARE(TableToggle(Operation::Addition, 9), 19);
        QCOMPARE(TableToggle(Operation::Subtraction, 5), 25);
    }

    // The game takes the tables of the ticked boxes, and of no other: "Son" is no table.
    void choiceGivesItsTables()
    {
        const quiz::ChosenTables tables = TablesOf(ChoiceOf(Ticked({ 1, 2, 19, 25 })));
        const auto ticked = [](const quiz::TableFlags& flags) {
            QString numbers;
            for (int n = quiz::FirstTable; n <= quiz::LastTable; ++n)
                numbers += flags[n] ? QString::number(n) : "-";
            return numbers;
        };
        QCOMPARE(ticked(tables.Of(quiz::Operation::Multiplication)), "2-------");
        QCOMPARE(ticked(tables.Of(quiz::Operation::Addition)), "-------9");
        QCOMPARE(ticked(tables.Of(quiz::Operation::Subtraction)), "---5----");
    }

    void savesTwentyNineCrLfLines()
    {
        QTemporaryDir dir;
        settings::Choice toggles = ChoiceOf(AllMultiplication);
        SaveSettings(dir.path().toStdString(), toggles);
        const QByteArray bytes = ReadFile(dir.filePath("parametres.qdv"));
        QCOMPARE(bytes.size(), 87);
        QCOMPARE(bytes, QByteArray("1\r\n").repeated(9) + QByteArray("0\r\n").repeated(20));
        // Nothing but the settings file may remain, so a temporary file used on the way must be
        // gone by now.
        QCOMPARE(FolderContents(dir.path()), QStringList({ "parametres.qdv" }));
    }

    void loads_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("full file")
            << Lines(AllMultiplication) << EverythingTicked << AllMultiplication;
        QTest::newRow("five lines leave the rest")
            << QByteArray("1\r\n1\r\n1\r\n1\r\n1\r\n") << "000011111--11111111--00000000"
            << "111111111--11111111--00000000";
        // The empty line still uses up its number: toggle 3 stays ticked, and the 0 after it goes
        // to toggle 4, not to 3.
        QTest::newRow("empty third line is skipped")
            << QByteArray("1\r\n0\r\n\r\n0\r\n1\r\n") << "011100000--00000000--00000000"
            << "101010000--00000000--00000000";
        // The eleven extra lines are zeros over ticked toggles, so one that was applied by mistake
        // would show as a lost tick.
        QTest::newRow("forty lines, first 29 apply")
            << Lines(EverythingTicked) + QByteArray("0\r\n").repeated(11) << NothingTicked
            << EverythingTicked;
        // "10" and "1 " start with 1 and tick toggles 1 and 3. " 1" and "01" start with something
        // else and clear toggles 2 and 4, which were ticked before; "x" does not tick toggle 5.
        QTest::newRow("only the first character counts")
            << QByteArray("10\r\n 1\r\n1 \r\n01\r\nx\r\n") << "010100000--00000000--00000000"
            << "101000000--00000000--00000000";
        QTest::newRow("lines for numbers without a box")
            << QByteArray("0\r\n").repeated(9) + QByteArray("1\r\n1\r\n1\r\n") << NothingTicked
            << "000000000--10000000--00000000";
        QTest::newRow("lone LF ends a line")
            << QByteArray("1\n1\n0\n1") << "001000000--00000000--00000000"
            << "110100000--00000000--00000000";
        QTest::newRow("no final line break")
            << QByteArray("0\r\n1") << "100000000--00000000--00000000"
            << "010000000--00000000--00000000";
        QTest::newRow("empty file") << QByteArray() << AllMultiplication << AllMultiplication;
    }

    void loads()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QTemporaryDir dir;
        WriteFile(dir.filePath("parametres.qdv"), file);
        settings::Choice toggles = ChoiceOf(before);
        LoadSettings(dir.path().toStdString(), toggles);
        QCOMPARE(Pattern(toggles), after);
    }

    void unreadableSettingsChangeNothing_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("missing folder") << "no folder";
        QTest::newRow("missing file") << "no file";
        QTest::newRow("file name is a folder") << "folder";
        QTest::newRow("junk bytes") << "junk";
        QTest::newRow("huge file") << "huge";
        QTest::newRow("a FIFO, which would block a plain open") << "fifo";
    }

    void unreadableSettingsChangeNothing()
    {
        QFETCH(QString, setup);
        QTemporaryDir parent;
        const QString dir = parent.filePath("Numora KQ");
        // "no folder" stops here with nothing made, and "no file" leaves an empty folder, since
        // none of the setups below applies to it.
        if (setup != "no folder")
            QVERIFY(QDir().mkdir(dir));
        const QString file = dir + "/parametres.qdv";
        if (setup == "folder")
            QVERIFY(QDir().mkdir(file));
        // The length is given because the text holds a zero byte, where the constructor would
        // otherwise stop. The first line is a valid 1 and toggle 1 starts clear, so an unchanged
        // choice shows that not even the good part of such a file is applied.
        if (setup == "junk")
            WriteFile(file, QByteArray("1\r\n\0\x01\xff\r\n1\r\n", 10));
        // 300,000 bytes of valid lines: were the first 29 applied, every toggle would be ticked.
        if (setup == "huge")
            WriteFile(file, QByteArray("1\r\n").repeated(100000));
        // No process ever opens this FIFO for writing, so a load that waited for a writer would
        // hang the test here.
        if (setup == "fifo")
            QCOMPARE(::mkfifo(file.toLocal8Bit(), 0666), 0);

        // Ticked and clear toggles alternate, so that a load that wrongly sets or wrongly clears
        // toggles is noticed either way.
        settings::Choice toggles = ChoiceOf("010101010--10101010--01010101");
        LoadSettings(dir.toStdString(), toggles);
        QCOMPARE(Pattern(toggles), "010101010--10101010--01010101");
    }

    // The missing folder must not be created either: the parent is still empty after the save.
    void saveWithoutFolderWritesNothing()
    {
        QTemporaryDir parent;
        settings::Choice toggles = ChoiceOf(EverythingTicked);
        SaveSettings(parent.filePath("Numora KQ").toStdString(), toggles);
        QVERIFY(FolderContents(parent.path()).isEmpty());
    }

    void saveThenLoadGivesTheSameChoice()
    {
        QTemporaryDir dir;
        settings::Choice saved = ChoiceOf("100100100--01001001--11000011");
        SaveSettings(dir.path().toStdString(), saved);
        settings::Choice loaded;
        LoadSettings(dir.path().toStdString(), loaded);
        QCOMPARE(Pattern(loaded), Pattern(saved));
    }

    // The choice is written at its first save, then again only when it has changed since:
    // ticking a ticked box or loading a missing file changes nothing, loading a file that
    // sets other toggles (another pupil's) does, and the save then writes all 29 lines.
    void choiceIsSavedOnlyWhenChanged()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("parametres.qdv");
        Settings kept(dir.path().toStdString());
        kept.SetTicked(7, true);
        kept.Save();
        QCOMPARE(ReadFile(file), Lines("000000100--00000000--00000000"));

        // With the file gone, a save that writes when nothing has changed gives itself away by
        // bringing the file back.
        QVERIFY(QFile::remove(file));
        kept.SetTicked(7, true);
        kept.Load();
        kept.Save();
        QVERIFY(!QFile::exists(file));

        kept.SetTicked(8, true);
        kept.Save();
        QCOMPARE(ReadFile(file), Lines("000000110--00000000--00000000"));

        // One line sets toggle 1 and leaves 7 and 8 as they were, so the choice now differs from
        // both the last save and the file, and the next save must write it whole.
        WriteFile(file, "1\r\n");
        kept.Load();
        QCOMPARE(Pattern(kept.Chosen()), "100000110--00000000--00000000");
        kept.Save();
        QCOMPARE(ReadFile(file), Lines("100000110--00000000--00000000"));
    }

    void saveReplacesALinkInsteadOfWritingThroughIt()
    {
        QTemporaryDir dir;
        const QString victim = dir.filePath("someone-elses-file");
        WriteFile(victim, "precious");
        QVERIFY(QDir().mkdir(dir.filePath("Numora KQ")));
        const QString settingsFile = dir.filePath("Numora KQ/parametres.qdv");
        QVERIFY(QFile::link(victim, settingsFile));

        settings::Choice toggles = ChoiceOf(AllMultiplication);
        SaveSettings(dir.filePath("Numora KQ").toStdString(), toggles);

        // Writing through the link would have changed the victim. The save must instead put a
        // regular file, complete with its 87 bytes, where the link was.
        QCOMPARE(ReadFile(victim), QByteArray("precious"));
        QVERIFY(!QFileInfo(settingsFile).isSymLink());
        QCOMPARE(ReadFile(settingsFile).size(), 87);
    }

    // A failed save must leave the previous choice whole and no stray file behind.
    void failedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("file size limit") << "size limit";
        QTest::newRow("full filesystem") << "full disk";
        QTest::newRow("file name taken by a folder") << "folder";
    }

    void failedSaveKeepsTheOldFile()
    {
        QFETCH(QString, failure);
        QTemporaryDir parent;
        QString dir = parent.path();
        if (failure == "full disk") {
            if (::geteuid() != 0)
                CANNOT_PROVE("mounting a small filesystem needs root (ctest runs this test through "
                             "with_private_mounts.sh)");
            dir = parent.filePath("tiny");
            QVERIFY(QDir().mkdir(dir));
            // The mount hides the folder's own contents until it is unmounted, so the old file and
            // the filler below are both written after it and live on the small filesystem.
            if (::mount("tmpfs", dir.toLocal8Bit(), "tmpfs", 0, "size=16k") != 0)
                CANNOT_PROVE("this machine does not allow mounting a filesystem");
        }
        const QString file = dir + "/parametres.qdv";
        const QByteArray old = Lines(AllMultiplication);
        if (failure == "folder")
            QVERIFY(QDir().mkdir(file));
        else
            WriteFile(file, old);

        if (failure == "full disk") {
            QFile filler(dir + "/filler");
            QVERIFY(filler.open(QIODevice::WriteOnly));
            // The flush matters: QFile buffers what it is given, so write() alone could go on
            // succeeding after the disk is full. The loop ends at the first block that cannot be
            // stored.
            while (filler.write(QByteArray(4096, 'x')) > 0 && filler.flush()) { }
        }
        rlimit previous {};
        if (failure == "size limit") {
            // By default this signal ends the process when a write passes the limit. Ignored, it
            // lets the write fail with an error, which is the case to test.
            std::signal(SIGXFSZ, SIG_IGN);
            ::getrlimit(RLIMIT_FSIZE, &previous);
            // Only the soft limit is lowered; the hard one is kept, so the process may raise its
            // limit again afterwards. Ten bytes are far fewer than the 87 of a full file.
            rlimit tiny = previous;
            tiny.rlim_cur = 10;
            ::setrlimit(RLIMIT_FSIZE, &tiny);
        }

        settings::Choice toggles = ChoiceOf(EverythingTicked);
        // The direct call gives a result to check; SaveSettings() then goes through the same
        // failure, and the old file must survive both.
        const bool replaced
            = ReplaceFileContents((dir + "/parametres.qdv").toStdString(), SettingsText(toggles));
        SaveSettings(dir.toStdString(), toggles);

        if (failure == "size limit")
            ::setrlimit(RLIMIT_FSIZE, &previous);
        // All results are collected before the first check, because a failing check returns at
        // once and would leave the filesystem mounted. They must also be read before the unmount,
        // which takes the files away.
        QStringList left = FolderContents(dir);
        left.removeAll("filler");
        const bool stillAFolder = QFileInfo(file).isDir();
        const QByteArray kept = stillAFolder ? QByteArray() : ReadFile(file);
        if (failure == "full disk")
            ::umount(dir.toLocal8Bit());

        QVERIFY(!replaced);
        QCOMPARE(left, QStringList({ "parametres.qdv" }));
        QCOMPARE(stillAFolder, failure == "folder");
        if (failure != "folder")
            QCOMPARE(kept, old);
    }

    // Only this file's own temporary files, left by a killed save more than a minute
    // ago, are removed; never a link, nor what it points to, nor anyone else's file.
    void saveRemovesStaleTemporaries()
    {
        QTemporaryDir dir;
        const QString victim = dir.filePath("victim");
        WriteFile(victim, "precious");
        const QStringList stale { "parametres.qdv.123.tmp", "parametres.qdv.4294967295.tmp" };
        // In order: too recent, not a number, no number at all, another file's temporary, no .tmp
        // ending, a link, and the file that link points to.
        const QStringList kept { "parametres.qdv.77.tmp", "parametres.qdv.x1.tmp",
            "parametres.qdv..tmp", "autre.qdv.123.tmp", "parametres.qdv.123",
            "parametres.qdv.9.tmp", "victim" };
        // mid(1, 4) takes the names from "parametres.qdv.x1.tmp" to "parametres.qdv.123". The
        // recent file, the link and the victim are made on their own.
        for (const QString& name : stale + kept.mid(1, 4))
            WriteFile(dir.filePath(name), "1\r\n");
        WriteFile(dir.filePath("parametres.qdv.77.tmp"), "a save still running");
        QVERIFY(QFile::link(victim, dir.filePath("parametres.qdv.9.tmp")));
        const timespec old[2] = { { ::time(nullptr) - 120, 0 }, { ::time(nullptr) - 120, 0 } };
        // Everything except the recent file is dated two minutes back, past the one-minute limit.
        // The link itself is aged, not just its target, so it can only survive for being a link,
        // not for being new.
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::System)) {
            if (name != "parametres.qdv.77.tmp")
                QCOMPARE(::utimensat(
                             AT_FDCWD, dir.filePath(name).toLocal8Bit(), old, AT_SYMLINK_NOFOLLOW),
                    0);
        }

        settings::Choice toggles = ChoiceOf(AllMultiplication);
        SaveSettings(dir.path().toStdString(), toggles);

        QStringList left = FolderContents(dir.path());
        left.sort();
        QStringList expected = kept + QStringList { "parametres.qdv" };
        expected.sort();
        QCOMPARE(left, expected);
        QCOMPARE(ReadFile(victim), QByteArray("precious"));
        QCOMPARE(ReadFile(dir.filePath("parametres.qdv")), Lines(AllMultiplication));
    }

    // The real save killed at random moments, a few hundred times: the file is always
    // the old or the new choice, whole, and the next save leaves no temporary file.
    void killedSavesNeverDamageTheFile()
    {
        QTemporaryDir dir;
        const std::filesystem::path folder = dir.path().toStdString();
        settings::Choice first = ChoiceOf(AllMultiplication);
        settings::Choice second = ChoiceOf(EverythingTicked);
        // A whole file must exist before the first kill; a child killed before its first save then
        // leaves the old choice to be found.
        SaveSettings(folder, first);
        const QByteArray choices[] = { Lines(AllMultiplication), Lines(EverythingTicked) };
        // A fixed seed repeats the same delays from run to run, though where a kill lands in the
        // save still depends on scheduling.
        std::mt19937 random(12345);
        int damaged = 0;
        for (int round = 0; round < 300; ++round) {
            const pid_t saver = ::fork();
            QVERIFY(saver >= 0);
            // The child saves the two choices in turn until it is killed, and so never returns
            // into the test framework. SIGKILL cannot be caught, so no cleanup runs in it.
            if (saver == 0) {
                for (int i = 0;; ++i)
                    SaveSettings(folder, i % 2 ? first : second);
            }
            ::usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
            ::kill(saver, SIGKILL);
            ::waitpid(saver, nullptr, 0);
            // The child has been waited for, so nothing writes any more. A missing file reads as
            // "<unreadable>", matches neither choice and counts as damaged too.
            const QByteArray now = ReadFile(dir.filePath("parametres.qdv"));
            damaged += now != choices[0] && now != choices[1];
        }
        QCOMPARE(damaged, 0);

        // What the killed saves left behind is stale for the next save.
        const timespec old[2] = { { ::time(nullptr) - 120, 0 }, { ::time(nullptr) - 120, 0 } };
        // Temporary files from the last rounds are only moments old and would be spared as
        // possibly still in use; dating them back two minutes makes the next save remove them.
        for (const QString& name : FolderContents(dir.path()))
            ::utimensat(AT_FDCWD, dir.filePath(name).toLocal8Bit(), old, 0);
        SaveSettings(folder, first);
        QCOMPARE(FolderContents(dir.path()), QStringList({ "parametres.qdv" }));
        QCOMPARE(ReadFile(dir.filePath("parametres.qdv")), choices[0]);
    }
};

// No application object is created: these tests work on files and need no event loop.
QTEST_APPLESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
