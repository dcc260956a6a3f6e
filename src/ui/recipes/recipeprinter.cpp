/*
 * Creates a non-modal print preview dialog for a report document; the dialog deletes itself when
 * closed. It redraws the document with a fresh ReportRenderer each time the preview asks for
 * pages. The lambda captures the document by value, so the caller's document need not outlive the
 * dialog.
 */
#include "recipes/recipeprinter.h"

#include "reportrenderer.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

QPrintPreviewDialog* previewReportDocument(QWidget* parent, const velmora::ReportDocument& document,
                                           const QString& objectName)
{
    auto* dialog = new QPrintPreviewDialog(parent);
    dialog->setObjectName(objectName);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(document.heading);
    dialog->printer()->setDocName(document.heading);
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [document](QPrinter* printer) {
                         velmora::ReportRenderer renderer(document);
                         renderer.render(*printer);
                     });
    dialog->open();
    return dialog;
}
