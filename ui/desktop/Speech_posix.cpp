// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/Speech.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QLocale>
#include <QTextToSpeech>

namespace ui {

namespace {

    // A French voice of speech-dispatcher, or none.
    std::unique_ptr<QTextToSpeech> FrenchVoice()
    {
        auto speech = std::make_unique<QTextToSpeech>(QStringLiteral("speechd"));
        if (speech->state() == QTextToSpeech::Error)
            return nullptr;
        for (const QLocale& locale : speech->availableLocales()) {
            if (locale.language() == QLocale::French) {
                speech->setLocale(locale);
                return speech;
            }
        }
        return nullptr;
    }

}

struct SystemSpeech::Voice {
    std::unique_ptr<QTextToSpeech> speech;
};

SystemSpeech::SystemSpeech() = default;
SystemSpeech::~SystemSpeech() = default;

void SystemSpeech::Say(const QString& text)
{
    if (ScreenReaderRuns())
        return;
    if (!looked) {
        looked = true;
        if (auto speech = FrenchVoice())
            voice.reset(new Voice { std::move(speech) });
    }
    if (!voice)
        return;
    voice->speech->stop();
    voice->speech->say(text);
}

void SystemSpeech::Stop()
{
    if (voice)
        voice->speech->stop();
}

bool ScreenReaderRuns()
{
    QDBusInterface bus(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QDBusConnection::sessionBus());
    if (!bus.isValid())
        return false;
    const QDBusReply<QVariant> reply = bus.call(QStringLiteral("Get"),
        QStringLiteral("org.a11y.Status"), QStringLiteral("ScreenReaderEnabled"));
    return reply.isValid() && reply.value().toBool();
}

}
