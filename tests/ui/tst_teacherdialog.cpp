// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's dialog where its options cannot be kept: a settings folder that cannot be
// changed (mounted read-only, as a school's shared folder may be) says so at once, with
// the folder's name, and the options still apply for the session.
#include "tests/CannotProve.h"
#include "tests/ui/ProgramFixture.h"
#include "ui/forms/Unit6.h"

#include <QTemporaryDir>

#include <sys/mount.h>
#include <unistd.h>

class TestTeacherDialog : public QObject {
    Q_OBJECT

private slots:
    void readOnlyFolderSaysSo()
    {
        if (::geteuid() != 0)
            CANNOT_PROVE("mounting a read-only folder needs root (ctest runs this test through "
                         "with_private_mounts.sh)");
        QTemporaryDir dir;
        const QString folder = dir.filePath(Q(settings::SettingsFolderName));
        QVERIFY(QDir().mkdir(folder));
        if (::mount("tmpfs", folder.toLocal8Bit(), "tmpfs", MS_RDONLY, "size=16k") != 0)
            CANNOT_PROVE("this machine does not allow mounting a filesystem");
        QStringList log;
        FakeSounds sounds(log);
        FakeSpeech speech(log);
        bool kept = true;
        QString note;
        QString description;
        bool optionOn = false;
        {
            ui::Program program(folder.toStdString(), sounds, speech);
            program.Form1()->show();
            TForm6* const dialog = program.Form6();
            const bool quietBefore = !Child<QLabel>(dialog, "Label2")->isVisibleTo(dialog);
            Child<QCheckBox>(dialog, "CheckBox1")->click();
            optionOn = program.ClassOptions().IsOn(quiz::Option::ShowAnswer);
            const QLabel* const line = Child<QLabel>(dialog, "Label2");
            note = line->isVisibleTo(dialog) ? line->text() : QString();
            description = dialog->accessibleDescription();
            kept = QFile::exists(folder + '/' + Q(settings::OptionsFileName));
            program.Form1()->close();
            QVERIFY(quietBefore);
        }
        ::umount(folder.toLocal8Bit());
        QVERIFY(optionOn);
        QVERIFY(!kept);
        const QString expected
            = Q(quiz::OptionsNotKeptNote(QDir::toNativeSeparators(folder).toStdString()));
        QCOMPARE(note, expected);
        QCOMPARE(description, expected);
    }
};

QTEST_MAIN(TestTeacherDialog)
#include "tst_teacherdialog.moc"
