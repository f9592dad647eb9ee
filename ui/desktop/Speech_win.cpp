// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/Speech.h"

#include <windows.h>

#include <initguid.h>
#include <sapi.h>
#include <sphelper.h>

namespace ui {

namespace {

    // Whether a screen reader runs, as the system's flag tells it.
    bool ScreenReaderRuns()
    {
        BOOL on = FALSE;
        return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &on, 0) && on;
    }

    // The first of the system's French voices (language 040C, French of France, then any
    // French), or none.
    ISpVoice* FrenchVoice()
    {
        for (const wchar_t* language : { L"Language=40C", L"Language=C0C;40C;80C;100C;140C" }) {
            IEnumSpObjectTokens* tokens = nullptr;
            if (FAILED(SpEnumTokens(SPCAT_VOICES, language, nullptr, &tokens)) || !tokens)
                continue;
            ISpObjectToken* token = nullptr;
            const bool found = tokens->Next(1, &token, nullptr) == S_OK && token;
            tokens->Release();
            if (!found)
                continue;
            ISpVoice* voice = nullptr;
            if (SUCCEEDED(CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice,
                    reinterpret_cast<void**>(&voice)))) {
                voice->SetVoice(token);
            }
            token->Release();
            return voice;
        }
        return nullptr;
    }

}

// The system's French voice, looked for once; none when it has none.
struct SystemSpeech::Voice {
    ISpVoice* speech = nullptr;
    Voice()
    {
        // Qt's windows have made the thread a COM apartment already; this only counts.
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        speech = FrenchVoice();
    }
    ~Voice()
    {
        if (speech)
            speech->Release();
        CoUninitialize();
    }
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
};

SystemSpeech::SystemSpeech() = default;
SystemSpeech::~SystemSpeech() = default;

void SystemSpeech::Check(QObject* context, std::function<void(SpeechProblem)> answer)
{
    if (!voice)
        voice = std::make_unique<Voice>();
    const SpeechProblem problem
        = voice->speech ? SpeechProblem::None : SpeechProblem::NoFrenchVoice;
    QMetaObject::invokeMethod(context, [answer, problem] { answer(problem); });
}

void SystemSpeech::Say(const QString& text)
{
    if (ScreenReaderRuns())
        return;
    if (!voice)
        voice = std::make_unique<Voice>();
    if (!voice->speech)
        return;
    const std::wstring words = text.toStdWString();
    voice->speech->Speak(words.c_str(), SPF_ASYNC | SPF_PURGEBEFORESPEAK | SPF_IS_NOT_XML, nullptr);
}

void SystemSpeech::Stop()
{
    if (voice && voice->speech)
        voice->speech->Speak(nullptr, SPF_ASYNC | SPF_PURGEBEFORESPEAK, nullptr);
}

}
