// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/forms/Look.h"

#include <QLabel>
#include <QWidget>

namespace ui {

// Supplies the fonts, text conversion and labels that the windows share. SetUpWindow sets a
// window's base look; MakeLabel only places a label, and FitLabels gives it its size later, once
// its font and text are set.
QFont PixelFont(const QString& family, int pixels, bool bold, bool italic)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QString Q(std::string_view text)
{
    // The length is passed because a string_view need not end in a null.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void SetUpWindow(QWidget* window, std::string_view title)
{
    window->setWindowTitle(Q(title));
    window->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
    window->setAutoFillBackground(true);
    window->setBackgroundRole(QPalette::Button);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top)
{
    // The parent owns the label and deletes it.
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(left, top);
    return label;
}

void FitLabels(QWidget* window)
{
    // The search is recursive, so labels inside nested widgets are sized too.
    const auto labels = window->findChildren<QLabel*>();
    for (QLabel* label : labels)
        label->adjustSize();
}

}
