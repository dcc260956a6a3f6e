#pragma once

#include <QString>
#include <QStringList>

namespace velmora::import {

// What an update of the national table from a new agency export changed.
struct AgencyUpdate
{
    QString edition;         // the edition now in lunova100
    QString previousEdition; // the edition it replaced, empty for a first import
    int foods = 0;           // the agency's foods now in lunova100
    bool archived = false;   // whether the previous edition went to lunova2005
    QStringList added;       // "code name" of each new food
    QStringList removed;     // "code name" of each food that is gone
    QStringList changed;     // "code name: field old -> new; ..." of each changed food
    QStringList perField;    // "field: n foods", one line per field that changed somewhere

    // The report printed for the user, one line each.
    QStringList reportLines() const;
};

// Whether a national code is one of the food agency's ("<digit>_<food number>").
bool isAgencyCode(const QString& code);

// Replaces the agency's foods in `<dir>/lunova100.db` by those of `agencyCsv`; the other
// national foods (Norwegian, Danish) stay. Household units come from `unitsCsv` when it is not
// empty, else from the previous row of the same food number, else from the food group. When
// the edition differs from the previous one, the previous table becomes the archive
// lunova2005, which keeps the older archived foods whose codes the previous table no longer
// had. Throws ImportError naming the file and line of the first fault; no table changes then.
AgencyUpdate updateAgencyTable(const QString& agencyCsv, const QString& unitsCsv,
                               const QString& dir);

} // namespace velmora::import
