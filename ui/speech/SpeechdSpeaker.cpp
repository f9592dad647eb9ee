// SPDX-License-Identifier: GPL-3.0-or-later
// The speech plugin, numora-speech.so: speech-dispatcher's French voice through Qt
// TextToSpeech, loaded only when a class has its questions read aloud, so that a game
// without never loads the speech libraries (Qt 6.8's bring the sound server's along).
#include "ui/speech/Speaker.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QTextToSpeech>
#include <QThread>

#include <memory>

namespace {

// Whether a screen reader runs, as AT-SPI tells it.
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

// Sets France's French, or any French, on a voice that reached its server; false when the
// server has no French voice.
bool SpeakFrench(QTextToSpeech& speech)
{
    const QList<QLocale> locales = speech.availableLocales();
    const QLocale france(QLocale::French, QLocale::France);
    if (locales.contains(france)) {
        speech.setLocale(france);
        return true;
    }
    for (const QLocale& locale : locales) {
        if (locale.language() == QLocale::French) {
            speech.setLocale(locale);
            return true;
        }
    }
    return false;
}

// The voice, on a thread of its own: reaching the speech server (and starting it, the
// first time) takes more than a second, and asking the accessibility bus whether a screen
// reader runs a round trip, which no window may wait for.
class Voice final : public QObject {
public:
    void Say(const QString& text)
    {
        if (ScreenReaderRuns())
            return;
        Reach();
        if (!speech)
            return;
        speech->stop();
        speech->say(text);
    }
    // Whether the server answers, and whether it has a French voice.
    std::pair<bool, bool> Check()
    {
        Reach();
        return { speech || withoutFrench, speech != nullptr };
    }
    void Stop()
    {
        if (speech)
            speech->stop();
    }

private:
    // A server not reached (not started yet) is tried again at the next question; one
    // without a French voice is not.
    void Reach()
    {
        if (speech || withoutFrench)
            return;
        auto reached = std::make_unique<QTextToSpeech>(QStringLiteral("speechd"));
        if (reached->state() == QTextToSpeech::Error)
            return;
        if (SpeakFrench(*reached))
            speech = std::move(reached);
        else
            withoutFrench = true;
    }

    std::unique_ptr<QTextToSpeech> speech;
    bool withoutFrench = false;
};

class SpeechdSpeaker final : public QObject, public ui::Speaker {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID NumoraSpeakerIid)
    Q_INTERFACES(ui::Speaker)

public:
    SpeechdSpeaker()
    {
        voice->moveToThread(thread.get());
        connect(thread.get(), &QThread::finished, voice, &QObject::deleteLater);
        thread->start();
    }
    // The program is ending. A speech server that never answers holds the voice's thread
    // in its client library: the program does not wait for it, and ends with it.
    ~SpeechdSpeaker() override
    {
        thread->quit();
        if (!thread->wait(QDeadlineTimer(EndingWait)))
            static_cast<void>(thread.release());
    }

    void Say(const QString& text) override
    {
        QMetaObject::invokeMethod(voice, [voice = voice, text] { voice->Say(text); });
    }
    void Stop() override
    {
        QMetaObject::invokeMethod(voice, [voice = voice] { voice->Stop(); });
    }
    void Check(QObject* context, std::function<void(bool, bool)> answer) override
    {
        QMetaObject::invokeMethod(voice, [voice = voice, context = QPointer(context), answer] {
            const std::pair<bool, bool> heard = voice->Check();
            if (context)
                QMetaObject::invokeMethod(
                    context, [answer, heard] { answer(heard.first, heard.second); });
        });
    }

private:
    static constexpr int EndingWait = 2000;

    std::unique_ptr<QThread> thread = std::make_unique<QThread>();
    Voice* voice = new Voice;
};

}

#include "SpeechdSpeaker.moc"
