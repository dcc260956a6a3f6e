/*
 * Writes a ReportDocument as plain text, HTML, RTF or an Excel workbook; PDF is refused here. Each
 * format walks reportGroups in order: a header with the shown key, heading and date, then the
 * group's lines, then its pies where shown. The truncation note and the summary close the output.
 * Bar lines are recognised with isBarLine and redrawn from barDrawing, as '#' runs in text, SVG in
 * HTML, shaded blanks in RTF and a percentage cell with a data bar in Excel. Text, HTML and RTF
 * are built in memory and saved by writeReportBytes, while the workbook is written to a temporary
 * file beside the target and renamed over it.
 */
#include "reports/reportexport.h"

#include "base/numbers.h"
#include "base/textfile.h"
#include "reports/reportlayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>
#include <xlsxwriter.h>

namespace velmora {

namespace {

// Text columns of a bar line: the label ends where the bar begins, the bar takes the room up to
// the percentage text, as the bar header line's columns lie.
constexpr int kTextLabelWidth = 19;
constexpr int kTextBarWidth = 51;
// With the blank after the label, the recommendation starts at column 19 + 1 + 51 + 12 = 83.
constexpr int kTextPercentWidth = 12;

// Fixed-pitch character width, in screen pixels, of the report's 9 point font.
constexpr double kCharPixels = 7.2;

QString headerText(const ReportDocument& doc, const QString& key)
{
    // Key, heading and date are joined by three blanks. An empty heading or date is left out
    // together with its blanks.
    QString line = key;
    if (!doc.heading.isEmpty())
        line += QStringLiteral("   ") + doc.heading;
    if (!doc.dateText.isEmpty())
        line += QStringLiteral("   ") + doc.dateText;
    return line;
}

// --- HTML ---

QString esc(const QString& text)
{
    return text.toHtmlEscaped();
}

QString number(double v)
{
    // SVG coordinates are written with one decimal, e.g. 60.0.
    return QString::number(v, 'f', 1);
}

QString svgBar(const QString& line)
{
    const BarDrawing d = barDrawing(line);
    QString s =
        QStringLiteral("<svg class=\"bar\" width=\"%1\" height=\"16\" viewBox=\"0 0 %1 16\" "
                       "role=\"img\">")
            .arg(BarDrawing::kWidth);
    // Each mark is a vertical guide line across the bar; the second mark is drawn darker.
    for (int mark : BarDrawing::kMarks)
        s += QStringLiteral("<line x1=\"%1\" y1=\"0\" x2=\"%1\" y2=\"16\" stroke=\"%2\" "
                            "stroke-width=\"0.6\"/>")
                 .arg(mark)
                 .arg(mark == BarDrawing::kMarks[1] ? QStringLiteral("#5a5a5a")
                                                    : QStringLiteral("#969696"));
    // A zero or negative length draws no rectangle, only the marks and texts.
    if (d.barLength > 0)
        s += QStringLiteral("<rect x=\"%1\" y=\"3\" width=\"%2\" height=\"10\" fill=\"#0046c8\"/>")
                 .arg(BarDrawing::kBarLeft)
                 .arg(d.barLength);
    const auto text = [](int x, const QString& t) {
        // xml:space="preserve" keeps the blanks inside the padded texts.
        return QStringLiteral("<text x=\"%1\" y=\"12\" xml:space=\"preserve\">%2</text>")
            .arg(x)
            .arg(esc(t));
    };
    s += text(BarDrawing::kLabelLeft, d.label) + text(BarDrawing::kPercentTextLeft, d.percentText) +
         text(BarDrawing::kRecommendedLeft, d.recommended);
    return s + QStringLiteral("</svg>\n");
}

QString svgPie(const PieData& pie)
{
    QString s = QStringLiteral("<figure class=\"pie\"><figcaption>%1</figcaption>"
                               "<svg width=\"300\" height=\"120\" viewBox=\"0 0 300 120\">")
                    .arg(esc(pie.title));
    // Negative values count as zero. With a zero total, only the caption and an empty drawing are
    // written, with no legend.
    double total = 0.0;
    for (const PieSlice& slice : pie.slices)
        total += std::max(0.0, slice.value);
    if (total > 0.0) {
        const double cx = 60, cy = 60, r = 55;
        // Slices start at the top and run clockwise, since y grows downward in SVG. Example:
        // values 50, 30 and 20 sweep 180°, 108° and 72°, and the first goes from (60,5) to
        // (60,115).
        double angle = -M_PI / 2;
        double legendY = 18;
        for (const PieSlice& slice : pie.slices) {
            const double sweep = 2 * M_PI * std::max(0.0, slice.value) / total;
            const QString color = QStringLiteral("rgb(%1,%2,%3)")
                                      .arg(slice.color.red)
                                      .arg(slice.color.green)
                                      .arg(slice.color.blue);
            // A slice that fills the whole pie is drawn as a circle, because an arc whose end
            // meets its start would draw nothing.
            if (sweep >= 2 * M_PI - 1e-9) {
                s +=
                    QStringLiteral("<circle cx=\"60\" cy=\"60\" r=\"55\" fill=\"%1\"/>").arg(color);
            } else if (sweep > 0) {
                const double x1 = cx + r * std::cos(angle), y1 = cy + r * std::sin(angle);
                const double x2 = cx + r * std::cos(angle + sweep),
                             y2 = cy + r * std::sin(angle + sweep);
                // The large-arc flag is 1 only above half a turn; 180° takes 0 and still draws a
                // half circle.
                s += QStringLiteral("<path d=\"M60 60 L%1 %2 A55 55 0 %3 1 %4 %5 Z\" fill=\"%6\" "
                                    "stroke=\"#fff\" stroke-width=\"1\"/>")
                         .arg(number(x1), number(y1),
                              sweep > M_PI ? QStringLiteral("1") : QStringLiteral("0"), number(x2),
                              number(y2), color);
            }
            angle += sweep;
            // Every slice, including zero ones, gets a legend row 18 pixels below the previous
            // one. The swatch top sits 9 pixels above the text baseline.
            s += QStringLiteral("<rect x=\"135\" y=\"%1\" width=\"10\" height=\"10\" fill=\"%2\"/>"
                                "<text x=\"152\" y=\"%3\">%4</text>")
                     .arg(number(legendY - 9), color, number(legendY), esc(slice.mark));
            legendY += 18;
        }
    }
    return s + QStringLiteral("</svg></figure>");
}

// --- RTF ---

QString rtfEscape(const QString& text)
{
    QString out;
    for (QChar c : text) {
        const ushort u = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
            out += QLatin1Char('\\') + c;
        else if (u < 128)
            out += c;
        else
            out += QStringLiteral("\\u%1?").arg(qint16(u));
    }
    return out;
}

// --- Excel ---

// The value columns of a line: each 7-character column after the 50-character text field must
// read as a number or be "-"; otherwise the line is no value line.
bool splitValueLine(const QString& line, QString* text, QList<std::optional<double>>* values)
{
    // The line must be longer than the text field and end on a whole value column. Example: with a
    // 50-character field and 7-character columns, 64 characters give two columns and 60 are
    // rejected.
    if (line.size() <= kReportTextWidth || (line.size() - kReportTextWidth) % kReportValueWidth)
        return false;
    // values is reset here, and text is set only on success. A column that is neither a number nor
    // "-" makes the line plain text.
    values->clear();
    for (qsizetype at = kReportTextWidth; at < line.size(); at += kReportValueWidth) {
        const QString column = line.mid(at, kReportValueWidth).trimmed();
        if (column == QLatin1String("-")) {
            values->append(std::nullopt);
            continue;
        }
        bool ok = false;
        const double v = column.toDouble(&ok);
        if (!ok)
            return false;
        values->append(v);
    }
    *text = line.left(kReportTextWidth).trimmed();
    return true;
}

QString temporaryNameBeside(const QString& path)
{
    // The file is made in the target's folder, so the later rename stays within one file system.
    // The XXXXXX part is replaced with unique characters.
    QTemporaryFile probe(QFileInfo(path).absolutePath() + QStringLiteral("/.velmora-XXXXXX.xlsx"));
    // The empty file stays after the probe ends, and libxlsxwriter writes over it by name. An
    // empty return means the folder could not take a new file.
    probe.setAutoRemove(false);
    if (!probe.open())
        return {};
    const QString name = probe.fileName();
    probe.close();
    return name;
}

} // namespace

bool reportFormatFromPath(const QString& path, ReportFormat* format)
{
    // The suffix is compared in lower case, so "Report.PDF" is PDF. An unknown suffix returns
    // false and leaves *format unchanged.
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("pdf"))
        *format = ReportFormat::Pdf;
    else if (ext == QLatin1String("rtf"))
        *format = ReportFormat::Rtf;
    else if (ext == QLatin1String("xlsx"))
        *format = ReportFormat::Excel;
    else if (ext == QLatin1String("html") || ext == QLatin1String("htm"))
        *format = ReportFormat::Html;
    else if (ext == QLatin1String("txt"))
        *format = ReportFormat::Text;
    else
        return false;
    return true;
}

QString reportFormatExtension(ReportFormat format)
{
    // Text, and any value not listed, falls through to "txt".
    switch (format) {
    case ReportFormat::Pdf:
        return QStringLiteral("pdf");
    case ReportFormat::Rtf:
        return QStringLiteral("rtf");
    case ReportFormat::Excel:
        return QStringLiteral("xlsx");
    case ReportFormat::Html:
        return QStringLiteral("html");
    case ReportFormat::Text:
        break;
    }
    return QStringLiteral("txt");
}

QString reportFormatFilter(ReportFormat format)
{
    switch (format) {
    case ReportFormat::Pdf:
        return QStringLiteral("PDF (*.pdf)");
    case ReportFormat::Rtf:
        return QStringLiteral("Word (*.rtf)");
    case ReportFormat::Excel:
        return QStringLiteral("Excel (*.xlsx)");
    case ReportFormat::Html:
        return QStringLiteral("HTML (*.html *.htm)");
    case ReportFormat::Text:
        break;
    }
    return QStringLiteral("Text (*.txt)");
}

QString withReportExtension(const QString& path, ReportFormat format)
{
    ReportFormat has;
    // A path with the matching suffix is kept. Otherwise the new suffix is appended, e.g. "a.txt"
    // for PDF becomes "a.txt.pdf".
    if (reportFormatFromPath(path, &has) && has == format)
        return path;
    return path + QLatin1Char('.') + reportFormatExtension(format);
}

QString barLineAsText(const QString& line)
{
    const BarDrawing d = barDrawing(line);
    // At 7.2 pixels per character, 144 pixels give 20 '#'.
    const int chars = int(std::lround(d.barLength / kCharPixels));
    // The label is cut or padded to 19 characters and the bar padded to 51, so the percentages
    // line up under the bar header's columns.
    return d.label.left(kTextLabelWidth).leftJustified(kTextLabelWidth) + QLatin1Char(' ') +
           QString(chars, QLatin1Char('#')).leftJustified(kTextBarWidth) +
           d.percentText.leftJustified(kTextPercentWidth) + d.recommended;
}

QByteArray reportTextBytes(const ReportDocument& doc)
{
    QStringList out;
    for (const ReportGroup& g : reportGroups(doc)) {
        // Groups after the first are preceded by an empty line and a line holding only a form
        // feed, which starts a new page when printed.
        if (!out.isEmpty())
            out << QString() << QString(QLatin1Char('\f'));
        const QString key = doc.shownGroupKey(doc.lines[std::size_t(g.first)].del2);
        // Each group repeats the page header: shown key, heading, date, a rule of 92 '=' and an
        // empty line, then the column title if there is one.
        out << headerText(doc, key) << QString(92, QLatin1Char('=')) << QString();
        if (!doc.columnTitle.isEmpty())
            out << doc.columnTitle;
        for (int i = g.first; i < g.end; ++i) {
            const QString& line = doc.lines[std::size_t(i)].del1;
            out << (isBarLine(line) ? barLineAsText(line) : line);
        }
    }
    // The truncation note and the summary each come after an empty line, the note first.
    if (!doc.droppedNote().isEmpty())
        out << QString() << doc.droppedNote();
    if (!doc.summary.isEmpty())
        out << QString() << doc.summary;
    QByteArray bytes;
    // Each line is encoded as Windows-1252 and ended with CR LF.
    for (const QString& line : out)
        bytes += toWindows1252(line) + "\r\n";
    return bytes;
}

QByteArray reportHtmlBytes(const ReportDocument& doc)
{
    // The title falls back to "Utskrift" without a heading. CSS breaks the page before every
    // section but the first.
    QString h =
        QStringLiteral(
            "<!DOCTYPE html>\n<html lang=\"sv\">\n<head>\n<meta "
            "charset=\"utf-8\">\n<title>%1</title>\n"
            "<style>\n"
            "body{font-family:\"DejaVu "
            "Sans\",Arial,sans-serif;margin:24px;color:#000;background:#fff}\n"
            "section{max-width:720px;margin-bottom:40px;break-before:page}\n"
            "section:first-of-type{break-before:auto}\n"
            "header{display:flex;justify-content:space-between;align-items:flex-start;"
            "border-bottom:1px solid #5a5a5a;margin-bottom:10px;padding-bottom:4px}\n"
            ".key{font-family:\"DejaVu Sans Mono\",\"Courier New\",monospace;font-size:16pt;"
            "font-weight:bold}\n"
            ".heading{font-weight:bold;font-size:11pt;margin-top:4px}\n"
            ".date{font-size:9pt}\n"
            "pre,svg text{font-family:\"DejaVu Sans Mono\",\"Courier "
            "New\",monospace;font-size:12px}\n"
            "pre{margin:0;line-height:14px}\n"
            "svg.bar{display:block}\n"
            ".pies{display:flex;gap:40px;margin-top:16px}\n"
            ".pie figcaption{font-weight:bold;font-size:10pt;margin-bottom:4px}\n"
            ".pie{margin:0}\n"
            ".note{color:#a00;font-weight:bold}\n"
            ".summary{border-top:1px solid #5a5a5a;padding-top:6px;font-size:13px}\n"
            "</style>\n</head>\n<body>\n")
            .arg(esc(doc.heading.isEmpty() ? QStringLiteral("Utskrift") : doc.heading));
    for (const ReportGroup& g : reportGroups(doc)) {
        // The raw key finds the pies, since pies are stored under the keys the lines carry. The
        // shown key is for display only.
        const QString rawKey = doc.lines[std::size_t(g.first)].del2;
        h += QStringLiteral(
                 "<section>\n<header><div><div class=\"key\">%1</div><div "
                 "class=\"heading\">%2</div></div><div class=\"date\">%3</div></header>\n")
                 .arg(esc(doc.shownGroupKey(rawKey)), esc(doc.heading), esc(doc.dateText));
        if (!doc.columnTitle.isEmpty())
            h += QStringLiteral("<pre>\n<b>%1</b></pre>\n").arg(esc(doc.columnTitle));
        bool inText = false;
        for (int i = g.first; i < g.end; ++i) {
            const QString& line = doc.lines[std::size_t(i)].del1;
            // A bar line closes any open <pre> and becomes inline SVG. The next text line opens a
            // new <pre>.
            if (isBarLine(line)) {
                if (inText)
                    h += QStringLiteral("</pre>\n");
                inText = false;
                h += svgBar(line);
            } else {
                // A line end right after <pre> is dropped by every reader, so one is given
                // for it to drop: a block that starts with an empty line keeps it.
                if (!inText)
                    h += QStringLiteral("<pre>\n");
                else
                    h += QLatin1Char('\n');
                inText = true;
                h += esc(line);
            }
        }
        if (inText)
            h += QStringLiteral("</pre>\n");
        // Pies appear only when the document shows pies and this group's raw key has some.
        if (doc.piesShown)
            if (const GroupPies* pies = doc.piesOf(rawKey))
                h += QStringLiteral("<div class=\"pies\">") + svgPie(pies->actual) +
                     svgPie(pies->ideal) + QStringLiteral("</div>\n");
        h += QStringLiteral("</section>\n");
    }
    if (!doc.droppedNote().isEmpty())
        h += QStringLiteral("<p class=\"note\">%1</p>\n").arg(esc(doc.droppedNote()));
    // The summary lines are joined into one <pre>, so their spacing stays.
    if (!doc.summary.isEmpty())
        h += QStringLiteral("<pre class=\"summary\">%1</pre>\n")
                 .arg(esc(doc.summary.join(QLatin1Char('\n'))));
    h += QStringLiteral("</body>\n</html>\n");
    // The bytes are UTF-8, matching the charset in the head.
    return h.toUtf8();
}

namespace {

// The picture of a group's pies, or none when they are not shown or cannot be drawn.
PiePicture groupPiePicture(const ReportDocument& doc, const ReportGroup& group,
                           const PiePainter& pies)
{
    // Pies turned off or an empty painter give an empty picture, which callers detect by its empty
    // PNG.
    if (!doc.piesShown || !pies)
        return {};
    // The key of the group's first line is shared by every line of the group.
    const GroupPies* groupPies = doc.piesOf(doc.lines[std::size_t(group.first)].del2);
    if (!groupPies)
        return {};
    return pies(*groupPies);
}

// A PNG picture in its own paragraph, shown at its size in screen pixels (15 twips each).
QString rtfPicture(const PiePicture& picture)
{
    constexpr int kTwipsPerPixel = 15;
    // RTF carries the PNG as hex with a line end after every 128 digits. Each insert lengthens the
    // text, so the next position lies 129 further on.
    QString hex = QString::fromLatin1(picture.png.toHex());
    for (qsizetype at = 128; at < hex.size(); at += 129)
        hex.insert(at, QLatin1Char('\n'));
    // picw and pich give the PNG's pixel size. The goal sizes give the shown size at 15 twips per
    // pixel, e.g. 200 pixels give 3000 twips.
    return QStringLiteral("\\pard{\\pict\\pngblip\\picw%1\\pich%2\\picwgoal%3\\pichgoal%4\n%5}"
                          "\\par\n")
        .arg(picture.pixelWidth)
        .arg(picture.pixelHeight)
        .arg(picture.width * kTwipsPerPixel)
        .arg(picture.height * kTwipsPerPixel)
        .arg(hex);
}

} // namespace

QByteArray reportRtfBytes(const ReportDocument& doc, const PiePainter& pies)
{
    QString r =
        QStringLiteral(
            "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1"
            "{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}{\\f1\\fswiss\\fcharset0 Arial;}}"
            "{\\colortbl;\\red0\\green70\\blue200;\\red90\\green90\\blue90;\\red170\\green0\\blue0;"
            "}"
            "{\\info{\\title %1}}\n"
            "\\paperw11906\\paperh16838\\margl1021\\margr1021\\margt1021\\margb1021\n"
            "{\\footer\\pard\\qr\\f1\\fs16 Sida {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par}\n")
            .arg(rtfEscape(doc.heading));
    bool first = true;
    for (const ReportGroup& g : reportGroups(doc)) {
        if (!first)
            r += QStringLiteral("\\page\n");
        first = false;
        const QString key = doc.shownGroupKey(doc.lines[std::size_t(g.first)].del2);
        // A right tab at 11906 − 2 × 1021 = 9864 twips puts the date at the right margin. \fs32 is
        // 16 points, since RTF sizes are half points.
        r += QStringLiteral("\\pard\\tqr\\tx9864\\f0\\fs32\\b %1\\b0\\f1\\fs18\\tab %2\\par\n")
                 .arg(rtfEscape(key), rtfEscape(doc.dateText));
        if (!doc.heading.isEmpty())
            r += QStringLiteral("\\pard\\f1\\fs22\\b %1\\b0\\par\n").arg(rtfEscape(doc.heading));
        // An empty paragraph with a bottom border draws the rule. The lines that follow use
        // Courier New at 9 points.
        r += QStringLiteral("\\pard\\brdrb\\brdrs\\brdrw10\\brsp20\\par\\pard\\f0\\fs18\n");
        if (!doc.columnTitle.isEmpty())
            r += QStringLiteral("\\b %1\\b0\\line\n").arg(rtfEscape(doc.columnTitle));
        for (int i = g.first; i < g.end; ++i) {
            const QString& line = doc.lines[std::size_t(i)].del1;
            if (!isBarLine(line)) {
                r += rtfEscape(line) + QStringLiteral("\\line\n");
                continue;
            }
            const BarDrawing d = barDrawing(line);
            // The bar is a run of blanks with full shading in colour 1 (0, 70, 200), padded to 51
            // characters. The label takes 20 characters, including the blank.
            const int chars = int(std::lround(d.barLength / kCharPixels));
            r += rtfEscape(d.label.left(kTextLabelWidth).leftJustified(kTextLabelWidth + 1)) +
                 QStringLiteral("{\\chshdng10000\\chcbpat1\\cb1 ") +
                 QString(chars, QLatin1Char(' ')) + QStringLiteral("}") +
                 QString(kTextBarWidth - chars, QLatin1Char(' ')) +
                 rtfEscape(d.percentText.leftJustified(kTextPercentWidth) + d.recommended) +
                 QStringLiteral("\\line\n");
        }
        // Ends the group's line paragraph before its picture, if there is one.
        r += QStringLiteral("\\par\n");
        if (const PiePicture picture = groupPiePicture(doc, g, pies); !picture.png.isEmpty())
            r += rtfPicture(picture);
    }
    if (!doc.droppedNote().isEmpty())
        r += QStringLiteral("\\pard\\f1\\fs20\\cf3\\b %1\\b0\\cf0\\par\n")
                 .arg(rtfEscape(doc.droppedNote()));
    if (!doc.summary.isEmpty()) {
        r += QStringLiteral("\\pard\\brdrt\\brdrs\\brdrw10\\brsp20\\f0\\fs20\n");
        for (const QString& line : doc.summary)
            r += rtfEscape(line) + QStringLiteral("\\line\n");
        r += QStringLiteral("\\par\n");
    }
    r += QStringLiteral("}\n");
    // Latin-1 is enough here, since the template is ASCII and rtfEscape emits only ASCII.
    return r.toLatin1();
}

bool writeReportBytes(const QByteArray& bytes, const QString& path, QString* errorMessage)
{
    // QSaveFile replaces the target only on commit. A failed open or a short write cancels,
    // leaving any earlier file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        if (errorMessage)
            *errorMessage = file.errorString();
        file.cancelWriting();
        return false;
    }
    // The target is replaced at commit. On failure the message is the file's error text.
    if (!commitWhole(file)) {
        if (errorMessage)
            *errorMessage = file.errorString();
        return false;
    }
    return true;
}

bool writeReportXlsx(const ReportDocument& doc, const QString& path, QString* errorMessage,
                     const PiePainter& pies)
{
    const auto fail = [&](const QString& why) {
        if (errorMessage)
            *errorMessage = why;
        return false;
    };
    const QString temporary = temporaryNameBeside(path);
    if (temporary.isEmpty())
        return fail(QStringLiteral("Mappen %1 går inte att skriva i.")
                        .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
    // libxlsxwriter takes the name in the platform's file-name encoding.
    const QByteArray temporaryName = QFile::encodeName(temporary);
    lxw_workbook* book = workbook_new(temporaryName.constData());
    if (!book) {
        QFile::remove(temporary);
        return fail(QStringLiteral("Excel-filen kunde inte skapas."));
    }
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Rapport");
    lxw_format* keyFormat = workbook_add_format(book);
    format_set_bold(keyFormat);
    lxw_format* textFormat = workbook_add_format(book);
    format_set_font_name(textFormat, "Courier New");
    lxw_doc_properties properties{};
    // title holds the UTF-8 bytes that properties.title points to, and it stays alive until the
    // function ends.
    QByteArray title = doc.heading.toUtf8();
    properties.title = title.data();
    workbook_set_properties(book, &properties);
    // Column A holds the group keys in bold, column B the texts, and columns C to K the numbers.
    worksheet_set_column(sheet, 0, 0, 22, keyFormat);
    worksheet_set_column(sheet, 1, 1, 44, nullptr);
    worksheet_set_column(sheet, 2, 10, 11, nullptr);

    lxw_row_t row = 0;
    const auto writeText = [&](lxw_row_t r, lxw_col_t c, const QString& text, lxw_format* f) {
        const QByteArray utf8 = text.toUtf8();
        worksheet_write_string(sheet, r, c, utf8.constData(), f);
    };
    // When heading or date is set, the first row holds both.
    if (!doc.heading.isEmpty() || !doc.dateText.isEmpty()) {
        writeText(row, 0, doc.heading, keyFormat);
        writeText(row, 1, doc.dateText, nullptr);
        ++row;
    }
    if (!doc.columnTitle.isEmpty()) {
        writeText(row, 1, doc.columnTitle, keyFormat);
        ++row;
    }
    // firstBar is the row where the data bar range starts.
    lxw_row_t firstBar = 0;
    bool anyBar = false;
    // The pictures must live until the workbook is closed.
    std::vector<QByteArray> pictures;
    const auto addPies = [&](const ReportGroup& group) {
        const PiePicture picture = groupPiePicture(doc, group, pies);
        if (picture.png.isEmpty())
            return;
        pictures.push_back(picture.png);
        // One empty row is left above the picture. Example: a 150-pixel picture then skips (150 +
        // 19) / 20 + 1 = 9 rows, so the next line lands 11 rows below the group's last line.
        ++row;
        lxw_image_options options{};
        // The scale fits the PNG's pixel size to its shown size. max(1, …) avoids dividing by
        // zero.
        options.x_scale = double(picture.width) / std::max(1, picture.pixelWidth);
        options.y_scale = double(picture.height) / std::max(1, picture.pixelHeight);
        worksheet_insert_image_buffer_opt(
            sheet, row, 1, reinterpret_cast<const unsigned char*>(pictures.back().constData()),
            std::size_t(pictures.back().size()), &options);
        // Rows are 20 pixels high; the rows the picture covers stay empty.
        row += lxw_row_t((picture.height + 19) / 20) + 1;
    };
    const std::vector<ReportGroup> groups = reportGroups(doc);
    std::size_t nextGroup = 0;
    for (std::size_t i = 0; i < doc.lines.size(); ++i) {
        const ReportLine& line = doc.lines[i];
        // Every row carries its shown group key in column A, including rows for empty lines.
        writeText(row, 0, doc.shownGroupKey(line.del2), nullptr);
        QString text;
        QList<std::optional<double>> values;
        if (isBarLine(line.del1)) {
            const BarDrawing d = barDrawing(line.del1);
            writeText(row, 1, d.label.trimmed(), nullptr);
            // The percentage goes in as a number for the data bar. The label and the
            // recommendation go in as trimmed text.
            worksheet_write_number(sheet, row, 2, d.percent, nullptr);
            writeText(row, 3, d.recommended.trimmed(), nullptr);
            if (!anyBar)
                firstBar = row;
            anyBar = true;
        } else if (splitValueLine(line.del1, &text, &values)) {
            writeText(row, 1, text, nullptr);
            for (qsizetype c = 0; c < values.size(); ++c) {
                if (values[c])
                    worksheet_write_number(sheet, row, lxw_col_t(2 + c), *values[c], nullptr);
                else
                    writeText(row, lxw_col_t(2 + c), QStringLiteral("-"), nullptr);
            }
        } else if (!line.del1.isEmpty()) {
            writeText(row, 1, line.del1, textFormat);
        }
        // Groups cover the lines in order without gaps, so the current group ends at this line
        // exactly when its end equals i + 1.
        ++row;
        // The groups follow each other line by line; the pies close theirs.
        if (nextGroup < groups.size() && groups[nextGroup].end == int(i) + 1)
            addPies(groups[nextGroup++]);
    }
    if (anyBar) {
        // The percentages of the bar lines show as bars in the cells.
        lxw_conditional_format bars{};
        bars.type = LXW_CONDITIONAL_DATA_BAR;
        bars.bar_color = 0x0046C8;
        bars.min_rule_type = LXW_CONDITIONAL_RULE_TYPE_NUMBER;
        bars.min_value = 0;
        bars.max_rule_type = LXW_CONDITIONAL_RULE_TYPE_NUMBER;
        // A fixed scale of 0 to 185 makes equal percentages equally long in every row. The range
        // covers column C from the first bar row to the last line row.
        bars.max_value = 185;
        worksheet_conditional_format_range(sheet, firstBar, 2, row - 1, 2, &bars);
    }
    // The note and the summary each go in column B after one skipped row.
    if (!doc.droppedNote().isEmpty())
        writeText(++row, 1, doc.droppedNote(), keyFormat);
    if (!doc.summary.isEmpty()) {
        ++row;
        for (const QString& line : doc.summary)
            writeText(++row, 1, line, textFormat);
    }
    // workbook_close writes the file. On failure the temporary file is removed and libxlsxwriter's
    // error text is returned.
    const lxw_error status = workbook_close(book);
    if (status != LXW_NO_ERROR) {
        QFile::remove(temporary);
        return fail(QString::fromUtf8(lxw_strerror(status)));
    }
    // The new file gets the earlier file's permissions, or the usual ones of a new file (the
    // temporary file was made private).
    QFile::setPermissions(temporary, QFileInfo::exists(path)
                                         ? QFile::permissions(path)
                                         : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // rename() replaces the earlier file in one step.
    if (std::rename(temporaryName.constData(), QFile::encodeName(path).constData()) != 0) {
        // If the rename fails, the temporary file is removed and the earlier file stays in place.
        QFile::remove(temporary);
        return fail(
            QStringLiteral("Filen %1 kunde inte ersättas.").arg(QDir::toNativeSeparators(path)));
    }
    return true;
}

bool writeReportTextFormat(const ReportDocument& doc, const QString& path, ReportFormat format,
                           QString* errorMessage, const PiePainter& pies)
{
    switch (format) {
    case ReportFormat::Excel:
        return writeReportXlsx(doc, path, errorMessage, pies);
    case ReportFormat::Html:
        return writeReportBytes(reportHtmlBytes(doc), path, errorMessage);
    case ReportFormat::Rtf:
        return writeReportBytes(reportRtfBytes(doc, pies), path, errorMessage);
    case ReportFormat::Text:
        return writeReportBytes(reportTextBytes(doc), path, errorMessage);
    case ReportFormat::Pdf:
        break;
    }
    // PDF falls through to here: nothing is written, and false is returned with this message.
    if (errorMessage)
        *errorMessage = QStringLiteral("PDF skrivs av utskriftsdelen.");
    return false;
}

} // namespace velmora
