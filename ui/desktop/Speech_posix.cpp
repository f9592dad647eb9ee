// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/Speech.h"

#include "ui/desktop/Plugins.h"
#include "ui/speech/Speaker.h"

namespace ui {

// Reads text aloud through a speaker taken from a plugin. Say() and Check() load it on demand
// through Loaded(), and this holder, once created, marks the search as made even if the speaker is
// null.
struct SystemSpeech::Voice {
    std::unique_ptr<QObject> plugin;
    Speaker* speaker = nullptr;
};

SystemSpeech::SystemSpeech() = default;
// Defined here, where Voice is complete, as deleting it through unique_ptr requires.
SystemSpeech::~SystemSpeech() = default;

// The plugin is loaded at the first question read or checked; it stays loaded for the
// rest of the run.
Speaker* SystemSpeech::Loaded()
{
    if (!voice) {
        voice = std::make_unique<Voice>();
        voice->speaker
            = LoadPlugin<Speaker>(PluginFolders(), QStringLiteral("numora-speech"), voice->plugin);
    }
    return voice->speaker;
}

void SystemSpeech::Say(const QString& text)
{
    if (Speaker* const speaker = Loaded())
        speaker->Say(text);
}

void SystemSpeech::Stop()
{
    // Does not call Loaded(): with no plugin loaded, nothing is being said.
    if (voice && voice->speaker)
        voice->speaker->Stop();
}

void SystemSpeech::Check(QObject* context, std::function<void(SpeechProblem)> answer)
{
    Speaker* const speaker = Loaded();
    if (!speaker) {
        QMetaObject::invokeMethod(context, [answer] { answer(SpeechProblem::NoPlugin); });
        return;
    }
    speaker->Check(context, [answer](bool server, bool french) {
        // The server comes first: with neither server nor French voice, the answer is NoServer.
        answer(!server    ? SpeechProblem::NoServer
                : !french ? SpeechProblem::NoFrenchVoice
                          : SpeechProblem::None);
    });
}

}
