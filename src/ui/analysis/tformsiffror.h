#pragma once

#include "analysis/analysiswindow.h"

class StringGrid;

// "Näringen i siffror": the selected row's, the meal's and the day's amount of every selected
// nutrient beside the norm.
class TFormsiffror : public AnalysisWindow
{
    Q_OBJECT
public:
    TFormsiffror(velmora::Session& session, velmora::Prompter& prompter, QWidget* mainWindow);

    // The grid `StringGrid1`.
    StringGrid* grid() const { return mStringGrid1; }

    void applyLanguage(const velmora::LanguageSwitch& change) override;

protected:
    void refresh() override;
    void showEvent(QShowEvent* event) override;

private:
    void keepNormTitles();

    StringGrid* mStringGrid1;
    // The titles of the norm columns in the language in force: every refresh writes the header
    // row anew.
    QString mNormTitle;
    QString mPercentTitle;
};
