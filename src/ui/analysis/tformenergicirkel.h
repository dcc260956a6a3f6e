#pragma once

#include "analysis/analysiswindow.h"

namespace velmora {
class EnergyPieView;
}

// "Energifördelning": the energy shares of the food in the meal grid's current row.
class TFormEnergiCirkel : public AnalysisWindow
{
    Q_OBJECT
public:
    TFormEnergiCirkel(velmora::Session& session, velmora::Prompter& prompter, QWidget* mainWindow);

    velmora::EnergyPieView* pie() const { return mChart1; }

protected:
    void refresh() override;
    bool refreshesOnRecalculation() const override { return mOpened; }
    void showEvent(QShowEvent* event) override;

private:
    velmora::EnergyPieView* mChart1;
    // Opening the window once switches its refresh on for the rest of the run.
    bool mOpened = false;
};
