#pragma once

#include "analysis/analysiswindow.h"
#include "analysis/foodvaluepanels.h"

class QCheckBox;
class QListWidget;

namespace velmora {
class EnergyPieView;
}

// "Näring per 100 g": the values of the last two foods asked for, side by side with their
// energy pies, so that they can be compared.
class TFormVisaNv : public AnalysisWindow
{
    Q_OBJECT
public:
    TFormVisaNv(velmora::Session& session, velmora::Prompter& prompter, QWidget* mainWindow);

    QListWidget* leftList() const { return mListBoxVisaNv; }
    QListWidget* rightList() const { return mListBoxVisaNv1; }
    velmora::EnergyPieView* leftPie() const { return mChartVisaNv; }
    velmora::EnergyPieView* rightPie() const { return mChartVisaNv1; }

public Q_SLOTS:
    // Shows the food with the given code (the left food moves right unless the left side is
    // locked) and the window; a code no register holds is reported and changes nothing.
    void showFood(const QString& code);

protected:
    void refresh() override;
    // The foods shown do not depend on the calculation.
    bool refreshesOnRecalculation() const override { return false; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    velmora::FoodValuePanels mPanels;
    QListWidget* mListBoxVisaNv;
    QListWidget* mListBoxVisaNv1;
    velmora::EnergyPieView* mChartVisaNv;
    velmora::EnergyPieView* mChartVisaNv1;
    QCheckBox* mCheckBoxAlla;
    QCheckBox* mCheckBoxLas;
    QCheckBox* mCheckBoxStang;
};
