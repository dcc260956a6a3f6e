#pragma once

#include "base/prompter.h"
#include "reports/reportdocument.h"
#include "reports/reportexport.h"

#include <QString>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace velmora {

// Draws a report document on a paged device (printer, PDF file, preview) in A4 portrait:
// every group begins on a new page under a header with the group key, the print heading and
// the date; lines are printed in a fixed-pitch font, bar lines as horizontal bars of percent of
// the norm; each group may end with its two pies; the summary band follows the last group; every
// page carries its number. Lengths are laid out in screen pixels (96 a inch) and scaled to the
// device.
class ReportRenderer
{
public:
    explicit ReportRenderer(const ReportDocument& document);

    // Draws every page on the device, setting its page size to A4; false when the device
    // cannot be painted on.
    bool render(QPagedPaintDevice& device);
    // The number of pages the document takes.
    int pageCount() const { return int(mPages.size()); }

    // Width and height of an A4 page in screen pixels, and the margin around the printed area.
    static constexpr double kPageWidth = 793.7;
    static constexpr double kPageHeight = 1122.5;
    static constexpr double kMargin = 45.0;

private:
    // One thing drawn on a page, at a height in screen pixels from the top of the body.
    struct Item
    {
        enum class Kind { Line, Bar, Pies, Summary, Note } kind = Kind::Line;
        double top = 0.0;
        int index = 0; // line, pie group or summary line
    };
    struct Page
    {
        QString groupKey;
        std::vector<Item> items;
    };

    void layOut();
    bool needsRoomBefore(int lineIndex) const;
    void drawPage(QPainter& painter, const Page& page, int number) const;
    void drawHeader(QPainter& painter, const QString& groupKey) const;
    void drawBar(QPainter& painter, const QString& line, double top) const;
    void drawFooter(QPainter& painter, int number) const;

    const ReportDocument& mDocument;
    std::vector<Page> mPages;
    // Horizontal scale of the body when its widest line is wider than the printed area.
    double mBodyScale = 1.0;
};

// Writes the report as a PDF file through a temporary file that replaces `path` only when it is
// complete, so a failed save leaves an earlier file intact. False, with the reason, on failure.
bool writeReportPdf(const ReportDocument& document, const QString& path,
                    QString* errorMessage = nullptr);

// A group's two pies drawn as on the printed page, as a picture for the RTF and Excel files.
PiePicture piesPicture(const GroupPies& pies);

// Writes the report in the given format (PDF through the renderer, the others through their
// exporters, with the pies drawn by piesPicture), always through a temporary file. False, with
// the reason, on failure.
bool writeReportFile(const ReportDocument& document, const QString& path, ReportFormat format,
                     QString* errorMessage = nullptr);

// Asks where to save the report, proposing `baseName` with the format's extension in
// `directory`, and writes it there; a failed write is shown with its reason. Returns the path
// written, or an empty text when the user cancelled or the file could not be written.
QString saveReportAs(const ReportDocument& document, ReportFormat format, const QString& directory,
                     const QString& baseName, Prompter& prompter);

} // namespace velmora
