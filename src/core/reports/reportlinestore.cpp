/*
 * Keeps a report's lines in order up to kCapacity, cutting each text to kTextCapacity and counting
 * the lines refused once the store is full.
 */
#include "reports/reportlinestore.h"

namespace velmora {

void ReportLineStore::rewind()
{
    mLines.clear();
    mDropped = 0;
}

bool ReportLineStore::write(const QString& del1, const QString& del2)
{
    if (count() >= kCapacity) {
        ++mDropped;
        return false;
    }
    mLines.push_back({del1.left(kTextCapacity), del2.left(kTextCapacity)});
    return true;
}

} // namespace velmora
