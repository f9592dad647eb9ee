// SPDX-License-Identifier: GPL-3.0-or-later
// The faces the windows are drawn in, on a real X server, with or without a desktop's
// platform theme (NUMORA_PLATFORM_THEME names the one expected: "gtk3" or "none"). The
// question and the answer field must read as one line of the same monospaced type.
#include "ui/desktop/Sounds.h"
#include "ui/desktop/Speech.h"
#include "ui/forms/Unit1.h"
#include "ui/forms/Unit2.h"
#include "ui/forms/Unit3.h"
#include "ui/forms/Unit5.h"
#include "ui/navigation/Program.h"

#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

// Compares the font Qt really resolved for six labels and fields with the family and pitch each is
// expected to have. The first slot makes sure that the run is on X and that the GTK theme plugin
// is loaded exactly when the environment asks for it, then builds the one program that the rows of
// faces share. Each row names a window and a child widget, and faces finds the widget by that
// name.
class TestFonts : public QObject {
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so the program goes before the speech and sounds it
    // was given, and this folder goes last.
    QTemporaryDir dir;
    // No folder to find the sound plugin in: silent.
    ui::SystemSounds sounds { QStringList() };
    ui::SystemSpeech speech;
    std::unique_ptr<ui::Program> program;

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        QFile maps("/proc/self/maps");
        QVERIFY(maps.open(QIODevice::ReadOnly));
        // The memory map lists the libraries really loaded, so this proves the plugin is in use,
        // not merely requested. Any value other than "gtk3", or none, expects it to be absent.
        const bool gtk = maps.readAll().contains("platformthemes/libqgtk3");
        QCOMPARE(gtk, qgetenv("NUMORA_PLATFORM_THEME") == "gtk3");
        program = std::make_unique<ui::Program>(
            std::filesystem::path(dir.path().toStdString()) / settings::SettingsFolderName, sounds,
            speech);
    }

    void faces_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("fixedPitch");
        QTest::newRow("the question") << "Form2.Label1"
                                      << "Liberation Mono" << true;
        QTest::newRow("the answer field") << "Form2.Edit1"
                                          << "Liberation Mono" << true;
        QTest::newRow("Fin !") << "Form3.Label1"
                               << "Liberation Serif" << false;
        QTest::newRow("the final score") << "Form3.Label2"
                                         << "Liberation Serif" << false;
        QTest::newRow("Juste !") << "Form5.Label1"
                                 << "Liberation Serif" << false;
        QTest::newRow("the settings window") << "Form1.Label1"
                                             << "Liberation Sans" << false;
    }

    void faces()
    {
        QFETCH(QString, control);
        QFETCH(QString, family);
        QFETCH(bool, fixedPitch);
        // "Form2.Edit1" splits into the window "Form2" and the child "Edit1"; a window name other
        // than the first three falls through to Form5.
        const QString window = control.section('.', 0, 0);
        QWidget* top = window == "Form1" ? static_cast<QWidget*>(program->Form1())
            : window == "Form2"          ? static_cast<QWidget*>(program->Form2())
            : window == "Form3"          ? static_cast<QWidget*>(program->Form3())
                                         : static_cast<QWidget*>(program->Form5());
        auto* widget = top->findChild<QWidget*>(control.section('.', 1));
        QVERIFY(widget);
        // QFontInfo describes the font matched on this machine, whereas widget->font() would only
        // repeat the family requested.
        const QFontInfo info(widget->font());
        QCOMPARE(info.family(), family);
        QCOMPARE(info.fixedPitch(), fixedPitch);
    }
};

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
