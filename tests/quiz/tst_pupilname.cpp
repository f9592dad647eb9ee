// SPDX-License-Identifier: GPL-3.0-or-later
// The name a pupil gives at the end: what it may hold, when two are the same pupil, and
// the French order of the bilan's pupils.
#include "quiz/PupilName.h"

#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

using namespace quiz;

class TestPupilName : public QObject {
    Q_OBJECT

private slots:
    void names_data()
    {
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("a first name") << QByteArray("Léa") << QByteArray("Léa");
        QTest::newRow("trimmed") << QByteArray("  Jean   Luc  ") << QByteArray("Jean Luc");
        QTest::newRow("a number") << QByteArray("12") << QByteArray("12");
        QTest::newRow("hyphen and apostrophes, as a tablet types them")
            << QByteArray("Jo-Ann N’Diaye d'Arc") << QByteArray("Jo-Ann N’Diaye d'Arc");
        QTest::newRow("accents typed apart")
            << QByteArray("Le\314\201a") << QByteArray("Le\314\201a");
        QTest::newRow("Greek, Cyrillic, Chinese, Arabic")
            << QByteArray("Ωμέγα Лев 李明 سارة") << QByteArray("Ωμέγα Лев 李明 سارة");
        QTest::newRow("24 letters")
            << QByteArray("Éléonore-Anaïs Béréniceé") << QByteArray("Éléonore-Anaïs Béréniceé");
        QTest::newRow("25 letters") << QByteArray("Éléonore-Anaïs Bérénicees") << QByteArray();
        QTest::newRow("empty") << QByteArray("") << QByteArray();
        QTest::newRow("spaces only") << QByteArray("   ") << QByteArray();
        QTest::newRow("markup") << QByteArray("<b>Léa</b>") << QByteArray();
        QTest::newRow("an ampersand") << QByteArray("Léa &amp; Tom") << QByteArray();
        QTest::newRow("a formula") << QByteArray("=HYPERLINK(1)") << QByteArray();
        QTest::newRow("a plus") << QByteArray("+33") << QByteArray();
        QTest::newRow("an at sign") << QByteArray("@lea") << QByteArray();
        QTest::newRow("a line end") << QByteArray("Léa\nTom") << QByteArray();
        QTest::newRow("a tab") << QByteArray("Léa\tTom") << QByteArray();
        QTest::newRow("a null") << QByteArray("Léa\0Tom", 7) << QByteArray();
        QTest::newRow("a semicolon") << QByteArray("Léa;Tom") << QByteArray();
        QTest::newRow("a quote") << QByteArray("Léa \"T\"") << QByteArray();
        QTest::newRow("an emoji") << QByteArray("Léa \xF0\x9F\x98\x80") << QByteArray();
        QTest::newRow("a heart") << QByteArray("L\342\231\245a") << QByteArray();
        QTest::newRow("a times sign") << QByteArray("L\303\227a") << QByteArray();
        QTest::newRow("a no-break space") << QByteArray("L\302\240a") << QByteArray();
        QTest::newRow("a direction mark") << QByteArray("L\342\200\217a") << QByteArray();
        QTest::newRow("Latin-1, not UTF-8") << QByteArray("L\351a") << QByteArray();
        QTest::newRow("an overlong slash") << QByteArray("L\300\257a") << QByteArray();
        QTest::newRow("a surrogate") << QByteArray("L\355\240\200a") << QByteArray();
        QTest::newRow("cut inside a letter") << QByteArray("L\xC3") << QByteArray();
        QTest::newRow("10,000 letters") << QByteArray(10000, 'a') << QByteArray();
    }

    void names()
    {
        QFETCH(QByteArray, typed);
        QFETCH(QByteArray, name);
        const auto read = PupilName(typed.toStdString());
        QCOMPARE(read.has_value(), !name.isEmpty());
        if (read)
            QCOMPARE(QByteArray::fromStdString(*read), name);
    }

    void samePupil_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("case") << "Léa"
                              << "LÉA" << true;
        QTest::newRow("an accent") << "Léa"
                                   << "Lea" << false;
        QTest::newRow("æ and œ") << "ÆLIS Œ"
                                 << "ælis œ" << true;
        QTest::newRow("Latin Extended") << "ŁUKASZ ŠŤĚPÁN"
                                        << "łukasz šťěpán" << true;
        QTest::newRow("Greek") << "ΩΜΈΓΑ"
                               << "ωμέγα" << true;
        QTest::newRow("Cyrillic") << "ЛЕВ ЁЖИК"
                                  << "лев ёжик" << true;
        QTest::newRow("two names") << "Tom"
                                   << "Tim" << false;
    }

    void samePupil()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(PupilKey(a.toStdString()) == PupilKey(b.toStdString()), same);
    }

    void frenchOrder()
    {
        std::vector<std::string> names { "Ωμέγα", "Zoé", "Olivier", "Léa", "Œdipe", "Leo", "Ève",
            "Émile", "Adam", "Elsa", "Lea", "Élodie", "adam" };
        std::stable_sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return BeforeInFrenchOrder(a, b); });
        std::vector<std::string> expected { "adam", "Adam", "Élodie", "Elsa", "Émile", "Ève", "Lea",
            "Léa", "Leo", "Œdipe", "Olivier", "Zoé", "Ωμέγα" };
        QCOMPARE(names, expected);
    }
};

QTEST_APPLESS_MAIN(TestPupilName)
#include "tst_pupilname.moc"
