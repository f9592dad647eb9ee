// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/forms/Spoken.h"

#include "ui/forms/Form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QGroupBox>
#include <QRadioButton>

namespace ui {

namespace {

    constexpr const char* GroupProperty = "accessibleGroup";
    constexpr const char* PictureProperty = "accessiblePicture";

    // A choice of a framed group. Qt labels it with the group's caption, and a screen
    // reader that cannot tell the choices are one group (Qt 6.4 exposes no member-of
    // relation) then reads the caption again before every choice: the caption is read
    // once, when the focus enters the group, and each choice says its place.
    class GroupChoice final : public QAccessibleWidget {
    public:
        explicit GroupChoice(QRadioButton* button)
            : QAccessibleWidget(button, QAccessible::RadioButton)
        {
        }
        QString text(QAccessible::Text t) const override
        {
            if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
                return static_cast<QRadioButton*>(widget())->text();
            return QAccessibleWidget::text(t);
        }
        QAccessible::State state() const override
        {
            QAccessible::State state = QAccessibleWidget::state();
            state.checkable = true;
            state.checked = static_cast<QRadioButton*>(widget())->isChecked();
            return state;
        }
        QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
            QAccessible::Relation match) const override
        {
            return QAccessibleWidget::relations(match & ~QAccessible::Relation(QAccessible::Label));
        }
    };

    QAccessibleInterface* Roles(const QString&, QObject* object)
    {
        if (auto* form = qobject_cast<Form*>(object))
            return new QAccessibleWidget(form, QAccessible::Window);
        auto* choice = qobject_cast<QRadioButton*>(object);
        if (choice && qobject_cast<QGroupBox*>(choice->parentWidget()))
            return new GroupChoice(choice);
        auto* frame = qobject_cast<QFrame*>(object);
        if (frame && frame->property(GroupProperty).toBool())
            return new QAccessibleWidget(frame, QAccessible::Grouping);
        if (frame && frame->property(PictureProperty).toBool())
            return new QAccessibleWidget(frame, QAccessible::Graphic);
        return nullptr;
    }

}

void InstallAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(&Roles);
        return true;
    }();
    Q_UNUSED(installed);
}

namespace {

    void Mark(QFrame* frame, const char* property, QAccessible::Role role)
    {
        frame->setProperty(property, true);
        // An interface made while the frame was being created, before the mark, is
        // dropped: the next one comes from the factory above.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(frame);
        if (face && face->role() != role)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
    }

}

void MarkAsGroup(QFrame* frame) { Mark(frame, GroupProperty, QAccessible::Grouping); }

void MarkAsPicture(QFrame* picture) { Mark(picture, PictureProperty, QAccessible::Graphic); }

}
