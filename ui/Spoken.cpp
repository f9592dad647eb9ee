// SPDX-License-Identifier: GPL-3.0-or-later
#include "Spoken.h"

#include "Form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QStringList>

namespace ui {

// Rewrites a question for a screen reader: "7x8=" loses its equals sign, the x is found at index
// 1, and the result is "7 fois 8". Signs are tried in the order x, +, -, and the first one found
// is the only one replaced.
QString QuestionInWords(const QString& question)
{
    QString words = question;
    words.remove(u'=');
    for (const auto& [sign, word] : { std::pair { u'x', u" fois " }, std::pair { u'+', u" plus " },
             std::pair { u'-', u" moins " } }) {
        // The sign between the two numbers; a leading minus belongs to the number.
        const qsizetype at = words.indexOf(sign, 1);
        // indexOf gives -1 when the sign is absent; the text then comes back without its equals
        // sign but otherwise unchanged.
        if (at > 0)
            return words.left(at) + QString::fromUtf16(word) + words.mid(at + 1);
    }
    return words;
}

// Spells a text out character by character, so "-12" becomes "tiret un deux"; characters with no
// word of their own pass through as they are.
QString CharactersInWords(const QString& text)
{
    static const char16_t* const digits[] = { u"zéro", u"un", u"deux", u"trois", u"quatre",
        u"cinq", u"six", u"sept", u"huit", u"neuf" };
    QStringList words;
    for (const QChar c : text) {
        // isDigit also accepts digits of other scripts; the bound of 128 keeps the index into the
        // table between 0 and 9.
        if (c.isDigit() && c.unicode() < 128)
            words << QString::fromUtf16(digits[c.unicode() - u'0']);
        else if (c == u'-')
            words << QStringLiteral("tiret");
        else if (c == u' ')
            words << QStringLiteral("espace");
        else
            words << QString(c);
    }
    return words.join(u' ');
}

// French keeps the singular for 0 and 1: "0 point", "1 point", "2 points".
QString Points(int score)
{
    return QStringLiteral("%1 point%2").arg(score).arg(score > 1 ? QStringLiteral("s") : QString());
}

namespace {

    constexpr const char* GroupProperty = "accessibleGroup";

    // Returning null leaves the object to Qt's other factories, so unmarked frames keep their
    // usual role.
    QAccessibleInterface* Roles(const QString&, QObject* object)
    {
        if (auto* form = qobject_cast<Form*>(object))
            return new QAccessibleWidget(form, QAccessible::Window);
        auto* frame = qobject_cast<QFrame*>(object);
        if (frame && frame->property(GroupProperty).toBool())
            return new QAccessibleWidget(frame, QAccessible::Grouping);
        return nullptr;
    }

}

void InstallAccessibleRoles()
{
    // The static runs its initialiser once, so repeated calls don't stack the factory.
    static const bool installed = [] {
        QAccessible::installFactory(&Roles);
        return true;
    }();
    Q_UNUSED(installed);
}

}

namespace ui {

void MarkAsGroup(QFrame* frame)
{
    // The mark must be set before the query below, which may itself create the interface through
    // the factory.
    frame->setProperty(GroupProperty, true);
    // An interface made while the frame was being created, before the mark, is dropped:
    // the next one comes from the factory above.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(frame);
    if (face && face->role() != QAccessible::Grouping)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

}
