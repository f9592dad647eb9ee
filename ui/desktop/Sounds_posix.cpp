// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/Sounds.h"

#include "ui/sounds/SoundPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QTimer>

namespace ui {

// Plays the error and exclamation sounds through a SoundPlayer plugin searched for in the given
// folders. Both Play methods and Prepare go through Player(), which searches once and keeps the
// outcome; with no plugin found, the calls do nothing.
SystemSounds::SystemSounds(QStringList pluginFolders)
    : pluginFolders(std::move(pluginFolders))
{
}

SystemSounds::~SystemSounds() = default;

QStringList SystemSounds::DefaultPluginFolders()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    return { programDir.path(), programDir.filePath(QStringLiteral(NUMORA_PLUGIN_DIR)) };
}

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
    // The search waits for the event loop, and is dropped if `queued` is destroyed first.
    QTimer::singleShot(0, &queued, [this] { Player(); });
}

// Loaded on first use; it stays loaded for the rest of the run.
SoundPlayer* SystemSounds::Player()
{
    if (looked)
        return player;
    // Set before the search, so a failed one is not repeated.
    looked = true;
    for (const QString& folder : std::as_const(pluginFolders)) {
        QPluginLoader loader(QDir(folder).filePath(QStringLiteral("numora-sounds")));
        QObject* instance = loader.instance();
        // A folder without the plugin gives a null instance; the cast stays null and the next
        // folder is tried.
        player = qobject_cast<SoundPlayer*>(instance);
        if (player) {
            plugin.reset(instance);
            break;
        }
        // Some other plugin under our name: unloading it ends its instance too.
        if (instance)
            loader.unload();
    }
    return player;
}

}
