#pragma once

#include "agencytable.h"
#include "csvfile.h"

namespace velmora::import {

// Gives every food of the table its standard unit (`Enhet`, `Portionsstorlek`) and household
// units 1..4 (`enhet1`/`port1` .. `enhet4`/`port4`): from the household-unit file where it lists
// the food, otherwise the default unit of the food's group as household unit 1 as well. Throws
// ImportError on a heading, food number, name or weight the file gets wrong.
void applyHouseholdUnits(const CsvFile& file, AgencyTable& table);

// The column headings of the household-unit file.
QStringList householdUnitHeadings();

} // namespace velmora::import
