// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/SheetPrinter.h"

#include "quiz/Captions.h"
#include "ui/Facts.h"
#include "ui/forms/Look.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace ui {

namespace {

    // Points, at the device's resolution.
    QFont Face(double points, bool bold = false)
    {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(points);
        font.setBold(bold);
        return font;
    }

    // A page's heading: its title, the tables under it; returns where the rest begins.
    double PaintHeading(
        QPainter& painter, double width, const QString& title, const QString& tables)
    {
        painter.setFont(Face(26, true));
        // The box passed in has no height: boundingRect() gives back the one the text needs, and
        // the drawing uses that.
        const QRectF titleBox = painter.boundingRect(QRectF(0, 0, width, 0), Qt::AlignLeft, title);
        painter.drawText(titleBox, Qt::AlignLeft, title);
        painter.setFont(Face(14));
        // Starts where the title ends and wraps within the width, so a long list of tables takes
        // more lines and pushes down all that follows.
        const QRectF tablesBox = painter.boundingRect(
            QRectF(0, titleBox.bottom(), width, 0), Qt::AlignLeft | Qt::TextWordWrap, tables);
        painter.drawText(tablesBox, Qt::AlignLeft | Qt::TextWordWrap, tables);
        return tablesBox.bottom();
    }

    // The items numbered in two columns, down the first then down the second, filling the
    // height from `top`. The numbers end at one place, so that every item of a column
    // starts at the same place, "10." as "9.".
    void PaintColumns(QPainter& painter, const QRectF& area, const QStringList& items)
    {
        painter.setFont(Face(20));
        // Rounded up, so an odd count leaves the extra item in the first column: 7 items make 4
        // rows, 1 to 4 on the left and 5 to 7 on the right. With no items there are no rows, and
        // the height computed from them is never used.
        const qsizetype rows = (items.size() + 1) / 2;
        const double rowHeight = area.height() / static_cast<double>(rows);
        // Measured for the painter's device, since a size in points comes to a different number of
        // pixels on each resolution.
        const QFontMetricsF metrics(painter.font(), painter.device());
        // The last number has the most digits, so its width, point included, serves for the whole
        // list.
        const double numbers = metrics.horizontalAdvance(QString::number(items.size()) + '.');
        const double gap = metrics.horizontalAdvance(QLatin1Char(' '));
        for (qsizetype i = 0; i < items.size(); ++i) {
            // With 7 items in 4 rows, index 5 is past the first column: it goes to the right half,
            // in row 5 % 4 = 1, the second from the top.
            const QRectF cell(area.left() + (i < rows ? 0 : area.width() / 2),
                area.top() + rowHeight * static_cast<double>(i % rows), area.width() / 2,
                rowHeight);
            painter.drawText(QRectF(cell.left(), cell.top(), numbers, rowHeight),
                Qt::AlignRight | Qt::AlignVCenter, QString::number(i + 1) + '.');
            painter.drawText(
                cell.adjusted(numbers + gap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, items[i]);
        }
    }

}

void PaintSheet(
    QPagedPaintDevice& device, const quiz::Sheet& sheet, const std::vector<quiz::SheetPage>& pages)
{
    // Set before the painter opens the device, because the sizes below are taken from this layout.
    // The margins leave 174 mm of the 210 mm width.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));
    // Only the width and height are used: the painter's origin is already the corner inside the
    // margins.
    const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const double width = page.width();
    // A quarter of an inch at any resolution: 150 pixels at 600 dpi.
    const double gap = device.logicalDpiY() / 4.0;
    const QString tables = QString::fromStdString(sheet.Tables);
    QStringList questions;
    QStringList answers;
    for (std::size_t i = 0; i < sheet.Facts.size(); ++i) {
        // Room for a two-digit answer, with its minus sign.
        questions << QString::fromStdString(sheet.Facts[i].Question) + QStringLiteral(" ________");
        // Question i and answer i share an index, and so a number on the two pages; Answers must
        // hold at least as many entries as Facts.
        answers << QString::fromStdString(sheet.Answers[i].Shown);
    }
    QPainter painter(&device);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The painter opens on a first page, so a new one is asked for only between pages; asking
        // before the first would leave a blank one.
        if (i > 0)
            device.newPage();
        if (pages[i] == quiz::SheetPage::Answers) {
            const double top
                = PaintHeading(painter, width, Q(quiz::SheetAnswersCaption), tables) + gap;
            PaintColumns(painter, QRectF(0, top, width, page.height() - top), answers);
            continue;
        }
        double top = PaintHeading(painter, width, Q(ProgramName), tables) + gap;
        painter.setFont(Face(15));
        const QString pupil = Q(quiz::SheetNameCaption)
            + QStringLiteral(" ____________________      ") + Q(quiz::SheetDateCaption)
            + QStringLiteral(" ______________");
        const QRectF pupilBox
            = painter.boundingRect(QRectF(0, top, width, 0), Qt::AlignLeft, pupil);
        painter.drawText(pupilBox, Qt::AlignLeft, pupil);
        // What the heading and the pupil's line take is lost to the columns, whose rows shrink to
        // fit what is left.
        top = pupilBox.bottom() + gap;
        PaintColumns(painter, QRectF(0, top, width, page.height() - top), questions);
    }
}

bool PrintOn(QPrinter& printer, const quiz::Sheet& sheet, quiz::SheetPrint print)
{
    const bool ranged = printer.printRange() == QPrinter::PageRange;
    // The range is applied before the copies are multiplied, so its page numbers are those of a
    // single copy. Without a range, both bounds are passed as 0.
    const std::vector<quiz::SheetPage> kept = quiz::PagesInRange(
        quiz::SheetPages(print), ranged ? printer.fromPage() : 0, ranged ? printer.toPage() : 0);
    // Leaves before a painter is opened on the printer, so that no print job is started.
    if (kept.empty())
        return false;
    // A printer that makes its copies itself is sent one; otherwise each copy is painted,
    // from the same sheet.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    std::vector<quiz::SheetPage> pages;
    // With questions and answers kept and 2 copies, collated gives questions, answers, questions,
    // answers; otherwise each page is repeated before the next. With one copy both branches give
    // the same list.
    if (printer.collateCopies()) {
        for (int c = 0; c < copies; ++c)
            pages.insert(pages.end(), kept.begin(), kept.end());
    } else {
        for (const quiz::SheetPage page : kept)
            pages.insert(pages.end(), static_cast<std::size_t>(copies), page);
    }
    PaintSheet(printer, sheet, pages);
    return true;
}

bool PrintSheet(QWidget* parent, const quiz::Sheet& sheet, quiz::SheetPrint print)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(Q(ProgramName));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(Q(
        print == quiz::SheetPrint::Answers ? quiz::PrintAnswersCaption : quiz::PrintSheetCaption));
    // setOptions() replaces the whole set, so the dialog's present options are added back.
    dialog.setOptions(dialog.options() | QAbstractPrintDialog::PrintPageRange
        | QAbstractPrintDialog::PrintCollateCopies);
    dialog.setMinMax(1, static_cast<int>(quiz::SheetPages(print).size()));
    // A cancelled dialog ends the test here, and PrintOn() is not reached.
    return dialog.exec() == QDialog::Accepted && PrintOn(printer, sheet, print);
}

}
