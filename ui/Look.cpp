// SPDX-License-Identifier: GPL-3.0-or-later
#include "Look.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyleOption>
#include <QWindow>

namespace ui {

namespace {

    constexpr QSize PictureSize { 18, 18 };

    // Centred on the screen, as the program's windows, rather than over its parent.
    class CentredMessageBox final : public QMessageBox {
    public:
        using QMessageBox::QMessageBox;

    protected:
        // After the box has taken its size for the text.
        void showEvent(QShowEvent* event) override
        {
            QMessageBox::showEvent(event);
            if (!event->spontaneous())
                CentreWhenShown(this);
        }
    };

    void ShowBox(
        QWidget* parent, const QString& text, QMessageBox::Icon icon, const QString& spoken = {})
    {
        CentredMessageBox box(icon, QStringLiteral("Numora"), text, QMessageBox::Ok, parent);
        if (!spoken.isEmpty())
            box.setAccessibleDescription(spoken);
        box.setObjectName(QStringLiteral("MessageBox"));
        // A plain OK, as on the message boxes of the system.
        box.button(QMessageBox::Ok)->setIcon(QIcon());
        box.exec();
    }

    class ClearBoxes final : public QProxyStyle {
    public:
        void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
            const QWidget* widget) const override
        {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            const bool box = element == PE_IndicatorCheckBox;
            if (!box && element != PE_IndicatorRadioButton)
                return;
            const QPalette& palette = option->palette;
            if (palette.color(QPalette::WindowText).lightness()
                <= palette.color(QPalette::Window).lightness())
                return;
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing, !box);
            QColor edge = palette.color(QPalette::WindowText);
            edge.setAlpha(option->state & State_Enabled ? 170 : 90);
            painter->setPen(edge);
            painter->setBrush(Qt::NoBrush);
            const QRectF inside = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
            if (box)
                painter->drawRect(inside);
            else
                painter->drawEllipse(inside);
            painter->restore();
        }
    };

}

// Once per application. The desktop's style is built inside the proxy, when first drawn
// with: asking for the application's style here would build another one for nothing.
void UseClearBoxes()
{
    if (qApp->property("numoraClearBoxes").toBool())
        return;
    qApp->setProperty("numoraClearBoxes", true);
    QApplication::setStyle(new ClearBoxes);
}

QFont PixelFont(const QString& family, int pixels, bool bold, bool italic)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void SetUpWindow(QWidget* window, const QString& title)
{
    window->setWindowTitle(title);
    window->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
    window->setAutoFillBackground(true);
    window->setBackgroundRole(QPalette::Button);
}

namespace {

    // The window manager's frame around a top-level window: its own once it has been on
    // screen, else that of another window of the program (they share the manager's look).
    QMargins FrameMargins(const QWidget* window)
    {
        if (const QWindow* handle = window->windowHandle();
            handle && !handle->frameMargins().isNull())
            return handle->frameMargins();
        const auto windows = QGuiApplication::topLevelWindows();
        for (const QWindow* other : windows) {
            if (!other->frameMargins().isNull())
                return other->frameMargins();
        }
        return {};
    }

    void CentreOnScreen(QWidget* window)
    {
        const QScreen* screen
            = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        // The frame is what is centred. The client area is placed inside it explicitly:
        // QWidget::move() takes the frame's corner only once the widget itself has caught
        // up with the frame the window manager reported, which it may not have yet.
        const QMargins margins = FrameMargins(window);
        QRect frame(QPoint(), window->size().grownBy(margins));
        frame.moveCenter(screen->availableGeometry().center());
        const QPoint client = frame.topLeft() + QPoint(margins.left(), margins.top());
        if (QWindow* handle = window->windowHandle())
            handle->setPosition(client);
        else
            window->move(frame.topLeft());
    }

    // Keeps one window centred without fighting anyone: the window is placed at each
    // showing, from the frame it had or that the program's other windows have, and moved
    // once more when it first appears, should the frame that the window manager then
    // reports be off centre. After that it is left alone, so a window the pupil moved
    // stays where it was dropped.
    class Centring final : public QObject {
    public:
        explicit Centring(QWidget* window)
            : QObject(window)
            , window(window)
        {
        }

        void Place()
        {
            CentreOnScreen(window);
            QWindow* handle = window->windowHandle();
            if (!handle)
                return;
            // A showing may come with a new native window.
            if (handle != watched) {
                handle->installEventFilter(this);
                watched = handle;
            }
            awaitingFirstExpose = true;
        }

    protected:
        bool eventFilter(QObject* object, QEvent* event) override
        {
            if (object == watched && awaitingFirstExpose && event->type() == QEvent::Expose
                && watched->isExposed()) {
                awaitingFirstExpose = false;
                const QScreen* screen = watched->screen();
                QRect frame = watched->frameGeometry();
                if (screen) {
                    const QPoint centre = screen->availableGeometry().center();
                    if ((frame.center() - centre).manhattanLength() > 1) {
                        frame.moveCenter(centre);
                        watched->setFramePosition(frame.topLeft());
                    }
                }
            }
            return false;
        }

    private:
        QWidget* window;
        QPointer<QWindow> watched;
        bool awaitingFirstExpose = false;
    };

}

void CentreWhenShown(QWidget* window)
{
    // Centring has no meta-object of its own, which qobject_cast would need.
    Centring* centring = nullptr;
    for (QObject* child : window->children()) {
        if ((centring = dynamic_cast<Centring*>(child)))
            break;
    }
    if (!centring)
        centring = new Centring(window);
    centring->Place();
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(left, top);
    return label;
}

void FitLabels(QWidget* window)
{
    const auto labels = window->findChildren<QLabel*>();
    for (QLabel* label : labels)
        label->adjustSize();
}

namespace {

    // The pixels drawn at build time from NAME.svg: each size, and twice it for high
    // density. Taken as they are: no image format to decode, no plugin to look for.
    QIcon Picture(const QString& name, std::initializer_list<int> sizes)
    {
        QIcon icon;
        for (const int size : sizes) {
            for (const int scale : { 1, 2 }) {
                QFile file(QStringLiteral(":/icons/%1-%2%3.argb")
                               .arg(name, scale == 2 ? QStringLiteral("2x") : QString())
                               .arg(size));
                const QByteArray pixels
                    = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
                const int side = size * scale;
                if (pixels.size() != side * side * 4)
                    continue;
                const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), side, side,
                    QImage::Format_ARGB32_Premultiplied);
                icon.addPixmap(QPixmap::fromImage(image.copy()));
            }
        }
        return icon;
    }

}

QIcon ProgramIcon() { return Picture(QStringLiteral("numora"), { 16, 24, 64 }); }

Pictures::Pictures()
    : Ok(Picture(QStringLiteral("ok"), { PictureSize.width() }))
    , Cancel(Picture(QStringLiteral("cancel"), { PictureSize.width() }))
{
}

QPushButton* MakeOkButton(
    QWidget* parent, const Pictures& pictures, int left, int top, int width, int height)
{
    auto* button = new QPushButton(pictures.Ok, QStringLiteral("OK"), parent);
    button->setObjectName(QStringLiteral("BitBtn1"));
    button->setIconSize(PictureSize);
    button->setGeometry(left, top, width, height);
    button->setAutoDefault(true);
    button->setDefault(true);
    return button;
}

QPushButton* MakePictureButton(
    QWidget* parent, const char* name, const QString& text, const QIcon& icon, int left, int top)
{
    auto* button = new QPushButton(icon, text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIconSize(PictureSize);
    button->setGeometry(left, top, 105, 25);
    button->setAutoDefault(true);
    return button;
}

void ShowMessageBox(QWidget* parent, const QString& text)
{
    ShowBox(parent, text, QMessageBox::NoIcon);
}

void ShowErrorBox(QWidget* parent, const QString& text, const QString& spoken)
{
    ShowBox(parent, text, QMessageBox::Critical, spoken);
}

}
