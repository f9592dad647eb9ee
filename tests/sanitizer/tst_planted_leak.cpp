// SPDX-License-Identifier: GPL-3.0-or-later
// Not a test of the program: a proof that the sanitizer build would see a leak in a test.
// One object is leaked from a test function, as a forgotten parent or delete would; it
// is allocated under Qt Test's own frames, which a suppression too wide would hide. The
// CTest entry passes only if LeakSanitizer reports this object.
#include <QObject>
#include <QTest>

class TestPlantedLeak : public QObject {
    Q_OBJECT

private slots:
    void objectWithoutParent()
    {
        auto* planted = new QObject;
        planted->setObjectName("planted");
        QVERIFY(!planted->parent());
    }
};

QTEST_MAIN(TestPlantedLeak)
#include "tst_planted_leak.moc"
