// SPDX-License-Identifier: GPL-3.0-or-later
// A long play with the real windows (no sound): 1,000 games of 20 answers with the
// replay choice between them. Prints the resident memory after games 10, 100 and 1,000,
// in KiB. Run it on a real X server: the offscreen platform keeps a connection per
// window activation, which the program on a desktop does not.
#include "tests/ui/Child.h"
#include "ui/desktop/Sounds.h"
#include "ui/desktop/Speech.h"
#include "ui/forms/Unit1.h"
#include "ui/forms/Unit2.h"
#include "ui/forms/Unit3.h"
#include "ui/navigation/Program.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

class Silent final : public ui::Sounds {
public:
    void PlayExclamation() override { }
    void PlayError() override { }
    void Prepare() override { }
};

long ResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return 0;
}

void Press(QWidget* widget, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
}

}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QTemporaryDir dir;
    Silent sounds;
    ui::SystemSpeech speech;
    ui::Program program(
        dir.path().toStdString() / std::filesystem::path(settings::SettingsFolderName), sounds,
        speech);
    // Every verdict is dismissed as soon as it is up.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            modal->accept();
    });
    closer.start(0);

    program.Form1()->show();
    for (int k : { 6, 7, 8 })
        Child<QCheckBox>(program.Form1(), QStringLiteral("CheckBox%1").arg(k))->setChecked(true);
    Child<QPushButton>(program.Form1(), "BitBtn1")->click();
    long after10 = 0, after100 = 0;
    for (int game = 1; game <= 1000; ++game) {
        for (int question = 0; question < 20; ++question) {
            QLineEdit* edit = Child<QLineEdit>(program.Form2(), "Edit1");
            Press(edit, Qt::Key_7, QStringLiteral("7"));
            Press(edit, Qt::Key_Return, QStringLiteral("\r"));
        }
        if (game == 10)
            after10 = ResidentKiB();
        if (game == 100)
            after100 = ResidentKiB();
        program.Form3()->findChild<QRadioButton*>(QStringLiteral("RadioItem0"))->setChecked(true);
        Child<QPushButton>(program.Form3(), "BitBtn1")->click();
    }
    std::printf("%ld %ld %ld\n", after10, after100, ResidentKiB());
    return 0;
}
