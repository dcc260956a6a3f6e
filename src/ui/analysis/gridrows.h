#pragma once

#include "calc/figuregrids.h"

class StringGrid;

// Shows rows of cell texts in a read-only string grid from its row `firstRow` on: the texts of
// each row from column 0, numbers right-aligned; the rows below them are emptied and hidden.
void showGridRows(StringGrid* grid, const velmora::GridRows& rows, int firstRow);

// Makes a string grid a read-only display of `rowCount` rows below its header.
void makeDisplayGrid(StringGrid* grid);
