#pragma once

#include "analysis/analysiswindow.h"

#include <QList>
#include <QPointer>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace velmora {
class TimeChartView;
}

// "Näringen under dygnet": how the current day's intake of one nutrient is spread over the
// clock hours, with the glucose curve and the insulin proposals when switched on. "Visa
// blodsocker" shows the glucose log beside it and "Förslag insulindos" the carbohydrate factors.
class TFormDygn : public AnalysisWindow
{
    Q_OBJECT
public:
    // The time chart; `glucoseWindow`, `insulinWindow` and `factorWindow` are the windows its
    // switches and its hidden insulin button show.
    TFormDygn(velmora::Session& session, velmora::Prompter& prompter, QWidget* mainWindow,
              QWidget* glucoseWindow, QWidget* insulinWindow, QWidget* factorWindow);

    velmora::TimeChartView* chart() const { return mChartDygn; }

protected:
    void refresh() override;
    void showEvent(QShowEvent* event) override;

private:
    void nutrientClicked(int row);
    void glucoseSwitched(bool on);
    void proposalsSwitched(bool on);
    void fillNutrientList();

    QListWidget* mListBoxNv;
    velmora::TimeChartView* mChartDygn;
    QLabel* mLabelNv;
    QCheckBox* mCheckBoxBlodsocker;
    QCheckBox* mCheckBoxInsulin;
    QCheckBox* mCheckBoxEtikettMat;
    QCheckBox* mCheckBoxEtikettGlukos;
    QCheckBox* mCheckBoxEtikettInsulin;
    QPushButton* mButtonSkalaPlus;
    QPushButton* mButtonSkalaMinus;
    QPushButton* mButtonInsulin;
    QPointer<QWidget> mGlucoseWindow;
    QPointer<QWidget> mInsulinWindow;
    QPointer<QWidget> mFactorWindow;
    QList<int> mFields;
};
