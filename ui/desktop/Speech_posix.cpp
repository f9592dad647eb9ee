// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/Speech.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QLocale>
#include <QTextToSpeech>
#include <QThread>

namespace ui {

namespace {

    // Speech-dispatcher's French voice, on a thread of its own: reaching the server (and
    // starting it, the first time) takes more than a second, and asking the accessibility
    // bus whether a screen reader runs takes a round trip, which no window may wait for.
    class Speaker final : public QObject {
    public:
        void Say(const QString& text)
        {
            if (ScreenReaderRuns())
                return;
            if (!looked) {
                looked = true;
                speech = FrenchVoice();
            }
            if (!speech)
                return;
            speech->stop();
            speech->say(text);
        }
        void Stop()
        {
            if (speech)
                speech->stop();
        }

    private:
        // France's French, or any French; none when the server has no French voice.
        static std::unique_ptr<QTextToSpeech> FrenchVoice()
        {
            auto speech = std::make_unique<QTextToSpeech>(QStringLiteral("speechd"));
            if (speech->state() == QTextToSpeech::Error)
                return nullptr;
            const QList<QLocale> locales = speech->availableLocales();
            const QLocale france(QLocale::French, QLocale::France);
            if (locales.contains(france)) {
                speech->setLocale(france);
                return speech;
            }
            for (const QLocale& locale : locales) {
                if (locale.language() == QLocale::French) {
                    speech->setLocale(locale);
                    return speech;
                }
            }
            return nullptr;
        }

        std::unique_ptr<QTextToSpeech> speech;
        bool looked = false;
    };

}

struct SystemSpeech::Voice {
    QThread thread;
    Speaker* speaker = new Speaker;
    Voice()
    {
        speaker->moveToThread(&thread);
        QObject::connect(&thread, &QThread::finished, speaker, &QObject::deleteLater);
        thread.start();
    }
    ~Voice()
    {
        thread.quit();
        thread.wait();
    }
};

SystemSpeech::SystemSpeech() = default;
SystemSpeech::~SystemSpeech() = default;

void SystemSpeech::Say(const QString& text)
{
    if (!voice)
        voice = std::make_unique<Voice>();
    Speaker* const speaker = voice->speaker;
    QMetaObject::invokeMethod(speaker, [speaker, text] { speaker->Say(text); });
}

void SystemSpeech::Stop()
{
    if (!voice)
        return;
    Speaker* const speaker = voice->speaker;
    QMetaObject::invokeMethod(speaker, [speaker] { speaker->Stop(); });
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
