#pragma once

#include "csvfile.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <vector>

namespace velmora::import {

// Where a food lands in the national table after its grouping is known: the raw-material group
// digit that leads its code, the group name kept in `Grupp1`, and the unit it gets when the
// household-unit table has no entry for it.
struct FoodGroup
{
    const char* agencyGrouping;
    char digit;
    const char* groupName;
    const char* defaultUnit;
    double defaultGrams;
};

// One food of the agency table, already in register layout.
struct AgencyFood
{
    int foodNumber = 0;
    QString code;
    QString name;
    const FoodGroup* group = nullptr;
    std::vector<QVariant> fields; // 96 values, field number - 1; a null QVariant is an empty field
};

// The agency table read into register rows (units still unset).
struct AgencyTable
{
    QString version; // the data version from the title line, for example "2022-05-24"
    std::vector<AgencyFood> foods;
    QHash<int, int> indexByNumber; // food number -> index in foods
};

// The column headings the agency table must have, in file order.
QStringList agencyHeadings();

// Reads the agency's food composition table; throws ImportError on a title, heading or cell
// that is not what the mapping expects.
AgencyTable readAgencyTable(const CsvFile& file);

} // namespace velmora::import
