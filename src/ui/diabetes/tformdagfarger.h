#pragma once

#include "analysis/analysiswindow.h"

class RadioGroup;
class StringGrid;

// "Dagarnas färger": beside the main window's period view, each day with food in the colour of
// its bars, marked " *" when it counts in the period; "Visa" chooses whether the period view
// shows whole days or one meal.
class TFormDagFarger : public AnalysisWindow
{
    Q_OBJECT
public:
    TFormDagFarger(velmora::Session& session, velmora::Prompter& prompter, QWidget* mainWindow);

    StringGrid* grid() const { return mStringGrid1; }
    RadioGroup* radioGroup() const { return mRadioGroup1; }

protected:
    void refresh() override;

private:
    StringGrid* mStringGrid1;
    RadioGroup* mRadioGroup1;
};
