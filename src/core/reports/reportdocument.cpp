/*
 * Answers the renderers' questions about a ReportDocument: the pies of a key, the key a header
 * shows, the truncation note, and the groups of lines.
 */
#include "reports/reportdocument.h"

namespace velmora {

const GroupPies* ReportDocument::piesOf(const QString& groupKey) const
{
    // Linear search, in which the first match wins.
    for (const GroupPies& p : pies)
        if (p.groupKey == groupKey)
            return &p;
    return nullptr;
}

QString ReportDocument::shownGroupKey(const QString& groupKey) const
{
    // An empty key shows the first non-empty key among the lines, or stays empty when there is
    // none.
    if (!groupKey.isEmpty() || lines.empty())
        return groupKey;
    for (const ReportLine& line : lines)
        if (!line.del2.isEmpty())
            return line.del2;
    return groupKey;
}

QString ReportDocument::droppedNote() const
{
    if (droppedLines <= 0)
        return {};
    return QStringLiteral("Utskriften är avkortad: %1 rader fick inte plats (högst %2 rader).")
        .arg(droppedLines)
        .arg(ReportLineStore::kCapacity);
}

std::vector<ReportGroup> reportGroups(const ReportDocument& document)
{
    std::vector<ReportGroup> groups;
    const int n = int(document.lines.size());
    for (int i = 0; i < n; ++i) {
        // Only consecutive lines share a group: keys A, A, B, A give {0,2}, {2,3} and {3,4}. An
        // empty document gives no groups.
        if (i == 0 ||
            document.lines[std::size_t(i)].del2 != document.lines[std::size_t(i) - 1].del2)
            groups.push_back({i, i});
        groups.back().end = i + 1;
    }
    return groups;
}

} // namespace velmora
