#pragma once

#include "reports/reportdocument.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace velmora {

// The file types a report is written to.
enum class ReportFormat { Pdf = 0, Rtf = 1, Excel = 2, Html = 3, Text = 4 };

// The format a file name's extension asks for (.pdf .rtf .xlsx .html/.htm .txt); false for
// any other.
bool reportFormatFromPath(const QString& path, ReportFormat* format);

// The extension (without the dot) and the file dialog filter of a format.
QString reportFormatExtension(ReportFormat format);
QString reportFormatFilter(ReportFormat format);

// The path with the format's extension added when it has another one (or none).
QString withReportExtension(const QString& path, ReportFormat format);

// Title of the dialog in which a report file is named.
inline QString saveReportTitle()
{
    return QStringLiteral("Spara utskriften");
}
// The message after a report file could not be written.
inline QString cannotSaveReportText(const QString& path, const QString& why)
{
    return QStringLiteral("Kan ej spara %1\n%2").arg(path, why);
}
// The message after a report file was written.
inline QString reportSavedText(const QString& path)
{
    return QStringLiteral("Utskriften är sparad i %1").arg(path);
}

// A bar line as fixed-width text: the label, a bar of "#" (one per 5 %, at most 37), the
// percentage text and the recommended amount.
QString barLineAsText(const QString& line);

// The report as plain text: for each group a header (group key, heading, date), its lines with
// bar lines as text bars, the summary; Windows-1252 with CR LF.
QByteArray reportTextBytes(const ReportDocument& document);

// The report as one self-contained HTML page (UTF-8): one section per group, each starting on
// a new printed page, the lines in a fixed-pitch font, the bars and pies as inline SVG.
QByteArray reportHtmlBytes(const ReportDocument& document);

// A picture of a group's two energy pies for the formats that hold pictures but are not drawn
// on: PNG bytes (96 dots an inch), their size in dots, and the size they are shown at in screen
// pixels (smaller, for a sharp print).
struct PiePicture
{
    QByteArray png;
    int pixelWidth = 0;
    int pixelHeight = 0;
    int width = 0;
    int height = 0;
};
// Draws the two pies of a group as a picture.
using PiePainter = std::function<PiePicture(const GroupPies&)>;

// The report as an RTF document: a page per group, the lines in Courier New, the bars as
// shaded runs of blanks, the pies (when shown and `pies` is given) as a picture at the group's
// end.
QByteArray reportRtfBytes(const ReportDocument& document, const PiePainter& pies = {});

// Writes bytes through a temporary file that replaces `path` only when complete. False, with
// the reason, on failure.
bool writeReportBytes(const QByteArray& bytes, const QString& path, QString* errorMessage);

// Writes the report as an Excel workbook: one sheet, one row per line with the group key in
// column A, the text in column B and the value columns as numbers from column C; a bar line
// gives its label, its percentage as a number (drawn as a data bar) and the recommended
// amount; the pies (when shown and `pies` is given) follow their group as a picture. Written
// through a temporary file like the others.
bool writeReportXlsx(const ReportDocument& document, const QString& path, QString* errorMessage,
                     const PiePainter& pies = {});

// Writes the report in any format but PDF (which needs the renderer); false with the reason.
// `pies` draws the pies for RTF and Excel.
bool writeReportTextFormat(const ReportDocument& document, const QString& path, ReportFormat format,
                           QString* errorMessage, const PiePainter& pies = {});

} // namespace velmora
