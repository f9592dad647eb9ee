// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtPlugin>

namespace ui {

// What the sound plugin offers: the two verdict sounds, played without waiting.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void PlayExclamation() = 0;
    virtual void PlayError() = 0;
};

}

#define NumoraSoundPlayerIid "fr.numora.SoundPlayer/1.0"
Q_DECLARE_INTERFACE(ui::SoundPlayer, NumoraSoundPlayerIid)
