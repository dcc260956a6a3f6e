#pragma once

#include <QString>
#include <vector>

namespace velmora {

// One line of a report: the text (`del1`) and the key of the group it belongs to (`del2`).
// A new group, and a new page, begins wherever the key changes.
struct ReportLine
{
    QString del1;
    QString del2;

    bool operator==(const ReportLine&) const = default;
};

// The lines of one report in the order they are printed. The store holds at most kCapacity
// lines: a report that needs more is cut there, and the store counts what it had to leave out
// so that whoever prints it can say so. Nothing is ever written beyond the capacity.
class ReportLineStore
{
public:
    static constexpr int kCapacity = 12000;
    // Characters kept of each text; longer ones are cut.
    static constexpr int kTextCapacity = 140;

    // Moves the write position back to the first line, emptying every line after it, and
    // forgets the count of lines left out. Lines are only ever appended at the write position,
    // so nothing stale can lie beyond it.
    void rewind();
    // Writes a line at the write position and moves on; false, with nothing written and the
    // line counted as left out, when the store is full.
    bool write(const QString& del1, const QString& del2);

    // The number of lines written (the write position).
    int count() const { return int(mLines.size()); }
    // Line i, 0-based; i must be below count().
    const ReportLine& line(int i) const { return mLines[std::size_t(i)]; }
    // Every line written, in order.
    const std::vector<ReportLine>& lines() const { return mLines; }
    // How many lines did not fit.
    int droppedCount() const { return mDropped; }

private:
    std::vector<ReportLine> mLines;
    int mDropped = 0;
};

} // namespace velmora
