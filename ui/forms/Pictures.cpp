// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/forms/Pictures.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QPushButton>

namespace ui {

namespace {

    // Builds icons from raw pixel resources, and the buttons that carry them. Picture() collects
    // one pixmap per size and density; ProgramIcon and the Pictures constructor call it, and the
    // two button makers show the results at this size.
    constexpr QSize PictureSize { 18, 18 };

    // The pixels drawn at build time from NAME.svg: each size, and twice it for high
    // density. Taken as they are: no image format to decode, no plugin to look for.
    QIcon Picture(const QString& name, std::initializer_list<int> sizes)
    {
        QIcon icon;
        for (const int size : sizes) {
            for (const int scale : { 1, 2 }) {
                const QString density = scale == 2 ? QStringLiteral("2x") : QString();
                // For "ok" at size 18 the names are ok-18.argb and ok-2x18.argb: the number stays
                // the logical size at both densities.
                QFile file(QStringLiteral(":/icons/%1-%2%3.argb").arg(name, density).arg(size));
                const QByteArray pixels
                    = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
                const int side = size * scale;
                // Four bytes per pixel: size 18 at scale 2 has side 36 and needs 5184 bytes. A
                // file that is absent or of another length is skipped, leaving the icon without
                // that pixmap.
                if (pixels.size() != side * side * 4)
                    continue;
                const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), side, side,
                    QImage::Format_ARGB32_Premultiplied);
                // The image only borrows the bytes of `pixels`, which end with this pass; copy()
                // gives the pixmap data of its own.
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
    // Enter presses the button while it has the focus; from elsewhere in a Form, Enter reaches it
    // only through defaultButton.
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
    // Enter then presses this button when it has the focus, instead of the window's default one.
    button->setAutoDefault(true);
    return button;
}

}
