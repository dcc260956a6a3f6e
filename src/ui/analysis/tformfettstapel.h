#pragma once

#include "analysis/analysiswindow.h"

class QStackedWidget;
class RadioGroup;

namespace velmora {
class AnalysisBarChart;
class EnergyPieView;
} // namespace velmora

// "Fettsammansättning energi %": the fatty acid groups of the main chart's scope as bars, as a
// pie of the fat energy, or omega-3 and omega-6 with their ratio.
class TFormFettStapel : public AnalysisWindow
{
    Q_OBJECT
public:
    TFormFettStapel(velmora::Session& session, velmora::Prompter& prompter, QWidget* mainWindow);

    RadioGroup* viewGroup() const { return mRadioGroup1; }
    velmora::AnalysisBarChart* groupChart() const { return mChartStapel; }
    velmora::EnergyPieView* pie() const { return mChartCirkel; }
    velmora::AnalysisBarChart* omegaChart() const { return mChartOmega; }
    velmora::AnalysisBarChart* ratioChart() const { return mChartKvot; }

protected:
    void refresh() override;

private:
    RadioGroup* mRadioGroup1;
    QStackedWidget* mPages;
    velmora::AnalysisBarChart* mChartStapel;
    velmora::EnergyPieView* mChartCirkel;
    velmora::AnalysisBarChart* mChartOmega;
    velmora::AnalysisBarChart* mChartKvot;
};
