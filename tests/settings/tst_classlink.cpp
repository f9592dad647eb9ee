// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ClassLink.h"
#include "tests/settings/ChoicePattern.h"

#include <QTest>

using namespace settings;

namespace {

// What the class link of a teacher who ticked sound and the 2 to 4 times tables reads.
const QString Linked = "11110000000000000000000000000";

}

class TestClassLink : public QObject {
    Q_OBJECT

private slots:
    // The link a teacher copies carries every box, and opens the same boxes again.
    void linkOpensItsOwnChoice()
    {
        const Choice teacher = ChoiceOf(Ticked({ 1, 2, 5, 9, 14, 22, 29 }));
        const std::string fragment = FragmentOf(teacher);
        QCOMPARE(QString::fromStdString(fragment), "choix=11001000100001000000010000001");
        Choice pupil = ChoiceOf(Ticked({ 3, 4 }));
        quiz::Options options;
        options.Set(quiz::Option::ReadAloud, true);
        QCOMPARE(ApplyFragment("#" + fragment, pupil, options), FragmentRead::Read);
        QCOMPARE(Pattern(pupil), Pattern(teacher));
        // A link with no option, as every link made before there were options, turns off
        // those the device had.
        QVERIFY(!options.Any());
    }

    // With options, the link carries them after the choice, and opens both.
    void linkCarriesItsOptions()
    {
        const Choice teacher = ChoiceOf(Linked);
        quiz::Options chosen;
        chosen.Set(quiz::Option::ShowAnswer, true);
        chosen.Set(quiz::Option::ReadAloud, true);
        const std::string fragment = FragmentOf(teacher, chosen);
        QCOMPARE(QString::fromStdString(fragment), "choix=" + Linked + "&options=10100");
        Choice pupil;
        quiz::Options options;
        QCOMPARE(ApplyFragment(fragment, pupil, options), FragmentRead::Read);
        QCOMPARE(Pattern(pupil), Pattern(teacher));
        QVERIFY(options == chosen);
        QCOMPARE(QString::fromStdString(OptionsText(options)), "10100");
    }

    // An option part of any length is read as far as today's options go, missing digits
    // off, so that a link from a later version with more options keeps today's; a part
    // with anything but 0 and 1, or nothing, cannot be read, and leaves the options as they
    // were ("00010", the sheet's alone, before). The choice before it counts in every case.
    void optionParts_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("options");
        QTest::newRow("every option") << "&options=11111"
                                      << "11111";
        QTest::newRow("none turned on") << "&options=00000"
                                        << "00000";
        QTest::newRow("three digits") << "&options=101"
                                      << "10100";
        QTest::newRow("four digits, as before the teacher's bilan") << "&options=1011"
                                                                    << "10110";
        QTest::newRow("twelve digits") << "&options=011111111111"
                                       << "01111";
        QTest::newRow("a 2") << "&options=1210"
                             << "00010";
        QTest::newRow("a 2 past today's options") << "&options=111112"
                                                  << "00010";
        QTest::newRow("letters") << "&options=abc"
                                 << "00010";
        QTest::newRow("empty") << "&options="
                               << "00010";
        QTest::newRow("empty, another part after") << "&options=&classe=CM1"
                                                   << "00010";
        QTest::newRow("another key") << "&choses=1111"
                                     << "00000";
        QTest::newRow("capitals") << "&OPTIONS=1111"
                                  << "00000";
        QTest::newRow("an ampersand alone") << "&"
                                            << "00000";
        QTest::newRow("after another part") << "&classe=CM1&options=0101"
                                            << "01010";
        QTest::newRow("before another part") << "&options=0101&classe=CM1"
                                             << "01010";
        QTest::newRow("between two parts") << "&a=1&options=1100&b=2"
                                           << "11000";
        QTest::newRow("twice: the first counts") << "&options=1000&options=0001"
                                                 << "10000";
        QTest::newRow("a second choice, ignored")
            << "&choix=" + QString(ToggleCount, '1') << "00000";
        QTest::newRow("options of a key ending so") << "&pasoptions=1111"
                                                    << "00000";
    }

    void optionParts()
    {
        QFETCH(QString, part);
        QFETCH(QString, options);
        Choice choice;
        quiz::Options applied;
        applied.Set(quiz::Option::PrintSheet, true);
        const FragmentRead read
            = ApplyFragment(("choix=" + Linked + part).toStdString(), choice, applied);
        QCOMPARE(Pattern(choice), Pattern(ChoiceOf(Linked)));
        QCOMPARE(QString::fromStdString(OptionsText(applied)), options);
        QCOMPARE(read == FragmentRead::OptionsUnreadable, options == "00010");
    }

    void optionsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<QString>("after");
        QTest::newRow("kept") << "01101" << true << "01101";
        QTest::newRow("shorter, from an older version") << "011" << true << "01100";
        QTest::newRow("longer, from a later version") << "011011" << true << "01101";
        QTest::newRow("empty") << "" << true << "00000";
        QTest::newRow("a line end") << "0110\n" << false << "00000";
        QTest::newRow("letters") << "oui!" << false << "00000";
        QTest::newRow("at the bound") << QString(ClassLinkMaxSize, '1') << true << "11111";
        QTest::newRow("past the bound") << QString(ClassLinkMaxSize + 1, '1') << false << "00000";
        QTest::newRow("a megabyte") << QString(1 << 20, '1') << false << "00000";
    }

    // What a device kept is read back, or gives no option at all.
    void optionsText()
    {
        QFETCH(QString, text);
        QFETCH(bool, applied);
        QFETCH(QString, after);
        quiz::Options options;
        options.Set(quiz::Option::ShowAnswer, true);
        QCOMPARE(ApplyOptionsText(text.toStdString(), options), applied);
        QCOMPARE(QString::fromStdString(OptionsText(options)), after);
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
        // A later version may add tables after the 29 digits: they are left, the 29 read.
        QTest::newRow("30 digits") << "choix=" + linked + "1" << true << applied;
        QTest::newRow("40 digits") << "choix=" + linked + QString(11, '1') << true << applied;
        QTest::newRow("30 digits and options")
            << "choix=" + linked + "0&options=1010" << true << applied;
        QTest::newRow("a 2 after the 29") << "choix=" + linked + "2" << false << before;
        QTest::newRow("a second choice")
            << "choix=" + linked + "&choix=" + QString(ToggleCount, '1') << true << applied;
        QTest::newRow("other parts first")
            << "choix=" + linked + "&classe=CM1&options=0000" << true << applied;
        QTest::newRow("a 2") << "choix=2" + linked.mid(1) << false << before;
        QTest::newRow("a space") << "choix= " + linked.mid(1) << false << before;
        QTest::newRow("empty") << "" << false << before;
        QTest::newRow("# alone") << "#" << false << before;
        QTest::newRow("key alone") << "choix=" << false << before;
        QTest::newRow("key twice") << "choix=choix=" + linked << false << before;
        QTest::newRow("another key") << "tables=" + linked << false << before;
        QTest::newRow("capitals") << "CHOIX=" + linked << false << before;
        QTest::newRow("two #") << "##choix=" + linked << false << before;
        QTest::newRow("at the bound")
            << "choix=" + linked + "&" + QString(ClassLinkMaxSize - 36, 'x') << true << applied;
        QTest::newRow("past the bound")
            << "choix=" + linked + "&" + QString(ClassLinkMaxSize - 35, 'x') << false << before;
        QTest::newRow("half a megabyte")
            << "#choix=" + linked + QString(500000, '1') << false << before;
    }

    // Anything but the link's own form changes nothing, as a malformed settings file
    // would not be half read.
    void applies()
    {
        QFETCH(QString, fragment);
        QFETCH(bool, applied);
        QFETCH(QString, after);
        Choice choice = ChoiceOf(Ticked({ 6, 7 }));
        quiz::Options options;
        options.Set(quiz::Option::ReviewMistakes, true);
        QCOMPARE(ApplyFragment(fragment.toStdString(), choice, options) != FragmentRead::Unreadable,
            applied);
        QCOMPARE(Pattern(choice), after);
        // A link not taken leaves the device's options as they were.
        QCOMPARE(options.IsOn(quiz::Option::ReviewMistakes), !applied);
    }
};

QTEST_APPLESS_MAIN(TestClassLink)
#include "tst_classlink.moc"
