/*
 * Shows the survey's compilation read-only in a table and rebuilds it on every show and on each
 * refresh() call, with a label counting the compilation lines and a button that hands the export
 * to the survey. The model keeps a reference to the survey's compilation, so compile() changes the
 * data in place and the model's reload() only tells the view to read it again. The window shares
 * the survey through a shared pointer, so the survey stays alive as long as this window does.
 */
#include "survey/tformforsk2.h"

#include "app/session.h"
#include "base/prompter.h"
#include "survey/dietsurvey.h"
#include "survey/surveymodels.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace velmora;

TFormForsk2::TFormForsk2(Session& session, Prompter& prompter, std::shared_ptr<DietSurvey> survey,
                         QWidget* parent)
    : TextWindow(QStringLiteral("FormForsk2"), parent), mSession(session), mPrompter(prompter),
      mSurvey(std::move(survey)), mModel(new SurveyCompilationModel(mSurvey->compilation(), this)),
      mGrid(new QTableView(this)), mCount(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Sammanställning"));
    mGrid->setObjectName(QStringLiteral("Grid1"));
    mGrid->setModel(mModel);
    // The compilation model declares no setData, so editing is switched off here as well.
    mGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    mGrid->setAlternatingRowColors(true);
    // Each row is the font height plus 6 pixels, so the many lines stay compact.
    mGrid->verticalHeader()->setDefaultSectionSize(mGrid->fontMetrics().height() + 6);
    mGrid->horizontalHeader()->setDefaultSectionSize(76);
    mCount->setObjectName(QStringLiteral("LabelAntal"));

    auto* excel = new QPushButton(QStringLiteral("Till Excel"), this);
    excel->setObjectName(QStringLiteral("ButtonExcel"));
    connect(excel, &QPushButton::clicked, this, &TFormForsk2::ButtonExcelClick);
    auto* close = new QPushButton(QStringLiteral("Stäng"), this);
    close->setObjectName(QStringLiteral("ButtonStang"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mCount, 1);
    buttons->addWidget(excel);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mGrid, 1);
    layout->addLayout(buttons);
    resize(900, 520);
    applyDesignTexts();
}

void TFormForsk2::refresh()
{
    // Compile first and reload second: reloading before the compile would make the view read the
    // old lines.
    mSurvey->compile();
    mModel->reload();
    const SurveyCompilation& c = mSurvey->compilation();
    // The columns after the selected nutrients sum per-100-g values, which mean nothing summed.
    const int lastShown = kCompilationFirstValueColumn - 1 + c.nutrientCount();
    // Grid column c is view column c - 1; columns up to lastShown are shown again explicitly, so a
    // recompile with more nutrients brings back columns that an earlier compile hid.
    for (int column = 1; column < kCompilationColumnCount; ++column)
        mGrid->setColumnHidden(column - 1, column > lastShown);
    // These three calls take view indices directly, while the loops below take grid columns
    // counted from 1 and subtract one.
    mGrid->setColumnWidth(0, 60);
    mGrid->setColumnWidth(1, 82);
    mGrid->setColumnWidth(3, 82);
    for (int column : {3, 5, 6, 7})
        mGrid->setColumnWidth(column - 1, 50);
    // Runs after the loop above, so grid columns 6 and 7 end up at the header's size hint rather
    // than at 50.
    for (int column : {6, 7})
        mGrid->setColumnWidth(column - 1, mGrid->horizontalHeader()->sectionSizeHint(column - 1));
    mCount->setText(QStringLiteral("%1 rader").arg(c.lines.size()));
}

void TFormForsk2::ButtonExcelClick()
{
    mSurvey->exportCompilation(mPrompter, mSession.calculationDirectory());
}

void TFormForsk2::showEvent(QShowEvent* event)
{
    // Refreshing before the base handler runs means the window shows the current registration the
    // moment it appears.
    refresh();
    TextWindow::showEvent(event);
}
