/*
 * Lays a report document out as pages of placed items (text lines, bar lines, pies, a note,
 * summary lines) in 96-dpi pixel units, then draws them on a paged device scaled to its
 * resolution. layOut must run before pageCount means anything; render calls it, so every footer's
 * page total comes from the finished layout. Each group opens a new page, and items that overflow
 * the body start further pages under the same group key. writeReportPdf drives render through a
 * QPdfWriter on a QSaveFile, writeReportFile picks between PDF and the other exporters,
 * piesPicture turns a group's pies into a PNG for those exporters, and saveReportAs asks for the
 * path first.
 */
#include "reportrenderer.h"

#include "base/textfile.h"

#include "reports/reportlayout.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Fonts, in screen pixels: the lines in a fixed-pitch font at 9 points, the group key at 16,
// the summary at 10.
constexpr int kLinePixels = 12;
constexpr int kGroupKeyPixels = 21;
constexpr int kSummaryPixels = 13;
constexpr int kHeadingPixels = 14;

// Heights in screen pixels by which layOut advances y. At body scale 1 the body is 1122.5 - 90 -
// 74 - 24 = 934.5 px tall, room for 66 plain lines of 14 px.
constexpr double kLineHeight = 14.0;
constexpr double kBarLineHeight = 16.0;
constexpr double kSummaryLineHeight = 16.0;
// drawHeader draws down to its rule at 56 px, within this height.
constexpr double kHeaderHeight = 74.0;
constexpr double kFooterHeight = 24.0;
constexpr double kPiesHeight = 180.0;
constexpr double kPieDiameter = 110.0;
constexpr double kBlockGap = 8.0;
// The label of a bar line must end before the bar begins.
constexpr double kLabelRoom = BarDrawing::kBarLeft - BarDrawing::kLabelLeft - 4;

const QColor kBarColor(0, 70, 200);
const QColor kMarkColor(150, 150, 150);
const QColor kRuleColor(90, 90, 90);

// Sizes are in pixels, so the later scale to the device decides the printed size; the style hint
// guides Qt's choice when this family is not installed.
QFont fixedFont(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QFont textFont(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QColor toColor(const ChartColor& c)
{
    return QColor(c.red, c.green, c.blue);
}

// Draws a text with its top at `top`.
void drawTextAt(QPainter& painter, double x, double top, const QString& text)
{
    // drawText places the baseline at the point, so the ascent is added to put the text's top at
    // `top`.
    painter.drawText(QPointF(x, top + QFontMetricsF(painter.font()).ascent()), text);
}

// Width of a group's two pies with their legends.
constexpr double kPiesWidth = 600.0;

// Draws a group's two pies side by side, each with its title and legend, from `top` down.
void drawPies(QPainter& painter, const GroupPies& pies, double top)
{
    const PieData* both[2] = {&pies.actual, &pies.ideal};
    for (int i = 0; i < 2; ++i) {
        const PieData& pie = *both[i];
        // The actual pie goes on the left, the ideal one 340 px to its right.
        const double left = 20.0 + i * 340.0;
        painter.setPen(Qt::black);
        painter.setFont(textFont(12, true));
        drawTextAt(painter, left, top + 10, pie.title);
        // Negative slice values count as zero.
        double total = 0.0;
        for (const PieSlice& s : pie.slices)
            total += std::max(0.0, s.value);
        // With no positive slices only the title is drawn; this also avoids dividing by a zero
        // total.
        if (total <= 0.0)
            continue;
        const QRectF circle(left, top + 34, kPieDiameter, kPieDiameter);
        // Qt angles are in 1/16 degree: 90 * 16 starts at the top, and negative spans run
        // clockwise. Slices 30 and 70 give spans of -1728 and -4032.
        double angle = 90.0 * 16;
        painter.setFont(textFont(11));
        double legendTop = top + 44;
        for (const PieSlice& s : pie.slices) {
            const double span = -360.0 * 16 * std::max(0.0, s.value) / total;
            painter.setPen(QPen(Qt::white, 1.0));
            painter.setBrush(toColor(s.color));
            painter.drawPie(circle, int(std::lround(angle)), int(std::lround(span)));
            angle += span;
            painter.setPen(QPen(kRuleColor, 0.5));
            // The swatch is filled with the brush still set to the slice colour; each legend line
            // sits 18 px below the last.
            painter.drawRect(QRectF(left + kPieDiameter + 18, legendTop + 2, 10, 10));
            painter.setPen(Qt::black);
            drawTextAt(painter, left + kPieDiameter + 34, legendTop, s.mark);
            legendTop += 18;
        }
        // Resets the brush so later drawing is not filled with the last slice colour.
        painter.setBrush(Qt::NoBrush);
    }
}

} // namespace

// Only a reference is kept, so the document must outlive the renderer.
ReportRenderer::ReportRenderer(const ReportDocument& document) : mDocument(document) {}

bool ReportRenderer::needsRoomBefore(int i) const
{
    const auto text = [this](int k) -> const QString& {
        return mDocument.lines[std::size_t(k)].del1;
    };
    const int count = int(mDocument.lines.size());
    // A blank line already gives room, so no gap is added next to one.
    const bool blankBefore = i > 0 && text(i - 1).trimmed().isEmpty();
    if (blankBefore || text(i).trimmed().isEmpty())
        return false;
    // The norm title above a bar header line, and the first line after the bars.
    if (i + 1 < count && text(i + 1) == barHeaderLine())
        return true;
    return i > 0 && isBarLine(text(i - 1)) && !isBarLine(text(i));
}

void ReportRenderer::layOut()
{
    // Clearing lets render run more than once.
    mPages.clear();
    const QFontMetricsF metrics(fixedFont(kLinePixels));
    // Width is counted in characters of the non-bar lines and turned into pixels with the advance
    // of 'M' in the fixed-pitch font.
    int widest = 0;
    for (const ReportLine& line : mDocument.lines)
        if (!isBarLine(line.del1))
            widest = std::max(widest, int(line.del1.size()));
    const double contentWidth =
        std::max<double>(BarDrawing::kWidth, widest * metrics.horizontalAdvance(QLatin1Char('M')));
    const double printable = kPageWidth - 2 * kMargin;
    // The body is only ever shrunk: content 880 px wide in a printable 703.7 px gives a scale of
    // about 0.8.
    mBodyScale = std::min(1.0, printable / contentWidth);

    // Items are placed in unscaled units and drawPage shrinks them, so at scale 0.8 a page holds
    // 934.5 / 0.8, about 1168 px, of lines.
    const double bodyHeight =
        (kPageHeight - 2 * kMargin - kHeaderHeight - kFooterHeight) / mBodyScale;
    // With a column title, y starts 21 px down on every page, below the title drawn there.
    const double titleHeight = mDocument.columnTitle.isEmpty() ? 0.0 : kLineHeight * 1.5;
    double y = 0.0;
    auto newPage = [&](const QString& key) {
        mPages.push_back({key, {}});
        y = titleHeight;
    };
    // An item that does not fit starts a new page; an item taller than the body still goes alone
    // on a fresh page.
    auto place = [&](Item::Kind kind, int index, double height, const QString& key) {
        if (mPages.empty() || y + height > bodyHeight)
            newPage(key);
        mPages.back().items.push_back({kind, y, index});
        y += height;
    };

    for (const ReportGroup& group : reportGroups(mDocument)) {
        const QString key = mDocument.shownGroupKey(mDocument.lines[std::size_t(group.first)].del2);
        // Every group starts a page of its own, however much room the previous page has left.
        newPage(key);
        for (int i = group.first; i < group.end; ++i) {
            const bool bar = isBarLine(mDocument.lines[std::size_t(i)].del1);
            // Blocks of bars written without empty lines around them (the day and period
            // sums) get a little room, so that they do not run into the figures.
            if (i > group.first && !mPages.back().items.empty() && needsRoomBefore(i))
                y += kBlockGap;
            place(bar ? Item::Kind::Bar : Item::Kind::Line, i, bar ? kBarLineHeight : kLineHeight,
                  key);
        }
        if (mDocument.piesShown) {
            // Every pie entry whose groupKey equals the group's first del2 is placed after the
            // group's lines.
            for (std::size_t p = 0; p < mDocument.pies.size(); ++p)
                if (mDocument.pies[p].groupKey == mDocument.lines[std::size_t(group.first)].del2)
                    place(Item::Kind::Pies, int(p), kPiesHeight, key);
        }
    }
    // The note and summary continue on the last group's page, or on new pages under its key.
    const QString lastKey = mPages.empty() ? QString() : mPages.back().groupKey;
    if (!mDocument.droppedNote().isEmpty())
        place(Item::Kind::Note, 0, kLineHeight * 2, lastKey);
    if (!mDocument.summary.isEmpty()) {
        // Index -1 marks the rule drawn above the summary lines.
        place(Item::Kind::Summary, -1, kSummaryLineHeight, lastKey);
        for (int i = 0; i < mDocument.summary.size(); ++i)
            place(Item::Kind::Summary, i, kSummaryLineHeight, lastKey);
    }
    // An empty document still gets one page, so a header and footer are drawn.
    if (mPages.empty())
        newPage(QString());
}

bool ReportRenderer::render(QPagedPaintDevice& device)
{
    // Zero device margins put the painter origin at the paper edge; kMargin provides the margins.
    device.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    layOut();
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Maps 96-dpi pixels to the device: at 300 dpi the factor is 3.125.
    const double sx = device.logicalDpiX() / 96.0;
    const double sy = device.logicalDpiY() / 96.0;
    for (std::size_t p = 0; p < mPages.size(); ++p) {
        // Every page after the first needs a new device page; on failure the painter is ended
        // before returning.
        if (p > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        // save and restore keep the scale from building up from page to page.
        painter.save();
        painter.scale(sx, sy);
        drawPage(painter, mPages[p], int(p) + 1);
        painter.restore();
    }
    return painter.end();
}

void ReportRenderer::drawHeader(QPainter& painter, const QString& groupKey) const
{
    const double right = kPageWidth - kMargin;
    painter.setPen(Qt::black);
    painter.setFont(fixedFont(kGroupKeyPixels, true));
    drawTextAt(painter, kMargin, kMargin, groupKey);
    painter.setFont(textFont(11));
    const QFontMetricsF dateMetrics(painter.font());
    // The date is measured in its own font to right-align it with the margin.
    drawTextAt(painter, right - dateMetrics.horizontalAdvance(mDocument.dateText), kMargin + 6,
               mDocument.dateText);
    painter.setFont(textFont(kHeadingPixels, true));
    drawTextAt(painter, kMargin, kMargin + 32, mDocument.heading);
    painter.setPen(QPen(kRuleColor, 0.8));
    painter.drawLine(QPointF(kMargin, kMargin + 56), QPointF(right, kMargin + 56));
}

void ReportRenderer::drawFooter(QPainter& painter, int number) const
{
    const double right = kPageWidth - kMargin;
    // On A4 this is 1122.5 - 45 - 24 + 8 = 1061.5 px.
    const double top = kPageHeight - kMargin - kFooterHeight + 8;
    painter.setPen(QPen(kRuleColor, 0.5));
    painter.drawLine(QPointF(kMargin, top), QPointF(right, top));
    painter.setPen(Qt::black);
    painter.setFont(textFont(10));
    const QString text = QStringLiteral("Sida %1 av %2").arg(number).arg(pageCount());
    drawTextAt(painter, right - QFontMetricsF(painter.font()).horizontalAdvance(text), top + 4,
               text);
}

void ReportRenderer::drawBar(QPainter& painter, const QString& line, double top) const
{
    const BarDrawing d = barDrawing(line);
    const double height = kBarLineHeight;
    // The reference marks at 50, 100 and 150 %.
    for (int mark : BarDrawing::kMarks) {
        // The mark at kMarks[1] is drawn in the darker rule colour, the others lighter.
        painter.setPen(QPen(mark == BarDrawing::kMarks[1] ? kRuleColor : kMarkColor, 0.6));
        painter.drawLine(QPointF(mark, top), QPointF(mark, top + height));
    }
    // The bar is inset 3 px at top and bottom, leaving it 10 px tall.
    painter.fillRect(QRectF(BarDrawing::kBarLeft, top + 3, d.barLength, height - 6), kBarColor);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(painter.font());
    const double labelWidth = metrics.horizontalAdvance(d.label.trimmed());
    painter.save();
    if (labelWidth > kLabelRoom) {
        // A long name and amount is narrowed rather than drawn over the bar.
        painter.translate(BarDrawing::kLabelLeft, 0);
        // A label measuring twice the room is drawn at half width; it is trimmed so blanks do not
        // use up the room.
        painter.scale(kLabelRoom / labelWidth, 1.0);
        drawTextAt(painter, 0, top + 1, d.label.trimmed());
    } else {
        drawTextAt(painter, BarDrawing::kLabelLeft, top + 1, d.label);
    }
    painter.restore();
    drawTextAt(painter, BarDrawing::kPercentTextLeft, top + 1, d.percentText);
    drawTextAt(painter, BarDrawing::kRecommendedLeft, top + 1, d.recommended);
}

void ReportRenderer::drawPage(QPainter& painter, const Page& page, int number) const
{
    drawHeader(painter, page.groupKey);
    drawFooter(painter, number);

    // Header and footer use unscaled page coordinates; the body is moved below the header and
    // scaled by mBodyScale so the item tops from layOut fit.
    const double bodyTop = kMargin + kHeaderHeight;
    painter.save();
    painter.translate(kMargin, bodyTop);
    painter.scale(mBodyScale, mBodyScale);
    const QFont lineFont = fixedFont(kLinePixels);
    if (!mDocument.columnTitle.isEmpty()) {
        painter.setFont(fixedFont(kLinePixels, true));
        painter.setPen(Qt::black);
        drawTextAt(painter, 0, 0, mDocument.columnTitle);
    }
    for (const Item& item : page.items) {
        // The pen is reset for each item because bars, pies and the summary rule change it.
        painter.setPen(Qt::black);
        switch (item.kind) {
        case Item::Kind::Line:
            painter.setFont(lineFont);
            drawTextAt(painter, 0, item.top, mDocument.lines[std::size_t(item.index)].del1);
            break;
        case Item::Kind::Bar:
            painter.setFont(lineFont);
            drawBar(painter, mDocument.lines[std::size_t(item.index)].del1, item.top);
            break;
        case Item::Kind::Pies:
            // Pies are drawn in body coordinates, so they shrink with the body scale too.
            drawPies(painter, mDocument.pies[std::size_t(item.index)], item.top);
            break;
        case Item::Kind::Note:
            painter.setFont(textFont(12, true));
            painter.setPen(QColor(170, 0, 0));
            drawTextAt(painter, 0, item.top + 6, mDocument.droppedNote());
            break;
        case Item::Kind::Summary:
            if (item.index < 0) {
                painter.setPen(QPen(kRuleColor, 0.5));
                painter.drawLine(QPointF(0, item.top + 6),
                                 QPointF(BarDrawing::kWidth, item.top + 6));
            } else {
                painter.setFont(fixedFont(kSummaryPixels));
                drawTextAt(painter, 0, item.top, mDocument.summary.at(item.index));
            }
            break;
        }
    }
    painter.restore();
}

bool writeReportPdf(const ReportDocument& document, const QString& path, QString* errorMessage)
{
    // QSaveFile writes to a temporary file; the target is replaced only on commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (errorMessage)
            *errorMessage = file.errorString();
        return false;
    }
    bool drawn = false;
    {
        QPdfWriter writer(&file);
        writer.setResolution(300);
        // Without a heading, the file's base name becomes the PDF title.
        writer.setTitle(document.heading.isEmpty() ? QFileInfo(path).completeBaseName()
                                                   : document.heading);
        writer.setCreator(QStringLiteral("Velmora"));
        ReportRenderer renderer(document);
        drawn = renderer.render(writer);
    }
    if (!drawn) {
        // Cancelling discards the temporary file, so any file already at `path` stays as it was.
        file.cancelWriting();
        if (errorMessage)
            *errorMessage = QStringLiteral("PDF-filen kunde inte ritas.");
        return false;
    }
    // If the commit fails, the file's own error text is reported.
    if (!commitWhole(file)) {
        if (errorMessage)
            *errorMessage = file.errorString();
        return false;
    }
    return true;
}

PiePicture piesPicture(const GroupPies& pies)
{
    // Drawing at two dots per pixel makes the 600 x 180 px pies a 1200 x 360 image.
    constexpr int kDotsPerPixel = 2;
    constexpr int kDotsPerMetre = 3780; // 96 an inch
    const int width = int(kPiesWidth);
    const int height = int(kPiesHeight);
    QImage image(width * kDotsPerPixel, height * kDotsPerPixel, QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMetre);
    image.setDotsPerMeterY(kDotsPerMetre);
    // Format_RGB32 starts uninitialised, so the image is filled white first.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kDotsPerPixel, kDotsPerPixel);
    drawPies(painter, pies, 0.0);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // If PNG encoding fails, an empty picture is returned.
    if (!image.save(&buffer, "PNG"))
        return {};
    // Returns both the image's dot size and the size in pixels at which to show it.
    return {png, image.width(), image.height(), width, height};
}

bool writeReportFile(const ReportDocument& document, const QString& path, ReportFormat format,
                     QString* errorMessage)
{
    if (format == ReportFormat::Pdf)
        return writeReportPdf(document, path, errorMessage);
    return writeReportTextFormat(document, path, format, errorMessage, piesPicture);
}

QString saveReportAs(const ReportDocument& document, ReportFormat format, const QString& directory,
                     const QString& baseName, Prompter& prompter)
{
    // The proposed name gets the format's extension before the dialog opens.
    const QString start = QDir(directory).filePath(withReportExtension(baseName, format));
    const QString chosen =
        prompter.chooseSaveFile(saveReportTitle(), start, reportFormatFilter(format));
    // An empty choice means the user cancelled; nothing is written.
    if (chosen.isEmpty())
        return QString();
    // The chosen name also passes through withReportExtension before writing.
    const QString path = withReportExtension(chosen, format);
    QString why;
    if (!writeReportFile(document, path, format, &why)) {
        // The path is shown with the platform's separators in the message.
        prompter.inform(cannotSaveReportText(QDir::toNativeSeparators(path), why));
        return QString();
    }
    return path;
}

} // namespace velmora
