// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace ui {

class Speaker;

// Why the questions read aloud cannot be heard on this computer.
enum class SpeechProblem {
    None,
    // The speech plugin is not beside the program, nor installed (Linux).
    NoPlugin,
    // No speech server answers (speech-dispatcher is not installed).
    NoServer,
    NoFrenchVoice,
};

// What reads the questions aloud when the class has it: the system's own voices.
class Speech {
public:
    virtual ~Speech() = default;
    // Says the text in French, cutting short what was being said. Says nothing where the
    // system has no French voice, or while a screen reader runs: it reads the question
    // itself, and two voices at once would say neither.
    virtual void Say(const QString& text) = 0;
    // Stops what is being said.
    virtual void Stop() = 0;
    // Finds out, without waiting, whether a question said would be heard: `answer` is
    // called later on `context`'s thread, or never once `context` is gone.
    virtual void Check(QObject* context, std::function<void(SpeechProblem)> answer) = 0;
};

// Speech-dispatcher through Qt TextToSpeech on Linux, in the speech plugin
// (ui/speech/), SAPI's voices on Windows. Nothing is loaded until the first question is
// read.
class SystemSpeech final : public Speech {
public:
    SystemSpeech();
    ~SystemSpeech() override;
    SystemSpeech(const SystemSpeech&) = delete;
    SystemSpeech& operator=(const SystemSpeech&) = delete;

    void Say(const QString& text) override;
    void Stop() override;
    void Check(QObject* context, std::function<void(SpeechProblem)> answer) override;

private:
    struct Voice;
    // The speech plugin, loaded the first time (Linux).
    Speaker* Loaded();
    std::unique_ptr<Voice> voice;
};

}
