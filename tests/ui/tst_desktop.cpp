// SPDX-License-Identifier: GPL-3.0-or-later
// What differs from one desktop to another: the platform the program picks on a Wayland
// session, and the dark palettes some pupils' desktops use.
#include "ui/desktop/XWayland.h"
#include "ui/forms/ClearBoxes.h"

#include <QCheckBox>
#include <QImage>
#include <QPalette>
#include <QTest>

namespace {

// Sets or unsets one variable of the environment for the life of the object.
class Variable {
public:
    Variable(const char* name, const QString& value)
        : name(name)
        , old(qEnvironmentVariable(name))
        , wasSet(qEnvironmentVariableIsSet(name))
    {
        Set(value);
    }
    ~Variable()
    {
        if (wasSet)
            qputenv(name, old.toLocal8Bit());
        else
            qunsetenv(name);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    void Set(const QString& value)
    {
        if (value == "<unset>")
            qunsetenv(name);
        else
            qputenv(name, value.toLocal8Bit());
    }
    const char* name;
    QString old;
    bool wasSet;
};

// The dark palette of GNOME's Adwaita-dark, as the GTK platform theme hands it to Qt.
QPalette AdwaitaDark()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(53, 53, 53));
    palette.setColor(QPalette::Button, QColor(53, 53, 53));
    palette.setColor(QPalette::Base, QColor(45, 45, 45));
    palette.setColor(QPalette::WindowText, QColor(238, 238, 236));
    palette.setColor(QPalette::ButtonText, QColor(238, 238, 236));
    palette.setColor(QPalette::Text, QColor(238, 238, 236));
    palette.setColor(QPalette::Light, QColor(80, 80, 80));
    palette.setColor(QPalette::Midlight, QColor(66, 66, 66));
    palette.setColor(QPalette::Mid, QColor(40, 40, 40));
    palette.setColor(QPalette::Dark, QColor(27, 27, 27));
    palette.setColor(QPalette::Shadow, QColor(0, 0, 0));
    return palette;
}

int Lightness(QRgb pixel) { return QColor(pixel).lightness(); }

}

class TestDesktop : public QObject {
    Q_OBJECT

private slots:
    void platformOnAWaylandSession_data()
    {
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform");
        QTest::newRow("Wayland with XWayland: xcb") << "wayland-0"
                                                    << ":0"
                                                    << "<unset>" << QStringList() << "xcb";
        QTest::newRow("the user's QT_QPA_PLATFORM is kept")
            << "wayland-0"
            << ":0"
            << "wayland" << QStringList() << "wayland";
        QTest::newRow("the user's -platform is kept")
            << "wayland-0"
            << ":0"
            << "<unset>" << QStringList { "-platform", "wayland" } << "<unset>";
        QTest::newRow("Wayland without XWayland: left to Qt")
            << "wayland-0"
            << "<unset>"
            << "<unset>" << QStringList() << "<unset>";
        QTest::newRow("X11 session: left to Qt") << "<unset>"
                                                 << ":0"
                                                 << "<unset>" << QStringList() << "<unset>";
    }

    void platformOnAWaylandSession()
    {
        QFETCH(QString, wayland);
        QFETCH(QString, display);
        QFETCH(QString, chosen);
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);
        const Variable waylandDisplay("WAYLAND_DISPLAY", wayland);
        const Variable xDisplay("DISPLAY", display);
        const Variable qtPlatform("QT_QPA_PLATFORM", chosen);
        QList<QByteArray> bytes { "numora" };
        for (const QString& argument : std::as_const(arguments))
            bytes << argument.toLocal8Bit();
        std::vector<const char*> argv;
        for (const QByteArray& argument : std::as_const(bytes))
            argv.push_back(argument.constData());
        ui::PreferXWayland(static_cast<int>(argv.size()), argv.data());
        QCOMPARE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM")
                ? qEnvironmentVariable("QT_QPA_PLATFORM")
                : QString("<unset>"),
            platform);
    }

    // An empty box on a dark palette: its edge stands out from the window around it and
    // from its own inside, as plainly as on the light palette.
    void emptyBoxesShowOnDarkPalettes()
    {
        ui::UseClearBoxes();
        QWidget window;
        window.setPalette(AdwaitaDark());
        window.setAutoFillBackground(true);
        window.setBackgroundRole(QPalette::Button);
        window.resize(60, 30);
        auto* box = new QCheckBox("6", &window);
        box->setGeometry(10, 5, 33, 17);
        const QImage image = window.grab().toImage();
        const int around = Lightness(image.pixel(2, 2));
        // The box's edge: the lightest pixel across its middle row, left of the text.
        int edge = 0;
        const int row = box->y() + box->height() / 2;
        for (int x = box->x(); x < box->x() + 16; ++x)
            edge = std::max(edge, Lightness(image.pixel(x, row)));
        QVERIFY2(edge - around >= 60,
            qPrintable(QString("edge %1 on a window of %2").arg(edge).arg(around)));
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
