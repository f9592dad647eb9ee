// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/sound/SoundServer.h"

#include <QFile>
#include <QThread>

#include <cmath>
#include <numbers>
#include <signal.h>

namespace {

// Must agree with the rate written out in RawFormat, as the block lengths and the frequency test
// below count in samples.
constexpr int Rate = 22050;
// Integer division gives 220 samples, or 440 bytes.
constexpr int BlockSamples = Rate / 100; // 10 ms
// The generated sounds peak near 20,000; the sink is silent between them.
constexpr int LoudLevel = 1000;
// Longer than the short gap between the two notes of one sound.
constexpr int SilenceBlocks = 12;
// Long enough to tell 196 Hz from 880 Hz, short enough to stay within the first note.
constexpr int ClassifySamples = Rate * 6 / 100;

// Shared by playback and recording. One channel of 16-bit samples lets Read() treat the bytes as
// an array of qint16 on a little-endian machine.
const QStringList RawFormat { "--raw", "--format=s16le", "--rate=22050", "--channels=1" };

// Power of one frequency in the samples (Goertzel).
double Power(const qint16* samples, int count, double hertz)
{
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * hertz / Rate);
    double previous = 0, older = 0;
    for (int i = 0; i < count; ++i) {
        const double current = samples[i] + coefficient * previous - older;
        older = previous;
        previous = current;
    }
    // The last two states are enough for the squared magnitude. It is not divided by the sample
    // count, so only results over equally many samples compare.
    return previous * previous + older * older - coefficient * previous * older;
}

}

SoundServer::SoundServer() = default;

SoundServer::~SoundServer() { Kill(); }

bool SoundServer::Start(QString& why)
{
    const QString socket = runtime.filePath("native");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", runtime.path());
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    environment.insert("XDG_CONFIG_HOME", runtime.filePath("config"));
    daemon.setProcessEnvironment(environment);
    daemon.setStandardErrorFile(runtime.filePath("log"));
    // With -n the default startup script is not loaded, so the server has just the two modules
    // named here.
    daemon.start("pulseaudio",
        { "--daemonize=no", "-n", "--exit-idle-time=-1", "--use-pid-file=no", "--log-level=error",
            "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket,
            "--load=module-null-sink sink_name=numora rate=44100" });
    if (!daemon.waitForStarted(5000)) {
        why = "pulseaudio cannot be started: " + daemon.errorString();
        return false;
    }
    qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
    // A started process may not have its socket open yet, so pactl asks until it gets an answer,
    // with 50 ms between tries. A server that has died ends the wait early.
    for (int i = 0; i < 100; ++i) {
        if (daemon.state() != QProcess::Running)
            break;
        QProcess pactl;
        pactl.start("pactl", { "info" });
        if (pactl.waitForFinished() && pactl.exitCode() == 0)
            return true;
        QThread::msleep(50);
    }
    QFile log(runtime.filePath("log"));
    log.open(QIODevice::ReadOnly);
    why = "pulseaudio did not answer: " + QString::fromLocal8Bit(log.readAll()).trimmed();
    return false;
}

bool SoundServer::Warm()
{
    QProcess pacat;
    pacat.start("pacat", RawFormat);
    if (!pacat.waitForStarted())
        return false;
    // 8820 zero bytes, 0.2 s of silence, which the recorder does not count as a sound. Closing the
    // channel tells pacat that the input is over, so that it can finish.
    pacat.write(QByteArray(Rate / 5 * 2, '\0'));
    pacat.closeWriteChannel();
    return pacat.waitForFinished(10000) && pacat.exitCode() == 0;
}

void SoundServer::Kill()
{
    if (daemon.state() == QProcess::NotRunning)
        return;
    Resume();
    // Forgotten so that a late Resume() from another thread does not signal a process that has
    // ended.
    pid = 0;
    daemon.kill();
    daemon.waitForFinished();
}

void SoundServer::Pause()
{
    pid = static_cast<pid_t>(daemon.processId());
    ::kill(pid, SIGSTOP);
}

void SoundServer::Resume()
{
    // Zero means never paused, and kill() with 0 would signal the caller's whole process group.
    if (pid > 0)
        ::kill(pid, SIGCONT);
}

Recorder::Recorder(const QElapsedTimer& clock)
    : clock(clock)
{
    // Read() depends on the event loop: while that is held up, samples wait and get a later
    // arrival time.
    connect(&parec, &QProcess::readyReadStandardOutput, this, &Recorder::Read);
}

Recorder::~Recorder()
{
    parec.kill();
    parec.waitForFinished();
}

bool Recorder::Start()
{
    // Read as it comes, in small pieces: the arrival time of a piece is when its
    // samples left the sink.
    parec.start("parec",
        QStringList(RawFormat) << "--latency-msec=5"
                               << "-d"
                               << "numora.monitor");
    return parec.waitForStarted();
}

bool Recorder::Quiet() const { return quietBlocks >= SilenceBlocks; }

void Recorder::Read()
{
    const qint64 arrived = clock.elapsed();
    pending += parec.readAllStandardOutput();
    const qsizetype blockBytes = BlockSamples * 2;
    qsizetype used = 0;
    // Only whole blocks are used: of 1000 bytes, 880 make two blocks and 120 wait for the next
    // read.
    for (; pending.size() - used >= blockBytes; used += blockBytes)
        Block(reinterpret_cast<const qint16*>(pending.constData() + used), arrived);
    pending.remove(0, used);
}

void Recorder::Block(const qint16* block, qint64 arrived)
{
    samples.insert(samples.end(), block, block + BlockSamples);
    int peak = 0;
    // Widened to int first, since the absolute value of -32768 does not fit in a qint16.
    for (int i = 0; i < BlockSamples; ++i)
        peak = std::max(peak, std::abs(int(block[i])));
    if (peak >= LoudLevel) {
        // Asked before the count is reset below, or no sound would ever begin.
        if (Quiet()) {
            sounds.push_back({ arrived, false });
            onset = static_cast<qsizetype>(samples.size()) - BlockSamples;
        }
        quietBlocks = 0;
    } else {
        ++quietBlocks;
    }
    // 1323 samples are needed, so the verdict falls in the seventh block (1540). A new sound needs
    // twelve quiet blocks first, so the last entry is still the one being classified.
    if (onset >= 0 && static_cast<qsizetype>(samples.size()) >= onset + ClassifySamples) {
        const qint16* start = samples.data() + onset;
        sounds.back().bright
            = Power(start, ClassifySamples, 880) > Power(start, ClassifySamples, 196);
        onset = -1;
    }
}
