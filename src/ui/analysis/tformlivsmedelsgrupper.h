#pragma once

#include "analysis/analysiswindow.h"

class QCheckBox;
class QPlainTextEdit;
class RadioGroup;

namespace velmora {
class AnalysisBarChart;
}

// "Antalet gram per livsmedelsgrupp.": the grams of the current day, or of the average day, per
// raw-material group of the national food codes.
class TFormLivsmedelsgrupper : public AnalysisWindow
{
    Q_OBJECT
public:
    TFormLivsmedelsgrupper(velmora::Session& session, velmora::Prompter& prompter,
                           QWidget* mainWindow);

    RadioGroup* scopeGroup() const { return mRadioGroup1; }
    velmora::AnalysisBarChart* chart() const { return mChart1; }

protected:
    void refresh() override;

private:
    RadioGroup* mRadioGroup1;
    velmora::AnalysisBarChart* mChart1;
    QPlainTextEdit* mMemo1;
    QCheckBox* mCheckBox1;
    QWidget* mMainWindow;
};
