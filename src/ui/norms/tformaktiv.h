#pragma once

#include "app/textwindow.h"

class QBarSet;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QTableWidget;
class RadioGroup;

namespace velmora {
class ActivityCalculator;
class Prompter;
class Session;
} // namespace velmora

// The activities window "Dina aktiviteter": the person, the catalogue list with its group box,
// the day's activity list in kcal or kJ, the expenditure figures and the chart comparing the
// current day's intake with the expenditure. Every change goes to the session's activity
// calculator, which makes the activity norm active; the window then shows what it computed.
class TFormAktiv : public TextWindow
{
    Q_OBJECT
public:
    // Builds the window hidden, with the catalogue list of the session's activity catalogue.
    TFormAktiv(velmora::Session& session, velmora::Prompter& prompter, QWidget* parent = nullptr);

    // The catalogue list (ListBox1): the entries of the chosen group.
    QListWidget* catalogueList() const { return mList; }
    // The activity list grid, showing the rows in the chosen unit.
    QTableWidget* activityGrid() const { return mGrid; }
    // The chart ChartAktiv.
    QChartView* chart() const { return mChart; }

public Q_SLOTS:
    // A change of age, weight or sex.
    void personChanged();
    // A change of unit.
    void RadioGroupKcalClick();
    // Double-click on a catalogue entry or "OK": adds the selected entry.
    void ButtonOKClick();
    // "+5min" ... "-30min" on the current row.
    void changeMinutes(int delta);
    // "Tabort rad".
    void ButtonTaBortClick();
    // A choice in the group box: rebuilds the catalogue list.
    void CboxgruppChange();
    // Rebuilds the group box and the catalogue list from the catalogue (the catalogue window
    // may have changed it).
    void rebuildCatalogueList();
    // Shows the calculator's inputs, figures, list and chart.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    velmora::ActivityCalculator& activities() const;
    void showChart();
    void cellChanged(int row, int column);

    velmora::Session& mSession;
    velmora::Prompter& mPrompter;
    QMenuBar* mMenu;
    QLineEdit* mAge;
    QLineEdit* mWeight;
    RadioGroup* mSex;
    RadioGroup* mUnit;
    QLineEdit* mBmr;
    QLabel* mBmrLabel;
    QComboBox* mGroups;
    QListWidget* mList;
    QLabel* mListLabel;
    QTableWidget* mGrid;
    QLineEdit* mTotal;
    QLineEdit* mRemaining;
    QChartView* mChart;
    QBarSet* mIntakeSet;
    QBarSet* mBmrSet;
    QBarSet* mExtraSet;
    bool mSetting = false;
};
