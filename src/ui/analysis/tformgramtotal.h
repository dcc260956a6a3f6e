#pragma once

#include "analysis/analysiswindow.h"

class QListWidget;
class RadioGroup;

namespace velmora {
class AnalysisBarChart;
}

// "Varifrån kommer näringen.": which foods of the current day, or of all days, a nutrient (or
// the weight) comes from, largest first, a page of bars at a time.
class TFormGramTotal : public AnalysisWindow
{
    Q_OBJECT
public:
    TFormGramTotal(velmora::Session& session, velmora::Prompter& prompter, QWidget* mainWindow);

    QListWidget* nutrientList() const { return mListBox1; }
    RadioGroup* scopeGroup() const { return mRadioGroup1; }
    velmora::AnalysisBarChart* chart() const { return mChart1; }

protected:
    void refresh() override;
    void showEvent(QShowEvent* event) override;

private:
    QListWidget* mListBox1;
    RadioGroup* mRadioGroup1;
    velmora::AnalysisBarChart* mChart1;
};
