#pragma once

#include "calc/chartdata.h"
#include "reports/reportlinestore.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace velmora {

// The two pies printed at the end of a group: the energy shares of the group's block and the
// ideal shares.
struct GroupPies
{
    QString groupKey;
    PieData actual;
    PieData ideal;
};

// Everything a printed report consists of, whatever it is printed on: the page header's
// heading and date, the lines with their group keys (a new group starts a new page), the pies
// of the group footers, the summary band at the end and the note that the report was cut.
// Renderers and exporters read only this.
struct ReportDocument
{
    // The print heading of every page header.
    QString heading;
    // The date every page header shows.
    QString dateText;
    // A title line printed under the page header of every page (empty: none).
    QString columnTitle;
    // The lines in order.
    std::vector<ReportLine> lines;
    // Whether group footers with pies are printed.
    bool piesShown = false;
    // The pies of the groups that have some, by group key.
    std::vector<GroupPies> pies;
    // The summary band printed after the last group (empty: none).
    QStringList summary;
    // Lines that did not fit in the line store.
    int droppedLines = 0;

    // The pies of a group; nullptr when it has none.
    const GroupPies* piesOf(const QString& groupKey) const;
    // The key a group header shows: its own, or the first group's when it is empty.
    QString shownGroupKey(const QString& groupKey) const;
    // The text printed after the last line when lines did not fit; empty when all did.
    QString droppedNote() const;
};

// One group of lines: the index of its first line and the index after its last.
struct ReportGroup
{
    int first = 0;
    int end = 0;
};

// The groups of a document in order: a new one begins wherever the group key changes.
std::vector<ReportGroup> reportGroups(const ReportDocument& document);

} // namespace velmora
