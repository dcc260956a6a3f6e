#pragma once

#include "app/textwindow.h"

class QPushButton;
class QTableWidget;
class RadioGroup;
class StringGrid;

namespace velmora {
class KetogenicCalculator;
class Prompter;
class Session;
} // namespace velmora

// The ketogenic calculator "Kalkylering Ketogen kost": the inputs, the results per day and per
// meal (the carbohydrate red when it is negative) and the day-norm grid that "Verkställ" makes
// the active norm. Every edit goes to the session's ketogenic calculator.
class TFormKetogen : public TextWindow
{
    Q_OBJECT
public:
    // Builds the window hidden, showing the calculator's inputs.
    TFormKetogen(velmora::Session& session, velmora::Prompter& prompter, QWidget* parent = nullptr);

    // The input grid: rows 1 to 6 hold the six inputs in column 1.
    StringGrid* inputGrid() const { return mInputs; }
    // The results grid: rows 1 to 4 (kcal, fat, protein, carbohydrate) per day and per meal.
    StringGrid* resultGrid() const { return mResults; }
    // The day-norm grid: one value row, a column per norm slot, the short names as titles.
    QTableWidget* dayNormGrid() const { return mDayNorm; }

public Q_SLOTS:
    // "Verkställ": makes the day norm active with the meal distribution of the meals.
    void Button2Click();
    // Fills the title row of the day-norm grid with the short nutrient names.
    void showDayNormTitles();
    // Shows the calculator's inputs, results and day norm.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    velmora::KetogenicCalculator& ketogenic() const;
    void inputsChanged(velmora::Prompter& prompter);

    velmora::Session& mSession;
    velmora::Prompter& mPrompter;
    StringGrid* mInputs;
    RadioGroup* mSex;
    StringGrid* mResults;
    QTableWidget* mDayNorm;
    QPushButton* mApply;
    bool mSetting = false;
};
