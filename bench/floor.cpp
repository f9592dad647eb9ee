// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the benchmarks: what any Qt Widgets program with Numora's controls costs.
// A window with the same 25 check boxes, labels and buttons; OK shows a second window
// with a large line edit, where Enter opens a modal window. No logic, no files, no sound.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);

    QWidget settings;
    settings.setWindowTitle(QStringLiteral("Plancher"));
    settings.resize(509, 375);
    for (int group = 0; group < 3; ++group) {
        (new QLabel(QStringLiteral("Tables"), &settings))->move(40 + 128 * group, 56);
        for (int n = 2; n <= 9; ++n)
            (new QCheckBox(QString::number(n), &settings))
                ->setGeometry(64 + 128 * group + (n < 6 ? 0 : 40), 96 + 24 * ((n - 2) % 4), 33, 17);
        (new QPushButton(QStringLiteral("Tout cocher"), &settings))
            ->setGeometry(48 + 128 * group, 200, 105, 25);
        (new QPushButton(QStringLiteral("Tout décocher"), &settings))
            ->setGeometry(48 + 128 * group, 224, 105, 25);
    }
    (new QCheckBox(QStringLiteral("Son"), &settings))->setGeometry(96, 296, 97, 17);
    auto* ok = new QPushButton(QStringLiteral("OK"), &settings);
    ok->setGeometry(392, 312, 75, 25);

    QWidget game;
    game.setWindowTitle(QStringLiteral("Plancher - Jeu"));
    game.setFixedSize(688, 446);
    auto* edit = new QLineEdit(&game);
    edit->setGeometry(424, 150, 185, 118);
    QFont big(QStringLiteral("Courier New"));
    big.setPixelSize(96);
    edit->setFont(big);

    QDialog verdict;
    verdict.setWindowTitle(QStringLiteral("Plancher - Verdict"));
    verdict.setFixedSize(433, 217);
    (new QLabel(QStringLiteral("Verdict"), &verdict))->move(40, 24);
    auto* dismiss = new QPushButton(QStringLiteral("OK"), &verdict);
    dismiss->setGeometry(328, 160, 75, 25);
    dismiss->setDefault(true);
    QObject::connect(dismiss, &QPushButton::clicked, &verdict, &QDialog::accept);

    QObject::connect(ok, &QPushButton::clicked, [&] {
        settings.hide();
        game.show();
    });
    QObject::connect(edit, &QLineEdit::returnPressed, [&] {
        verdict.exec();
        edit->clear();
    });
    settings.show();
    return QApplication::exec();
}
