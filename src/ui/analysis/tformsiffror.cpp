/*
 * Shows a six-column nutrient grid filled from the session's figures grid. Showing the window
 * turns the figures refresh on and recalculates; until then refresh returns at once. showGridRows
 * rewrites row 0, so header cells 4 and 5 are saved after applyDesignTexts and after every
 * language switch, then written back after each fill.
 */
#include "analysis/tformsiffror.h"

#include "analysis/gridrows.h"
#include "app/session.h"
#include "app/stringgrid.h"
#include "nutrients/tablelayout.h"

#include <QVBoxLayout>

TFormsiffror::TFormsiffror(velmora::Session& session, velmora::Prompter& prompter,
                           QWidget* mainWindow)
    : AnalysisWindow(QStringLiteral("Formsiffror"), session, prompter, mainWindow),
      mStringGrid1(new StringGrid(1 + velmora::kNutrientCount, 6, this))
{
    mStringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    makeDisplayGrid(mStringGrid1);
    applyDesignTexts();
    // This has to follow applyDesignTexts, so that the saved titles are the ones the design texts
    // put in.
    keepNormTitles();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mStringGrid1);
    layout->addStretch(1);
    resize(720, 330);
}

void TFormsiffror::showEvent(QShowEvent* event)
{
    // "Näringen i siffror" switches the refresh on and recalculates.
    mSession.setRefreshFigures(true);
    mSession.recalculate();
    AnalysisWindow::showEvent(event);
}

void TFormsiffror::applyLanguage(const velmora::LanguageSwitch& change)
{
    // The base switch runs first, so the titles saved next are in the new language.
    AnalysisWindow::applyLanguage(change);
    keepNormTitles();
}

void TFormsiffror::keepNormTitles()
{
    mNormTitle = mStringGrid1->cell(0, 4);
    mPercentTitle = mStringGrid1->cell(0, 5);
}

void TFormsiffror::refresh()
{
    if (!mSession.refreshesFigures())
        return;
    showGridRows(mStringGrid1, mSession.figuresGrid(), 0);
    mStringGrid1->setCell(0, 4, mNormTitle);
    mStringGrid1->setCell(0, 5, mPercentTitle);
}
