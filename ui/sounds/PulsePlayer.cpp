// SPDX-License-Identifier: GPL-3.0-or-later
// The verdict sounds played straight to the desktop's sound server (PulseAudio, or
// PipeWire through its PulseAudio service), in a plugin of its own: the program loads
// it, and libpulse with it, only when a sound may be needed.
//
// Everything that talks to the server runs on libpulse's own thread. The window thread
// only takes that thread's lock for a moment to hand a sound over, so a stalled, absent
// or dying server never delays a verdict: the sound is then simply not heard.
#include "ui/sounds/SoundPlayer.h"

#include <QFile>
#include <QObject>

#include <pulse/context.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// A sound that could not start within this time after it was asked for is dropped:
// heard later, it would no longer go with its verdict.
constexpr auto LongestWait = std::chrono::milliseconds(250);

// The format that ui/sounds/make_sounds.cpp writes.
constexpr pa_sample_spec Format { PA_SAMPLE_S16LE, 22050, 1 };
constexpr int WaveHeaderBytes = 44;

// The samples of one of the generated WAV files embedded in the plugin.
QByteArray ReadSamples(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().mid(WaveHeaderBytes);
}

class Lock {
public:
    explicit Lock(pa_threaded_mainloop* loop)
        : loop(loop)
    {
        pa_threaded_mainloop_lock(loop);
    }
    ~Lock() { pa_threaded_mainloop_unlock(loop); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    pa_threaded_mainloop* loop;
};

}

class PulsePlayer final : public QObject, public ui::SoundPlayer {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID NumoraSoundPlayerIid)
    Q_INTERFACES(ui::SoundPlayer)

public:
    PulsePlayer()
        : exclamation(ReadSamples(QStringLiteral(":/sounds/exclamation.wav")))
        , error(ReadSamples(QStringLiteral(":/sounds/error.wav")))
        , loop(pa_threaded_mainloop_new())
    {
        // Without its thread (out of memory, say) the player stays silent.
        if (loop && pa_threaded_mainloop_start(loop) < 0) {
            pa_threaded_mainloop_free(loop);
            loop = nullptr;
        }
        if (!loop)
            return;
        const Lock lock(loop);
        Connect();
    }

    ~PulsePlayer() override
    {
        if (!loop)
            return;
        pa_threaded_mainloop_stop(loop);
        Disconnect();
        pa_threaded_mainloop_free(loop);
    }

    PulsePlayer(const PulsePlayer&) = delete;
    PulsePlayer& operator=(const PulsePlayer&) = delete;

    void PlayExclamation() override { Play(exclamation); }
    void PlayError() override { Play(error); }

private:
    void Play(const QByteArray& samples)
    {
        if (!loop)
            return;
        const Lock lock(loop);
        pending = &samples;
        askedAt = Clock::now();
        const pa_context_state_t server
            = context ? pa_context_get_state(context) : PA_CONTEXT_FAILED;
        const pa_stream_state_t player = stream ? pa_stream_get_state(stream) : PA_STREAM_FAILED;
        if (server == PA_CONTEXT_READY && player == PA_STREAM_READY) {
            WritePending();
        } else if (!PA_CONTEXT_IS_GOOD(server)
            || (server == PA_CONTEXT_READY && !PA_STREAM_IS_GOOD(player))) {
            // The server went away, or was never there: try again, it may be back. While
            // it is still answering, the sound goes out as soon as the stream is ready.
            Disconnect();
            Connect();
        }
    }

    // Called with the lock held. Only starts the connection: the rest happens in the
    // callbacks, on libpulse's thread.
    void Connect()
    {
        context = pa_context_new(pa_threaded_mainloop_get_api(loop), "Numora");
        if (!context)
            return;
        pa_context_set_state_callback(context, &PulsePlayer::ContextChanged, this);
        // Never start a sound server of our own: on a desktop one is already running.
        if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            Disconnect();
    }

    void Disconnect()
    {
        if (stream) {
            pa_stream_set_state_callback(stream, nullptr, nullptr);
            pa_stream_disconnect(stream);
            pa_stream_unref(stream);
            stream = nullptr;
        }
        if (context) {
            pa_context_set_state_callback(context, nullptr, nullptr);
            pa_context_disconnect(context);
            pa_context_unref(context);
            context = nullptr;
        }
    }

    static void ContextChanged(pa_context* context, void* self)
    {
        if (pa_context_get_state(context) == PA_CONTEXT_READY)
            static_cast<PulsePlayer*>(self)->OpenStream();
    }

    // One playback stream for the whole run, opened as soon as the server answers, so
    // that a verdict only hands its samples over.
    void OpenStream()
    {
        pa_proplist* properties = pa_proplist_new();
        pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "event");
        pa_proplist_sets(properties, PA_PROP_MEDIA_NAME, "Verdict");
        stream = pa_stream_new_with_proplist(context, "Verdict", &Format, nullptr, properties);
        pa_proplist_free(properties);
        if (!stream)
            return;
        pa_stream_set_state_callback(stream, &PulsePlayer::StreamChanged, this);
        // A short target keeps the server's latency low. Playback stops when a sound has
        // run out and starts again on the next one: a stream left running would place
        // the next sound behind what it already played, and it would be lost.
        const pa_buffer_attr buffer { static_cast<uint32_t>(-1),
            static_cast<uint32_t>(pa_usec_to_bytes(40'000, &Format)), static_cast<uint32_t>(-1),
            static_cast<uint32_t>(-1), static_cast<uint32_t>(-1) };
        pa_stream_connect_playback(
            stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr);
    }

    static void StreamChanged(pa_stream* stream, void* self)
    {
        if (pa_stream_get_state(stream) == PA_STREAM_READY)
            static_cast<PulsePlayer*>(self)->WritePending();
    }

    // Called with the lock held, on either thread. A new verdict cuts the previous
    // sound short rather than waiting behind it.
    void WritePending()
    {
        const QByteArray* samples = pending;
        pending = nullptr;
        if (!samples || samples->isEmpty() || Clock::now() - askedAt > LongestWait)
            return;
        Release(pa_stream_flush(stream, nullptr, nullptr));
        pa_stream_write(stream, samples->constData(), static_cast<std::size_t>(samples->size()),
            nullptr, 0, PA_SEEK_RELATIVE);
        Release(pa_stream_trigger(stream, nullptr, nullptr));
    }

    static void Release(pa_operation* operation)
    {
        if (operation)
            pa_operation_unref(operation);
    }

    const QByteArray exclamation;
    const QByteArray error;
    pa_threaded_mainloop* loop;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    const QByteArray* pending = nullptr;
    Clock::time_point askedAt;
};

#include "PulsePlayer.moc"
