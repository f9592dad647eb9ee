#include "Sounds.h"

#include "sounds/SoundPlayer.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QTimer>
#endif

namespace ui {

#ifdef Q_OS_WIN

SystemSounds::~SystemSounds() = default;
void SystemSounds::PlayExclamation() { MessageBeep(MB_ICONEXCLAMATION); }
void SystemSounds::PlayError() { MessageBeep(MB_ICONHAND); }
void SystemSounds::Prepare() { }

#else

SystemSounds::~SystemSounds() = default;

void SystemSounds::PlayExclamation()
{
    if (SoundPlayer* sounds = Player())
        sounds->PlayExclamation();
}

void SystemSounds::PlayError()
{
    if (SoundPlayer* sounds = Player())
        sounds->PlayError();
}

void SystemSounds::Prepare()
{
    QTimer::singleShot(0, [this] { Player(); });
}

// The plugin lives beside the program (build tree, copy on a USB key) or, once
// installed, in ../lib/numora. It stays loaded for the rest of the run.
SoundPlayer* SystemSounds::Player()
{
    if (looked)
        return player;
    looked = true;
    const QDir programDir(QCoreApplication::applicationDirPath());
    for (const QString& folder : { QStringLiteral("."), QStringLiteral("../lib/numora") }) {
        QPluginLoader loader(programDir.filePath(folder + QStringLiteral("/numora-sounds")));
        player = qobject_cast<SoundPlayer*>(loader.instance());
        if (player) {
            plugin.reset(loader.instance());
            break;
        }
    }
    return player;
}

#endif

}
