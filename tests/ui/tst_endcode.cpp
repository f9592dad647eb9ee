// SPDX-License-Identifier: GPL-3.0-or-later
// The end window with the teacher's bilan: the pupil's name asked, then the game's result
// drawn as a QR code; without the class page's address, a sentence instead; without the
// option, the window as designed. The teacher's dialog keeps the address.
#include "quiz/BilanAddress.h"
#include "quiz/BilanTexts.h"
#include "quiz/PupilName.h"
#include "tests/ui/ProgramFixture.h"
#include "ui/forms/EndCode.h"
#include "ui/forms/Unit6.h"

#include <QAccessible>
#include <QDirIterator>
#include <QImage>

namespace {

const QByteArray WithAddress = "00001\r\nhttps://ecole.fr/numora/";

QLineEdit* NameField(Numora& n) { return Child<QLineEdit>(n.Form3(), "Edit2"); }
QLabel* Code(Numora& n) { return Child<QLabel>(n.Form3(), "Image1"); }

void TypeName(Numora& n, const QString& name)
{
    // As an input method hands a word over: the whole text at once, emoji whole.
    QLineEdit* const field = NameField(n);
    field->setFocus();
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, name, {});
}

// Whether any file under the folder holds the text.
bool AnyFileHolds(const QString& folder, const QByteArray& text)
{
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
            return true;
    }
    return false;
}

// The code's dark modules as the picture shows them, from its top-left corner.
int DarkPixels(const QLabel* code)
{
    const QImage image = code->pixmap().toImage();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return dark;
}

}

class TestEndCode : public QObject {
    Q_OBJECT

private slots:
    // Without the option (with every other one on), the end window is as designed: no
    // field, no code, the designed width.
    void withoutTheOptionAsDesigned()
    {
        Numora n(QByteArray("1111"));
        n.StartWithTables678();
        n.PlayToTheEnd(20);
        QCOMPARE(n.Form3()->width(), 578);
        QVERIFY(!NameField(n)->isVisible());
        QVERIFY(!Child<QWidget>(n.Form3(), "Panel1")->isVisible());
    }

    // The name, then Enter or "Montrer mon code": the code under it, the choices still
    // there and untouched by Enter. Nothing of the name is kept in the settings folder,
    // and the next game's end asks again, the field empty.
    void nameThenCode_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("Enter") << true;
        QTest::newRow("the button") << false;
    }

    void nameThenCode()
    {
        QFETCH(bool, byEnter);
        Numora n(WithAddress);
        n.StartWithTables678();
        n.PlayToTheEnd(17);
        QCOMPARE(n.Form3()->width(), 578 + ui::EndCode::Width);
        QLineEdit* const field = NameField(n);
        QVERIFY(field->isVisible());
        QCOMPARE(Child<QLabel>(n.Form3(), "Label4")->buddy(), field);
        QCOMPARE(Child<QLabel>(n.Form3(), "Label4")->text(), Q(quiz::PupilNameCaption));
        QVERIFY(!Code(n)->isVisible());
        TypeName(n, "Léa");
        QSignalSpy chosen(n.Form3(), &TForm3::ChoiceMade);
        if (byEnter)
            QTest::keyClick(field, Qt::Key_Return);
        else
            QTest::mouseClick(Child<QPushButton>(n.Form3(), "Button1"), Qt::LeftButton);
        QVERIFY(Code(n)->isVisible());
        QAccessibleInterface* const read = QAccessible::queryAccessibleInterface(Code(n));
        QCOMPARE(read->role(), QAccessible::Graphic);
        QCOMPARE(read->text(QAccessible::Name), Q(quiz::ResultCodeName));
        QVERIFY(DarkPixels(Code(n)) > 0);
        QVERIFY(n.Form3()->isVisible());
        QCOMPARE(chosen.count(), 0);
        QVERIFY(n.log.filter("message").isEmpty());
        QVERIFY(
            n.Form3()->rect().contains(Code(n)->mapTo(n.Form3(), Code(n)->rect().bottomRight())));

        n.Choose(0);
        n.PlayToTheEnd(20);
        QVERIFY(NameField(n)->text().isEmpty());
        QVERIFY(!Code(n)->isVisible());
        n.Form1()->close();
        QVERIFY(!AnyFileHolds(n.dir.path(), "Léa"));
    }

    // A name that is none gets the pupil's message and no code; the field keeps what was
    // typed, to be mended.
    void nameThatIsNone_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("nothing") << "";
        QTest::newRow("spaces") << "   ";
        QTest::newRow("markup") << "<b>Léa</b>";
        QTest::newRow("a formula") << "=1+1";
        QTest::newRow("an emoji") << QString::fromUtf8("L\xC3\xA9"
                                                       "a \xF0\x9F\x98\x80");
        QTest::newRow("25 letters") << QString(25, 'a');
    }

    void nameThatIsNone()
    {
        QFETCH(QString, typed);
        Numora n(WithAddress);
        n.StartWithTables678();
        n.PlayToTheEnd(20);
        TypeName(n, typed);
        QTest::keyClick(NameField(n), Qt::Key_Return);
        QCOMPARE(
            n.log.filter("message"), QStringList { "message: " + Q(quiz::PupilNameMessage()) });
        QVERIFY(!Code(n)->isVisible());
        QCOMPARE(NameField(n)->text(), typed.left(64));
    }

    // Without the class page's address, the one sentence for the teacher, and neither
    // field nor code.
    void noAddressSaysSo()
    {
        Numora n(QByteArray("00001"));
        n.StartWithTables678();
        n.PlayToTheEnd(20);
        QVERIFY(!NameField(n)->isVisible());
        QVERIFY(!Code(n)->isVisible());
        const QLabel* const note = Child<QLabel>(n.Form3(), "Label5");
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), Q(quiz::NoBilanAddressCaption));
    }

    // The dialog's address field shows with the option; an address typed is kept as the
    // options file's second line; one that is none is said under the boxes, kept out of
    // the file, and OK waits until it is mended or the dialog is left.
    void dialogKeepsTheAddress()
    {
        Numora n;
        TForm6* const dialog = n.program.Form6();
        n.Form1()->close();
        dialog->show();
        QLineEdit* const field = Child<QLineEdit>(dialog, "Edit1");
        QVERIFY(!field->isVisible());
        Child<QCheckBox>(dialog, "CheckBox5")->click();
        QVERIFY(field->isVisible());
        QCOMPARE(Child<QLabel>(dialog, "Label3")->text(), Q(quiz::BilanAddressCaption));
        const QString file = n.SettingsFolder() + '/' + Q(settings::OptionsFileName);
        const auto kept = [&file] {
            QFile read(file);
            return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray("<no file>");
        };
        QCOMPARE(kept(), QByteArray("00001\r\n"));

        field->setText("ecole.fr/numora");
        emit field->editingFinished();
        const QLabel* const note = Child<QLabel>(dialog, "Label2");
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), Q(quiz::BilanAddressMessage()));
        QCOMPARE(kept(), QByteArray("00001\r\n"));
        QTest::mouseClick(Child<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
        QVERIFY(dialog->isVisible());
        QCOMPARE(field->text(), "ecole.fr/numora");

        field->setText(" https://ecole.fr/numora/ ");
        emit field->editingFinished();
        QVERIFY(!note->isVisible());
        QCOMPARE(kept(), QByteArray("00001\r\nhttps://ecole.fr/numora/\r\n"));
        QTest::mouseClick(Child<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());

        // Emptied, the address is none again.
        dialog->show();
        field->clear();
        emit field->editingFinished();
        QCOMPARE(kept(), QByteArray("00001\r\n"));
        dialog->hide();
    }
};

QTEST_MAIN(TestEndCode)
#include "tst_endcode.moc"
