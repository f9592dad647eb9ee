// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

namespace ui {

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

private:
    struct Voice;
    std::unique_ptr<Voice> voice;
};

}
