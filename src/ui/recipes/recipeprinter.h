#pragma once

#include "reports/reportdocument.h"

class QPrintPreviewDialog;
class QWidget;

// Opens the print preview of a report document drawn by the report renderer (not modal), from
// which it can be printed; the dialog keeps its own copy of the document.
QPrintPreviewDialog* previewReportDocument(QWidget* parent, const velmora::ReportDocument& document,
                                           const QString& objectName);
