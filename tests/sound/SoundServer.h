// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <atomic>
#include <vector>

#include <sys/types.h>

// A PulseAudio server of the test's own, in a private runtime folder, with one null sink
// whose monitor the recorder reads. PULSE_SERVER points this process and its children
// at it, so the program's sound plugin plays there.
class SoundServer {
public:
    SoundServer();
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    // False, with the reason, where no PulseAudio server can be started here.
    bool Start(QString& why);
    void Kill();
    void Pause();
    // Safe from any thread.
    void Resume();
    // A fresh server is slow to play its first stream, whoever plays it: a short sound
    // played once, while the recorder runs, makes the timings that follow those of a
    // desktop's server.
    bool Warm();

private:
    QTemporaryDir runtime;
    QProcess daemon;
    // The server's process, read once when it is paused: Resume() may come from a thread.
    std::atomic<pid_t> pid = 0;
};

// One verdict sound as the sink played it.
struct HeardSound {
    qint64 at = 0; // ms on the recorder's clock when its first samples arrived
    bool bright = false; // the exclamation sound (880 Hz) rather than the error one (196 Hz)
};

// Reads the null sink's monitor as a live stream and cuts it into sounds: a sound starts
// where the level rises after a silence and ends after a silence of its own.
class Recorder : public QObject {
public:
    explicit Recorder(const QElapsedTimer& clock);
    ~Recorder() override;
    bool Start();

    const std::vector<HeardSound>& Sounds() const { return sounds; }
    // Nothing loud for a while: the last sound, if any, has ended.
    bool Quiet() const;

private:
    void Read();
    void Block(const qint16* block, qint64 arrived);

    const QElapsedTimer& clock;
    QProcess parec;
    QByteArray pending;
    std::vector<qint16> samples;
    std::vector<HeardSound> sounds;
    qsizetype onset = -1; // first sample of the sound being classified
    int quietBlocks = 1000;
};
