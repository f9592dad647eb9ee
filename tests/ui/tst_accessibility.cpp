// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/Texts.h"
#include "tests/ui/ProgramFixture.h"
#include "ui/forms/Unit4.h"
#include "ui/forms/Unit5.h"

#include <QAccessible>
#include <QLabel>

namespace {

// Reads the name Qt would hand to a screen reader, which may come from an explicit accessible name
// or, failing that, from the control's own text. Without an interface it returns a marker string,
// so a comparison fails with readable output instead of dereferencing null.
QString Name(QObject* object)
{
    // Qt keeps ownership of the interface it returns, so nothing is deleted here.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// Reads the secondary text, kept apart from Name because the tests require some facts in one and
// not in the other: the answer field, for instance, must have an empty description.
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
    // Every control the keyboard reaches, in every window, with the French name it is read
    // by; none is missing and none is extra.
    void everyControlHasItsFrenchName()
    {
        Numora n;
        n.StartWithTables678();
        // The question and the field's name are taken together while question 1 is on screen.
        // Playing on changes both, so reading them after PlayToTheEnd would compare against
        // another question.
        const QString question = Child<QLabel>(n.Form2(), "Label1")->text();
        const QString edit = Name(Child<QLineEdit>(n.Form2(), "Edit1"));
        n.PlayToTheEnd(0);
        QStringList named;
        QWidget* windows[]
            = { n.Form1(), n.Form2(), n.Form3(), n.program.Form4(), n.program.Form5() };
        for (QWidget* window : windows) {
            const auto controls = window->findChildren<QWidget*>();
            for (QWidget* control : controls) {
                // Focus policy decides, not visibility, so a control hidden for now is still
                // checked: Form1.Button2 is expected although it shows only when the class offers
                // the sheet. Edit1 is left out because its name changes with each question; it is
                // checked at the end of this test.
                if (control->focusPolicy() != Qt::NoFocus && control->objectName() != "Edit1")
                    named << window->objectName() + "." + control->objectName() + ": "
                            + Name(control);
            }
        }
        QStringList expected;
        const QStringList tables { "de multiplication", "d'addition", "de soustraction" };
        for (int operation = 0; operation < 3; ++operation) {
            // Box numbers are ten per operation plus the table: operation 1 with n = 3 gives
            // CheckBox13, "Table d'addition de 3". This n hides the Numora of the same name inside
            // the loop.
            for (int n = 2; n <= 9; ++n)
                expected << QString("Form1.CheckBox%1: Table %2 de %3")
                                .arg(10 * operation + n)
                                .arg(tables[operation])
                                .arg(n);
            // Buttons come in pairs, tick then untick: operation 0 gives BitBtn2 and BitBtn3,
            // operation 2 gives BitBtn6 and BitBtn7.
            expected << QString("Form1.BitBtn%1: Tout cocher les tables %2")
                            .arg(2 + 2 * operation)
                            .arg(tables[operation])
                     << QString("Form1.BitBtn%1: Tout décocher les tables %2")
                            .arg(3 + 2 * operation)
                            .arg(tables[operation]);
        }
        expected << "Form1.CheckBox1: Son"
                 << "Form1.BitBtn1: OK"
                 << "Form1.Button1: Options pour la classe"
                 << "Form1.Button2: Imprimer la feuille"
                 << "Form3.RadioItem0: Recommencer avec les mêmes paramètres"
                 << "Form3.RadioItem1: Recommencer en changeant les paramètres"
                 << "Form3.RadioItem2: Arrêter"
                 << "Form3.BitBtn1: OK"
                 << "Form3.Edit2: Ton prénom ou ton numéro"
                 << "Form3.Button1: Montrer mon code"
                 << "Form3.Image1: Code QR de ta partie, pour ton enseignant"
                 << "Form4.BitBtn1: OK"
                 << "Form5.BitBtn1: OK";
        // Both lists are sorted so that the order in which findChildren walks the windows does not
        // matter. Sorting keeps duplicates, so a control listed twice still fails the comparison.
        named.sort();
        expected.sort();
        QCOMPARE(named, expected);
        // The answer field's name begins with the question on screen, in words.
        QVERIFY2(
            edit.startsWith("Combien font "
                + QString::fromStdString(quiz::QuestionInWords(question.toStdString())) + " ? "),
            qPrintable(edit));
        // The check above builds its expectation with QuestionInWords, so it would agree with a
        // mistake made there. This pattern spells out the operator words and digits independently.
        QVERIFY2(QRegularExpression("^Combien font [0-9]+ (fois|plus|moins) [0-9]+ \\? Question 1 ")
                     .match(edit)
                     .hasMatch(),
            qPrintable(edit));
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
                                       << "Tout cocher les tables d'addition";
        QTest::newRow("untick subtraction") << "BitBtn7"
                                            << "Tout décocher les tables de soustraction";
        // The panel does not take the focus, so the full list in everyControlHasItsFrenchName
        // leaves it out; its name is checked by this row.
        QTest::newRow("multiplication panel") << "Panel1"
                                              << "Tables de multiplication";
        QTest::newRow("OK") << "BitBtn1"
                            << "OK";
    }

    void namesOfTheSettingsWindow()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        Numora n;
        // Looking up a plain QWidget lets the same line serve check boxes, push buttons and the
        // panel.
        QCOMPARE(Name(n.Form1()->findChild<QWidget*>(control)), name);
    }

    void groupButtonsSayWhatTheyDid()
    {
        Numora n;
        QTest::mouseClick(Child<QPushButton>(n.Form1(), "BitBtn4"), Qt::LeftButton);
        // The description is read after the click because it reports the outcome, while the
        // button's name keeps saying what it will do.
        QCOMPARE(Description(Child<QPushButton>(n.Form1(), "BitBtn4")),
            "Les huit tables d'addition sont cochées.");
        QTest::mouseClick(Child<QPushButton>(n.Form1(), "BitBtn3"), Qt::LeftButton);
        QCOMPARE(Description(Child<QPushButton>(n.Form1(), "BitBtn3")),
            "Les huit tables de multiplication sont décochées.");
    }

    // The field says the question in words, where the game stands and, at the first
    // question, how to answer; the screen keeps "7x8=".
    void answerFieldAnnouncesTheQuestion()
    {
        Numora n;
        n.StartWithTables678();
        // Every answer is right, so question k is asked with k - 1 points: at k = 3 the name must
        // say question 3 and the wording of Points(2).
        for (int k = 1; k <= 4; ++k) {
            const QString shown = Child<QLabel>(n.Form2(), "Label1")->text();
            QVERIFY(shown.contains('x'));
            const QString asked = "Combien font "
                + QString::fromStdString(quiz::QuestionInWords(shown.toStdString())) + " ? "
                + QString("Question %1 sur %2. Tu as %3.")
                      .arg(k)
                      .arg(quiz::QuestionsPerGame)
                      .arg(Q(quiz::Points(k - 1)));
            // The instruction on how to answer is expected at k = 1 and must be gone from question
            // 2 on, so that it is not repeated each time.
            QCOMPARE(Name(Child<QLineEdit>(n.Form2(), "Edit1")),
                k == 1 ? asked + " Écris le résultat puis appuie sur Entrée." : asked);
            // Nothing in a description, which Orca 48 says late or not at all.
            QCOMPARE(Description(Child<QLineEdit>(n.Form2(), "Edit1")), QString());
            QCOMPARE(Name(Child<QLabel>(n.Form2(), "Label2")),
                Q(quiz::TextsForQuestion("", k, k - 1).Progress.Spoken));
            // The verdict window opens inside this call and the watcher dismisses it, so the next
            // question is already on screen when the loop reads it.
            n.Answer(n.RightAnswer());
        }
    }

    void typedTextIsSpokenInTheErrorBox()
    {
        Numora n;
        n.StartWithTables678();
        n.Answer("7-");
        // The watcher copies the description while the box is up, since the box has been dismissed
        // by the time Answer returns. The spoken text spells out "7-" as words; the visible text
        // keeps the characters.
        QCOMPARE(
            n.watcher->spoken, QStringList { "La réponse sept tiret n'est pas un nombre entier." });
        // Comparing the whole log also proves that no verdict window followed the error box.
        QCOMPARE(n.log, QStringList { "error box: '7-' n'est pas une valeur entière correcte." });
    }

    void verdictsAndScoreAreExposed()
    {
        Numora n;
        // The verdict windows are read before any game, so their words must be in place without a
        // verdict having been shown.
        QCOMPARE(Description(n.program.Form5()), "Juste !");
        QCOMPARE(Name(Child<QLabel>(n.program.Form5(), "Label1")), "Juste !");
        QCOMPARE(Description(n.program.Form4()), "Faux !");
        QCOMPARE(Name(Child<QLabel>(n.program.Form4(), "Label1")), "Faux !");
        n.StartWithTables678();
        // Thirteen right answers followed by wrong ones give a final score of 13.
        n.PlayToTheEnd(13);
        const quiz::Text finalScore = quiz::FinalScoreText(13);
        QCOMPARE(Description(n.Form3()), Q(finalScore.Spoken));
        QCOMPARE(Name(Child<QLabel>(n.Form3(), "Label2")), Q(finalScore.Spoken));
        QCOMPARE(n.FinalScore(), Q(finalScore.Shown));
    }

    // Each end choice says its place and its state, and is not labelled again by the
    // group's caption, which the screen reader reads once on entering the group.
    void endChoicesSayTheirPlace()
    {
        Numora n;
        n.StartWithTables678();
        n.PlayToTheEnd(0);
        for (int i = 0; i < 3; ++i) {
            auto* item = n.Form3()->findChild<QRadioButton*>(QString("RadioItem%1").arg(i));
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(item);
            QCOMPARE(face->role(), QAccessible::RadioButton);
            QCOMPARE(face->text(QAccessible::Name), item->text());
            QCOMPARE(face->text(QAccessible::Description), QString("%1 sur 3").arg(i + 1));
            QVERIFY(face->state().checkable);
            // The state flag is a bit-field; the cast gives QCOMPARE two operands of type bool.
            // Only the first choice starts checked.
            QCOMPARE(bool(face->state().checked), i == 0);
            // A Label relation to the group's caption would make the reader repeat that caption at
            // each choice.
            QVERIFY(face->relations(QAccessible::Label).isEmpty());
        }
    }

    // A screen reader drops the focus of a control inside something it takes for a
    // window: below its top-level window, no focusable control may have a Border or
    // Window ancestor, and no name or description may hold punctuation read aloud.
    void everyWindowCanBeFollowedByEar()
    {
        Numora n;
        n.StartWithTables678();
        n.PlayToTheEnd(0);
        QWidget* windows[]
            = { n.Form1(), n.Form2(), n.Form3(), n.program.Form4(), n.program.Form5() };
        for (QWidget* window : windows) {
            QAccessibleInterface* top = QAccessible::queryAccessibleInterface(window);
            QVERIFY(top->role() == QAccessible::Window || top->role() == QAccessible::Dialog);
            const auto controls = window->findChildren<QWidget*>();
            for (QWidget* control : controls) {
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
                const QString what = window->objectName() + "/" + control->objectName();
                // This runs before the focus test below, so labels and other controls that never
                // take the focus are checked for punctuation too.
                for (const auto text : { QAccessible::Name, QAccessible::Description }) {
                    QVERIFY2(!face->text(text).contains(':') && !face->text(text).contains('/'),
                        qPrintable(what + ": " + face->text(text)));
                }
                if (control->focusPolicy() == Qt::NoFocus)
                    continue;
                QAccessibleInterface* up = face->parent();
                // The climb stops at the window itself, whose Window or Dialog role was accepted
                // above; only what lies between it and the control is tested.
                for (; up && up->object() != window; up = up->parent()) {
                    QVERIFY2(up->role() != QAccessible::Border && up->role() != QAccessible::Window,
                        qPrintable(what + " sits in a frame read as a window: "
                            + (up->object() ? up->object()->objectName() : QString("?"))
                            + QString::number(up->role())));
                }
            }
        }
        // Qt reports a plain QFrame as a Border by default, the very role refused above, so the
        // panel has to present itself as a Grouping.
        QCOMPARE(QAccessible::queryAccessibleInterface(Child<QFrame>(n.Form1(), "Panel2"))->role(),
            QAccessible::Grouping);
    }
};

// Makes the QApplication the windows need, then runs the slots. Each test builds its own Numora
// with a temporary settings folder, so none relies on what another left behind.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
