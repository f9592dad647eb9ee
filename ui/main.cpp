// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Facts.h"
#include "ui/desktop/CommandLine.h"
#include "ui/desktop/Endings.h"
#include "ui/desktop/French.h"
#include "ui/desktop/SettingsFolder.h"
#include "ui/desktop/Sounds.h"
#include "ui/desktop/Speech.h"
#include "ui/desktop/XWayland.h"
#include "ui/forms/Look.h"
#include "ui/forms/Pictures.h"
#include "ui/forms/Unit1.h"
#include "ui/navigation/Program.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

// Without a display the toolkit would only print an obscure error and abort.
bool HasDisplay()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

// Runs a task once a window has been painted for the first time, so that it never
// delays what the pupil sees first.
class AfterFirstPaint final : public QObject {
public:
    AfterFirstPaint(QWidget* window, std::function<void()> task)
        : QObject(window)
        , task(std::move(task))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The children paint and the window reaches the screen before the next turn.
            QTimer::singleShot(0, this, task);
        }
        return false;
    }

private:
    std::function<void()> task;
};

}

int main(int argc, char* argv[])
{
    QString classLink;
    if (const auto status = ui::AnswerCommandLine(argc, argv, classLink))
        return *status;
    ui::PreferXWayland(argc, argv);
    if (!HasDisplay()) {
        std::fputs("numora : aucun écran graphique (DISPLAY et WAYLAND_DISPLAY sont vides) ; "
                   "lancez Numora depuis une session de bureau.\n",
            stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(ui::Q(ui::ProgramName));
    QApplication::setDesktopFileName(QStringLiteral("fr.numora.Numora"));
    // The program ends only when the settings window closes, having saved the settings.
    QApplication::setQuitOnLastWindowClosed(false);

    ui::SystemSounds sounds;
    ui::SystemSpeech speech;
    ui::Program program(
        ui::SettingsFolderForProgram(QCoreApplication::applicationFilePath()), sounds, speech);
    if (!classLink.isEmpty())
        program.OpenAtStart(classLink);
    // The settings window has saved the choice when it closes.
    QObject::connect(
        program.Form1(), &TForm1::Closed, &application, &QApplication::quit, Qt::QueuedConnection);
    const auto endings = program.WatchEndings();

    QApplication::setWindowIcon(ui::ProgramIcon());
    // Qt's French texts are first needed by a context menu or a message box: they do not
    // delay the first window.
    new AfterFirstPaint(program.Form1(), [] { ui::SpeakFrench(); });
    program.Form1()->show();
    return QApplication::exec();
}
