// SPDX-License-Identifier: GPL-3.0-or-later
// The endings that come from outside the windows: a logout, and the signals of a
// shutdown, a closed terminal or Ctrl+C, as the program watches them for main().
#include "tests/ui/ProgramFixture.h"
#include "ui/desktop/Endings.h"

#include <cerrno>
#include <csignal>
#include <memory>

namespace {

const QByteArray Tables234 = Lines(Ticked({ 2, 3, 4 }));
const QByteArray Tables2345 = Lines(Ticked({ 2, 3, 4, 5 }));

}

class TestEndings : public QObject {
    Q_OBJECT

private slots:
    // The logout saves the choice and nothing else; if the session manager cancels it,
    // the pupil plays on and the program's own ending saves what changed since.
    void logoutSavesAndLeavesTheEndingToTheSession()
    {
        Numora n;
        const auto endings = n.program.WatchEndings();
        n.Tick({ 2, 3, 4 });
        endings->SessionEnding();
        QCOMPARE(n.SavedFile(), Tables234);
        QVERIFY(n.Form1()->isVisible());
        QCOMPARE(n.ended.count(), 0);

        n.Tick({ 5 });
        n.Form1()->close();
        QCOMPARE(n.SavedFile(), Tables2345);
        QCOMPARE(n.ended.count(), 1);
    }

    // When the session does end, it closes the windows: the file is not written again.
    void logoutThenCloseWritesOnce()
    {
        Numora n;
        const auto endings = n.program.WatchEndings();
        n.Tick({ 2, 3, 4 });
        endings->SessionEnding();
        QVERIFY(QFile::remove(n.SettingsFile()));
        n.Form1()->close();
        QVERIFY(!QFile::exists(n.SettingsFile()));
        QCOMPARE(n.ended.count(), 1);
    }

    void signalsSaveThenAreHandedBack_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM, a shutdown") << SIGTERM;
        QTest::newRow("SIGHUP, a closed terminal") << SIGHUP;
        QTest::newRow("SIGINT, Ctrl+C") << SIGINT;
    }

    // A signal closes the settings window, which saves; the interrupted code finds errno
    // as it left it; once the program's endings are gone, the signal does again what it
    // did before.
    void signalsSaveThenAreHandedBack()
    {
        QFETCH(int, signal);
        struct sigaction before = {};
        QCOMPARE(::sigaction(signal, nullptr, &before), 0);
        {
            Numora n;
            const auto endings = n.program.WatchEndings();
            n.Tick({ 2, 3, 4 });
            errno = EAGAIN;
            QCOMPARE(::raise(signal), 0);
            QCOMPARE(errno, EAGAIN);
            QTRY_COMPARE(n.ended.count(), 1);
            QCOMPARE(n.SavedFile(), Tables234);
        }
        struct sigaction after = {};
        QCOMPARE(::sigaction(signal, nullptr, &after), 0);
        QVERIFY(after.sa_handler == before.sa_handler);
    }
};

QTEST_MAIN(TestEndings)
#include "tst_endings.moc"
