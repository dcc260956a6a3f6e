/*
 * Collects the print choices and produces the calculation report either as a file or as a print
 * preview. options() reads every control into ReportOptions at the moment of the click.
 * ButtonSkrivClick builds one ReportDocument from the session's report sources and those options,
 * then passes it to writeFile or showPreview depending on the to-file box. The file type group and
 * the pie box are enabled only while writing to a file. The preview keeps its own copy of the
 * document in mPreviewDocument because it repaints on request, and a new preview closes the one
 * before it.
 */
#include "reports/tformutskriftsval2.h"

#include "app/radiogroup.h"
#include "app/session.h"
#include "base/prompter.h"
#include "reportrenderer.h"
#include "reports/reportexport.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace velmora;

TFormUtskriftsval2::TFormUtskriftsval2(Session& session, Prompter& prompter, QWidget* parent)
    : TextWindow(QStringLiteral("FormUtskriftsval2"), parent), mSession(session),
      mPrompter(prompter), mLabel1(new QLabel(this)), mEditRubrik(new QLineEdit(this)),
      mRadioGroup1(new RadioGroup(this)), mRadioGroup2(new RadioGroup(this)),
      mCheckBoxKomprimerad(new QCheckBox(this)), mCheckBoxDiagram(new QCheckBox(this)),
      mCheckBoxFettsammansattning(new QCheckBox(this)), mCheckBoxPersonInfo(new QCheckBox(this)),
      mCheckBox1(new QCheckBox(this)), mRadioGroup3(new RadioGroup(this)),
      mCheckBoxCirkeldiagram(new QCheckBox(this)), mButtonSkriv(new QPushButton(this))
{
    mLabel1->setObjectName(QStringLiteral("Label1"));
    mEditRubrik->setObjectName(QStringLiteral("EditRubrik"));
    mRadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    mRadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    mCheckBoxKomprimerad->setObjectName(QStringLiteral("CheckBoxKomprimerad"));
    mCheckBoxDiagram->setObjectName(QStringLiteral("CheckBoxDiagram"));
    mCheckBoxFettsammansattning->setObjectName(QStringLiteral("CheckBoxFettsammansattning"));
    mCheckBoxPersonInfo->setObjectName(QStringLiteral("CheckBoxPersonInfo"));
    mCheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    mRadioGroup3->setObjectName(QStringLiteral("RadioGroup3"));
    mCheckBoxCirkeldiagram->setObjectName(QStringLiteral("CheckBoxCirkeldiagram"));
    mButtonSkriv->setObjectName(QStringLiteral("ButtonSkriv"));
    // The label's shortcut moves focus to the heading field.
    mLabel1->setBuddy(mEditRubrik);
    applyDesignTexts();

    mRadioGroup1->setItemIndex(0);
    mRadioGroup2->setItemIndex(0);
    mRadioGroup3->setItemIndex(0);
    // The file types and pies stay disabled until 'Skriv till fil' is checked.
    mRadioGroup3->setEnabled(false);
    mCheckBoxDiagram->setChecked(true);
    mCheckBoxFettsammansattning->setChecked(true);
    mCheckBoxCirkeldiagram->setEnabled(false);
    mButtonSkriv->setDefault(true);

    auto* heading = new QHBoxLayout;
    heading->addWidget(mLabel1);
    heading->addWidget(mEditRubrik, 1);
    auto* boxes = new QVBoxLayout;
    for (QCheckBox* box :
         {mCheckBoxKomprimerad, mCheckBoxDiagram, mCheckBoxFettsammansattning, mCheckBoxPersonInfo})
        boxes->addWidget(box);
    boxes->addStretch(1);
    auto* file = new QVBoxLayout;
    file->addWidget(mCheckBox1);
    file->addWidget(mRadioGroup3);
    file->addWidget(mCheckBoxCirkeldiagram);
    file->addStretch(1);
    auto* grid = new QGridLayout;
    grid->addWidget(mRadioGroup1, 0, 0);
    grid->addWidget(mRadioGroup2, 0, 1);
    grid->addLayout(boxes, 1, 0);
    grid->addLayout(file, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    mButtonSkriv->setMinimumWidth(120);
    buttons->addWidget(mButtonSkriv);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // The window is fixed at its layout's size hint, but never narrower than 520 pixels.
    setFixedSize(sizeHint().expandedTo(QSize(520, 0)));

    // clicked fires on user action, not on setChecked, so setting the box from code does not
    // change the file controls.
    connect(mCheckBox1, &QCheckBox::clicked, this, &TFormUtskriftsval2::CheckBox1Click);
    connect(mButtonSkriv, &QPushButton::clicked, this, &TFormUtskriftsval2::ButtonSkrivClick);
}

TFormUtskriftsval2::~TFormUtskriftsval2() = default;

QPrintPreviewDialog* TFormUtskriftsval2::preview() const
{
    // The QPointer becomes null once the dialog is deleted on close, so callers get null after the
    // preview is closed.
    return mPreview.data();
}

ReportOptions TFormUtskriftsval2::options() const
{
    ReportOptions o;
    // The radio orders follow the enums; an index of -1 (nothing chosen) falls back to the first
    // value.
    o.scope = ReportScope(std::max(0, mRadioGroup1->itemIndex()));
    o.detail = ReportDetail(std::max(0, mRadioGroup2->itemIndex()));
    o.compressed = mCheckBoxKomprimerad->isChecked();
    o.bars = mCheckBoxDiagram->isChecked();
    o.energyLines = mCheckBoxFettsammansattning->isChecked();
    o.info = mCheckBoxPersonInfo->isChecked();
    o.pies = mCheckBoxCirkeldiagram->isChecked();
    o.heading = mEditRubrik->text();
    return o;
}

void TFormUtskriftsval2::CheckBox1Click()
{
    const bool toFile = mCheckBox1->isChecked();
    mRadioGroup3->setEnabled(toFile);
    mCheckBoxCirkeldiagram->setEnabled(toFile);
    // The pies follow the box, so they can be on only for file output. options() reads them either
    // way, so a preview always gets pies false.
    mCheckBoxCirkeldiagram->setChecked(toFile);
}

void TFormUtskriftsval2::ButtonSkrivClick()
{
    // The report is built once, and either output path uses that same document.
    const ReportDocument document = buildCalculationReport(reportSources(mSession), options());
    if (mCheckBox1->isChecked())
        writeFile(document);
    else
        showPreview(document);
}

void TFormUtskriftsval2::writeFile(const ReportDocument& document)
{
    const ReportFormat format = ReportFormat(std::max(0, mRadioGroup3->itemIndex()));
    const QString path = saveReportAs(document, format, mSession.calculationDirectory(),
                                      QStringLiteral("Utskrift"), mPrompter);
    // An empty path is taken to mean nothing was saved, so no message is shown.
    if (path.isEmpty())
        return;
    // The note about dropped lines comes before the saved notice, and only when lines were
    // dropped.
    if (document.droppedLines > 0)
        mPrompter.inform(document.droppedNote());
    mPrompter.inform(reportSavedText(QDir::toNativeSeparators(path)));
}

void TFormUtskriftsval2::showPreview(const ReportDocument& document)
{
    // Because of WA_DeleteOnClose, closing the old preview also deletes it, and mPreview then
    // clears.
    if (mPreview)
        mPreview->close();
    // The paint handler reads the member, not the parameter, which is gone once ButtonSkrivClick
    // returns; it is stored before the dialog can ask for a paint.
    mPreviewDocument = document;
    auto* dialog = new QPrintPreviewDialog(this);
    dialog->setObjectName(QStringLiteral("PreviewUtskrift"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(windowTitle());
    // The printer's document name falls back to "Utskrift" when the heading is empty.
    dialog->printer()->setDocName(document.heading.isEmpty() ? QStringLiteral("Utskrift")
                                                             : document.heading);
    connect(dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* printer) {
        // Each paint request renders the stored document again with a fresh renderer.
        ReportRenderer renderer(mPreviewDocument);
        renderer.render(*printer);
    });
    mPreview = dialog;
    if (document.droppedLines > 0)
        mPrompter.inform(document.droppedNote());
    dialog->showMaximized();
}
