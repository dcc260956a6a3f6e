#pragma once

#include "recipes/recipeprintout.h"

class QPagedPaintDevice;
class QWidget;

// Paints the recipe printout on pages: the heading, the column title line with the portions,
// then the lines with the amount and the weight right-aligned in their columns.
void paintRecipePrintout(QPagedPaintDevice& device, const velmora::RecipePrintout& printout);

// Writes the printout as a PDF file; false when the file cannot be written.
bool writeRecipePdf(const QString& path, const velmora::RecipePrintout& printout);

// Opens the print preview of the printout (not modal), from which it can be printed.
void previewRecipePrintout(QWidget* parent, const velmora::RecipePrintout& printout);
