// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

namespace ui {

class SoundPlayer;

// The two system sounds of a verdict. Playing never waits for the sound server and never
// fails loudly; the first sound of a run loads the sound plugin, unless Prepare() did.
class Sounds {
public:
    virtual ~Sounds() = default;
    virtual void PlayExclamation() = 0;
    virtual void PlayError() = 0;
    // A game with sound is starting: get the sounds ready without delaying anything.
    virtual void Prepare() = 0;
};

// MessageBeep on Windows. Elsewhere two short sounds of our own, played through the
// sound plugin; silent when there is none.
class SystemSounds final : public Sounds {
public:
    // The folders where the plugin is looked for, the first that has it wins: by default
    // beside the program (build tree, copy on a USB key), then the installed plugin folder
    // (../lib/x86_64-linux-gnu/numora on Debian).
    explicit SystemSounds(QStringList pluginFolders = DefaultPluginFolders());
    // Ends the sound player while the application still runs.
    ~SystemSounds() override;
    SystemSounds(const SystemSounds&) = delete;
    SystemSounds& operator=(const SystemSounds&) = delete;

    void PlayExclamation() override;
    void PlayError() override;
    void Prepare() override;

private:
    static QStringList DefaultPluginFolders();
    SoundPlayer* Player();

    QStringList pluginFolders;
    // The context of the calls queued by Prepare(): they go with this object.
    QObject queued;
    std::unique_ptr<QObject> plugin;
    SoundPlayer* player = nullptr;
    bool looked = false;
};

}
