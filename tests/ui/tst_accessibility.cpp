// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFixture.h"
#include "Unit4.h"
#include "Unit5.h"

#include <QAccessible>
#include <QLabel>

namespace {

QString Name(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

QString Description(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Description) : QStringLiteral("<no interface>");
}

}

// What a screen reader (AT-SPI on Linux) is told, read through Qt's accessibility interface.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void everyControlHasAFrenchName()
    {
        Numora n;
        n.StartWithTables678();
        n.PlayToTheEnd(0);
        QWidget* windows[]
            = { n.Form1(), n.Form2(), n.Form3(), n.program.Form4(), n.program.Form5() };
        for (QWidget* window : windows) {
            const auto controls = window->findChildren<QWidget*>();
            for (QWidget* control : controls) {
                if (control->focusPolicy() == Qt::NoFocus)
                    continue;
                const QString name = Name(control);
                QVERIFY2(!name.trimmed().isEmpty() && name != control->objectName(),
                    qPrintable(control->objectName() + " has no name"));
            }
        }
    }

    void namesOfTheSettingsWindow_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("multiplication box") << "CheckBox7"
                                            << "Table de multiplication de 7";
        QTest::newRow("addition box") << "CheckBox13"
                                      << "Table d'addition de 3";
        QTest::newRow("subtraction box") << "CheckBox29"
                                         << "Table de soustraction de 9";
        QTest::newRow("sound") << "CheckBox1"
                               << "Son";
        QTest::newRow("tick addition") << "BitBtn4"
                                       << "Tout cocher : tables d'addition";
        QTest::newRow("untick subtraction") << "BitBtn7"
                                            << "Tout décocher : tables de soustraction";
        QTest::newRow("OK") << "BitBtn1"
                            << "OK";
    }

    void namesOfTheSettingsWindow()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        Numora n;
        QCOMPARE(Name(n.Form1()->findChild<QWidget*>(control)), name);
    }

    void answerFieldAnnouncesTheQuestion()
    {
        Numora n;
        n.StartWithTables678();
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(Name(n.Form2()->Edit1), "Réponse à " + n.Form2()->Label1->text());
            n.Answer(n.WrongAnswer());
        }
    }

    void verdictsAndScoreAreExposed()
    {
        Numora n;
        QCOMPARE(Description(n.program.Form5()), "Juste !");
        QCOMPARE(Name(n.program.Form5()->Label1), "Juste !");
        QCOMPARE(Description(n.program.Form4()), "Faux !");
        QCOMPARE(Name(n.program.Form4()->Label1), "Faux !");
        n.StartWithTables678();
        n.PlayToTheEnd(13);
        QCOMPARE(Description(n.Form3()), "Score Final : 13/20");
        QCOMPARE(Name(n.Form3()->Label2), "Score Final : 13/20");
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
