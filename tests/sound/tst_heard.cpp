// SPDX-License-Identifier: GPL-3.0-or-later
// The verdict sounds as a pupil hears them: the real windows (offscreen) with the real
// sound plugin, playing to a PulseAudio server of the test's own, whose output is
// recorded live and cut into sounds.
#include "tests/sound/SoundServer.h"

#include "tests/CannotProve.h"
#include "tests/ui/ProgramFixture.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

constexpr qint64 LongestDelay = 250; // ms from Enter to the first samples heard

void Answer(Numora& pupil, bool right)
{
    pupil.Answer(right ? pupil.RightAnswer() : pupil.WrongAnswer());
}

}

class TestHeard : public QObject {
    Q_OBJECT

private:
    QElapsedTimer clock;
    SoundServer server;
    std::unique_ptr<Recorder> recorder;
    qint64 pressedAt = 0;
    // How long a modal window waits for its sound before the test moves on, in ms.
    qint64 giveUp = 1500;
    int modalsSeen = 0;
    QTimer closer;

    // Dismisses each modal window once the sound that came with it has ended, or when it
    // plainly will not come.
    void CloseWhenHeard()
    {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal || !modal->isVisible())
            return;
        const auto& sounds = recorder->Sounds();
        const bool heard = !sounds.empty() && sounds.back().at >= pressedAt && recorder->Quiet();
        if (heard || clock.elapsed() - pressedAt > giveUp) {
            ++modalsSeen;
            modal->done(QDialog::Accepted);
        }
    }

    // Runs an action that shows one modal window, and returns the sound heard with it.
    std::optional<HeardSound> Press(const std::function<void()>& action)
    {
        const std::size_t before = recorder->Sounds().size();
        const int modals = modalsSeen;
        pressedAt = clock.elapsed();
        action();
        [&] { QCOMPARE(modalsSeen, modals + 1); }();
        if (recorder->Sounds().size() != before + 1)
            return std::nullopt;
        HeardSound heard = recorder->Sounds().back();
        heard.at -= pressedAt;
        return heard;
    }

    void Settle()
    {
        QTRY_VERIFY_WITH_TIMEOUT(recorder->Quiet(), 5000);
        QTest::qWait(150);
    }

private slots:
    void initTestCase()
    {
        clock.start();
        QString why;
        if (!server.Start(why))
            CANNOT_PROVE("no sound server to record from, so nothing is heard: " + why);
        recorder = std::make_unique<Recorder>(clock);
        QVERIFY(recorder->Start());
        QVERIFY(server.Warm());
        connect(&closer, &QTimer::timeout, this, &TestHeard::CloseWhenHeard);
        closer.start(2);
        Settle();
    }

    // The first sound of a run loads the plugin on the spot: it must be heard all the same.
    void tooFewTablesSoundsLikeAWrongAnswer()
    {
        ui::SystemSounds sounds { { PLUGIN_DIR } };
        Numora pupil(sounds);
        pupil.Tick({ 1, 2, 3 });
        const auto heard = Press([&] { pupil.PressOk(); });
        QVERIFY2(heard, "the too-few-tables sound was not heard");
        QVERIFY2(heard->at <= LongestDelay, qPrintable(QString::number(heard->at)));
        QVERIFY2(!heard->bright, "the too-few-tables sound is not the error sound");
        Settle();
    }

    void fortyVerdictsAllHeardRightAway()
    {
        ui::SystemSounds sounds { { PLUGIN_DIR } };
        Numora pupil(sounds);
        pupil.Tick({ 1, 6, 7, 8 });
        pupil.PressOk();
        int heardCount = 0, confused = 0;
        qint64 first = -1, largest = 0;
        QStringList late;
        for (int i = 0; i < 40; ++i) {
            if (i == 20)
                pupil.Choose(0);
            const bool right = i % 2 == 0;
            const auto heard = Press([&] { Answer(pupil, right); });
            if (heard) {
                ++heardCount;
                confused += heard->bright != right;
                largest = std::max(largest, heard->at);
                if (first < 0)
                    first = heard->at;
                if (heard->at > LongestDelay)
                    late << QString("verdict %1: %2 ms").arg(i + 1).arg(heard->at);
            }
        }
        qInfo("Measured: %d of 40 verdict sounds heard, first after %lld ms, largest delay "
              "%lld ms, %d told apart wrongly",
            heardCount, first, largest, confused);
        QCOMPARE(heardCount, 40);
        QCOMPARE(confused, 0);
        QVERIFY2(late.isEmpty(), qPrintable(late.join(", ")));
        Settle();
    }

    void gameWithoutSoundIsSilent()
    {
        ui::SystemSounds sounds { { PLUGIN_DIR } };
        Numora pupil(sounds);
        pupil.Tick({ 6, 7, 8 });
        pupil.PressOk();
        const std::size_t before = recorder->Sounds().size();
        giveUp = 100;
        for (int i = 0; i < 20; ++i)
            Press([&] { Answer(pupil, i % 2 == 0); });
        giveUp = 1500;
        QTest::qWait(300);
        QCOMPARE(recorder->Sounds().size(), before);
        QVERIFY(pupil.Form3()->isVisible());
    }

    // A stalled server never holds a verdict back; a server that went away and came
    // back is found again without a word to the pupil.
    void serverStalledThenRestarted()
    {
        ui::SystemSounds sounds { { PLUGIN_DIR } };
        Numora pupil(sounds);
        pupil.Tick({ 1, 6, 7, 8 });
        pupil.PressOk();
        QVERIFY(Press([&] { Answer(pupil, true); }));
        Settle();

        // The server is stopped; another thread lets it go on a while later, whatever the
        // window thread is doing. The verdict must have come and gone before that: a
        // window thread that waited for the server would show it only afterwards.
        server.Pause();
        std::atomic<bool> resumed = false;
        std::thread resumer([&] {
            std::this_thread::sleep_for(std::chrono::seconds(3));
            resumed = true;
            server.Resume();
        });
        giveUp = 0;
        Press([&] { Answer(pupil, false); });
        giveUp = 1500;
        const bool resumedBeforeTheVerdictWent = resumed;
        resumer.join();
        QVERIFY2(!resumedBeforeTheVerdictWent, "the verdict waited for the stalled server");
        QCOMPARE(pupil.Game().QuestionNo(), 3);
        Settle();

        // Killed: the verdict comes alone, without a word to the pupil (Press counts one
        // modal window), and its sound is dropped, not kept for later.
        server.Kill();
        Press([&] { Answer(pupil, true); });
        QCOMPARE(pupil.Game().QuestionNo(), 4);
        QString why;
        QVERIFY2(server.Start(why), qPrintable(why));
        recorder = std::make_unique<Recorder>(clock);
        QVERIFY(recorder->Start());
        QVERIFY(server.Warm());
        Settle();
        const auto back = Press([&] { Answer(pupil, false); });
        QVERIFY2(back, "no sound after the server came back");
        QCOMPARE(recorder->Sounds().size(), std::size_t(1));
        QVERIFY2(
            !back->bright, "the sound of the verdict given while the server was away came late");
        QVERIFY2(back->at <= LongestDelay, qPrintable(QString::number(back->at)));
    }
};

QTEST_MAIN(TestHeard)
#include "tst_heard.moc"
