// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sounds/SoundPlayer.h"

#include <QFile>
#include <QPluginLoader>
#include <QTest>
#include <QtEndian>

#include <cmath>

namespace {

// Checks the program's sounds in two ways: two generated WAV files are parsed into samples and
// measured, and the sound plugin is loaded and cast to its interface. Pitch is estimated from how
// often the signal changes sign. A file that cannot be opened or has another layout gives an empty
// Wave with zero channels, so the channel check ends the test before a division or max_element
// meets the empty data.
struct Wave {
    int rate = 0;
    int channels = 0;
    int bits = 0;
    std::vector<qint16> samples;
};

// Reads the canonical 44-byte-header PCM files that the generator writes.
Wave ReadWave(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // The size test comes first: the fixed offsets read below, the last at 40 to 43, then lie
    // inside the array.
    if (bytes.size() < 44 || !bytes.startsWith("RIFF") || bytes.mid(8, 8) != "WAVEfmt "
        || bytes.mid(36, 4) != "data")
        return {};
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    Wave wave;
    wave.channels = qFromLittleEndian<quint16>(data + 22);
    wave.rate = static_cast<int>(qFromLittleEndian<quint32>(data + 24));
    wave.bits = qFromLittleEndian<quint16>(data + 34);
    const quint32 size = qFromLittleEndian<quint32>(data + 40);
    // Both bounds look at a sample's second byte, so a cut file or an odd last byte gives no half
    // sample. Size 5 yields i = 0 and 2. Writing i + 1 < size avoids the wrap of size - 1 at zero.
    for (quint32 i = 0; i + 1 < size && 44 + i + 1 < quint32(bytes.size()); i += 2)
        wave.samples.push_back(qFromLittleEndian<qint16>(data + 44 + i));
    return wave;
}

// Sign changes per second: twice the pitch of a pure tone.
double Crossings(const Wave& wave)
{
    int changes = 0;
    for (std::size_t i = 1; i < wave.samples.size(); ++i)
        changes += (wave.samples[i - 1] < 0) != (wave.samples[i] < 0);
    return changes * double(wave.rate) / double(wave.samples.size());
}

}

class TestSounds : public QObject {
    Q_OBJECT

private slots:
    void generatedSoundsAreShortAndDistinct()
    {
        const Wave bright = ReadWave(SOUNDS_DIR "/exclamation.wav");
        const Wave low = ReadWave(SOUNDS_DIR "/error.wav");
        for (const Wave* wave : { &bright, &low }) {
            QCOMPARE(wave->channels, 1);
            QCOMPARE(wave->bits, 16);
            const double seconds = double(wave->samples.size()) / wave->rate;
            QVERIFY2(seconds > 0.1 && seconds < 0.6, qPrintable(QString::number(seconds)));
            // The peak must pass about a quarter of the 16-bit maximum, 32767.
            QVERIFY(*std::max_element(wave->samples.begin(), wave->samples.end()) > 8000);
        }
        // The exclamation sound is bright, the error sound low: an octave and more apart.
        QVERIFY2(Crossings(bright) > 2 * Crossings(low),
            qPrintable(QString("%1 vs %2").arg(Crossings(bright)).arg(Crossings(low))));
    }

    void pluginIsASoundPlayer()
    {
        QPluginLoader loader(PLUGIN_PATH);
        QObject* plugin = loader.instance();
        QVERIFY2(plugin, qPrintable(loader.errorString()));
        QVERIFY(qobject_cast<ui::SoundPlayer*>(plugin));
        // Destroying a QPluginLoader does not delete its root object.
        delete plugin;
    }
};

QTEST_MAIN(TestSounds)
#include "tst_sounds.moc"
