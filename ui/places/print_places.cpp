// SPDX-License-Identifier: GPL-3.0-or-later
// Prints where each named control of the five windows and the teacher's dialog lies, for the
// scripted pupil of the tests and screenshots, which clicks and reads the screen there: one shell
// line per control, place_WINDOW_CONTROL="LEFT TOP WIDTH HEIGHT", in the window's client area. The
// build runs it once (offscreen), so that the windows' own code is the one home of their
// layout.
#include "ui/forms/Pictures.h"
#include "ui/forms/Unit1.h"
#include "ui/forms/Unit2.h"
#include "ui/forms/Unit3.h"
#include "ui/forms/Unit4.h"
#include "ui/forms/Unit5.h"
#include "ui/forms/Unit6.h"

#include <QApplication>

#include <cstdio>

namespace {

void PrintPlaces(const QWidget& window)
{
    const QString prefix = QStringLiteral("place_%1_").arg(window.objectName());
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        const QPoint corner = control->mapTo(&window, QPoint(0, 0));
        std::printf("%s%s=\"%d %d %d %d\"\n", qPrintable(prefix), qPrintable(name), corner.x(),
            corner.y(), control->width(), control->height());
    }
}

}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const ui::Pictures pictures;
    std::printf("# Written by the build (ui/places/print_places.cpp).\n");
    PrintPlaces(TForm1(pictures));
    PrintPlaces(TForm2());
    PrintPlaces(TForm3(pictures));
    PrintPlaces(TForm4(pictures));
    PrintPlaces(TForm5(pictures));
    PrintPlaces(TForm6(pictures));
    return 0;
}
