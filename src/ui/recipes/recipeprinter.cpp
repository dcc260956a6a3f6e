#include "recipes/recipeprinter.h"

#include "base/textfile.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>

void paintRecipePrintout(QPagedPaintDevice& device, const velmora::RecipePrintout& printout)
{
    QPainter painter(&device);
    if (!painter.isActive())
        return;
    const QRect page = painter.viewport();
    const double scale = device.logicalDpiY() / 72.0; // points to device pixels
    QFont body(QStringLiteral("Sans Serif"));
    body.setPointSizeF(10);
    QFont bold = body;
    bold.setBold(true);
    QFont title = bold;
    title.setPointSizeF(14);

    const int width = page.width();
    const int amountRight = int(width * 0.78);
    const int weightRight = width;
    int y = 0;
    const auto lineHeight = [&painter] { return painter.fontMetrics().height(); };
    const auto header = [&] {
        painter.setFont(title);
        y = lineHeight();
        painter.drawText(0, y, printout.heading);
        y += int(10 * scale);
        painter.setFont(bold);
        y += lineHeight();
        painter.drawText(0, y, QStringLiteral("Livsmedel"));
        painter.drawText(QRect(0, y - lineHeight(), weightRight, lineHeight()),
                         Qt::AlignRight | Qt::AlignBottom, printout.portionsTitle);
        y += int(4 * scale);
        painter.drawLine(0, y, width, y);
        painter.setFont(body);
    };
    header();
    for (const velmora::RecipePrintLine& line : printout.lines) {
        if (y + lineHeight() > page.height()) {
            device.newPage();
            header();
        }
        y += lineHeight();
        const QRect row(0, y - lineHeight(), width, lineHeight());
        painter.drawText(row, Qt::AlignLeft | Qt::AlignBottom, line.food);
        painter.drawText(QRect(0, row.top(), amountRight, row.height()),
                         Qt::AlignRight | Qt::AlignBottom, line.amount);
        painter.drawText(QRect(0, row.top(), weightRight, row.height()),
                         Qt::AlignRight | Qt::AlignBottom, line.weight);
    }
}

bool writeRecipePdf(const QString& path, const velmora::RecipePrintout& printout)
{
    // Painted into memory and written in one go, so a failed write leaves an old file as it was.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(printout.heading);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        paintRecipePrintout(writer, printout);
    }
    return velmora::writeBytes(path, buffer.data());
}

void previewRecipePrintout(QWidget* parent, const velmora::RecipePrintout& printout)
{
    auto* dialog = new QPrintPreviewDialog(parent);
    dialog->setObjectName(QStringLiteral("RecipePreview"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(printout.heading);
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [printout](QPrinter* printer) { paintRecipePrintout(*printer, printout); });
    dialog->open();
}
