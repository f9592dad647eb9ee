// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/Speech.h"

#include "ui/desktop/Plugins.h"
#include "ui/speech/Speaker.h"

namespace ui {

struct SystemSpeech::Voice {
    std::unique_ptr<QObject> plugin;
    Speaker* speaker = nullptr;
};

SystemSpeech::SystemSpeech() = default;
SystemSpeech::~SystemSpeech() = default;

// The plugin is loaded at the first question read; it stays loaded for the rest of the run.
void SystemSpeech::Say(const QString& text)
{
    if (!voice) {
        voice = std::make_unique<Voice>();
        voice->speaker
            = LoadPlugin<Speaker>(PluginFolders(), QStringLiteral("numora-speech"), voice->plugin);
    }
    if (voice->speaker)
        voice->speaker->Say(text);
}

void SystemSpeech::Stop()
{
    if (voice && voice->speaker)
        voice->speaker->Stop();
}

}
