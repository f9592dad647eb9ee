// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/settings/ChoicePattern.h"
#include "web/core/Fragment.h"

#include <QTest>

using namespace settings;
using namespace web;

namespace {

// What the class link of a teacher who ticked sound and the 2 to 4 times tables reads.
const QString Linked = "11110000000000000000000000000";

}

class TestFragment : public QObject {
    Q_OBJECT

private slots:
    // The link a teacher copies carries every box, and opens the same boxes again.
    void linkOpensItsOwnChoice()
    {
        const Choice teacher = ChoiceOf(Ticked({ 1, 2, 5, 9, 14, 22, 29 }));
        const std::string fragment = FragmentOf(teacher);
        QCOMPARE(QString::fromStdString(fragment), "choix=11001000100001000000010000001");
        Choice pupil = ChoiceOf(Ticked({ 3, 4 }));
        QVERIFY(ApplyFragment("#" + fragment, pupil));
        QCOMPARE(Pattern(pupil), Pattern(teacher));
    }

    void applies_data()
    {
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<QString>("after");
        const QString before = Pattern(ChoiceOf(Ticked({ 6, 7 })));
        const QString linked = Linked;
        const QString applied = Pattern(ChoiceOf(linked));
        QTest::newRow("29 digits") << "choix=" + linked << true << applied;
        QTest::newRow("with its #") << "#choix=" + linked << true << applied;
        // The numbers without a box are read and left unticked, as in the settings file.
        QTest::newRow("every digit 1") << "choix=" + QString(ToggleCount, '1') << true
                                       << Pattern(ChoiceOf(QString(ToggleCount, '1')));
        QTest::newRow("28 digits") << "choix=" + linked.left(ToggleCount - 1) << false << before;
        QTest::newRow("30 digits") << "choix=" + linked + "0" << false << before;
        QTest::newRow("a 2") << "choix=2" + linked.mid(1) << false << before;
        QTest::newRow("a space") << "choix= " + linked.mid(1) << false << before;
        QTest::newRow("empty") << "" << false << before;
        QTest::newRow("# alone") << "#" << false << before;
        QTest::newRow("key alone") << "choix=" << false << before;
        QTest::newRow("key twice") << "choix=choix=" + linked << false << before;
        QTest::newRow("another key") << "tables=" + linked << false << before;
        QTest::newRow("capitals") << "CHOIX=" + linked << false << before;
        QTest::newRow("two #") << "##choix=" + linked << false << before;
    }

    // Anything but the link's own form changes nothing, as a malformed settings file
    // would not be half read.
    void applies()
    {
        QFETCH(QString, fragment);
        QFETCH(bool, applied);
        QFETCH(QString, after);
        Choice choice = ChoiceOf(Ticked({ 6, 7 }));
        QCOMPARE(ApplyFragment(fragment.toStdString(), choice), applied);
        QCOMPARE(Pattern(choice), after);
    }
};

QTEST_APPLESS_MAIN(TestFragment)
#include "tst_fragment.moc"
