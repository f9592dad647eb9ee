// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/forms/ClearBoxes.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace ui {

namespace {

    // Lets the desktop's style draw each element, then strokes an outline over check boxes and
    // radio circles when the palette is dark. UseClearBoxes installs this proxy for the whole
    // application.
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
            // Text no lighter than the window means a light palette: nothing is added.
            if (palette.color(QPalette::WindowText).lightness()
                <= palette.color(QPalette::Window).lightness())
                return;
            painter->save();
            // Only the circle needs smoothing; the box has straight edges.
            painter->setRenderHint(QPainter::Antialiasing, !box);
            QColor edge = palette.color(QPalette::WindowText);
            // Out of 255: about two thirds opaque, or one third when disabled.
            edge.setAlpha(option->state & State_Enabled ? 170 : 90);
            painter->setPen(edge);
            painter->setBrush(Qt::NoBrush);
            // Half a pixel in on each side keeps the one-pixel line within the rectangle: 0 to 16
            // becomes 0.5 to 15.5.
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
    // Marks the application itself, so a later call does not install a second proxy.
    qApp->setProperty("numoraClearBoxes", true);
    // The application takes ownership of the style.
    QApplication::setStyle(new ClearBoxes);
}

}
