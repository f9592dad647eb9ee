// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/Sounds.h"

#include "ui/desktop/Plugins.h"
#include "ui/sounds/SoundPlayer.h"

#include <QTimer>

namespace ui {

// Passes the two sounds to a player from a plugin that is looked for once, through Player();
// without a player, both stay silent.
SystemSounds::SystemSounds(QStringList pluginFolders)
    : pluginFolders(std::move(pluginFolders))
{
}

SystemSounds::~SystemSounds() = default;

QStringList SystemSounds::DefaultPluginFolders() { return PluginFolders(); }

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
    // Runs from the event loop, after the caller has returned.
    QTimer::singleShot(0, &queued, [this] { Player(); });
}

// Loaded on first use; it stays loaded for the rest of the run.
SoundPlayer* SystemSounds::Player()
{
    if (looked)
        return player;
    // Set whatever the outcome, so a failed search is not repeated at each sound.
    looked = true;
    player = LoadPlugin<SoundPlayer>(pluginFolders, QStringLiteral("numora-sounds"), plugin);
    return player;
}

}
