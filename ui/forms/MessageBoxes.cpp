// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/forms/MessageBoxes.h"

#include "ui/Facts.h"
#include "ui/forms/Centring.h"
#include "ui/forms/Look.h"

#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>

namespace ui {

namespace {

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
        CentredMessageBox box(icon, Q(MessageTitle), text, QMessageBox::Ok, parent);
        if (!spoken.isEmpty())
            box.setAccessibleDescription(spoken);
        box.setObjectName(QStringLiteral("MessageBox"));
        // A plain OK, as on the message boxes of the system.
        box.button(QMessageBox::Ok)->setIcon(QIcon());
        box.exec();
    }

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
