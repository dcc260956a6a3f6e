#pragma once

#include "analysis/analysiswindow.h"

class QLabel;
class QListWidget;
class QPushButton;
class RadioGroup;

// "Topplistan": the foods of a register ranked by one nutrient, per 100 g or per portion;
// "Utskrift" writes the first lines to a file on the desktop.
class TFormToppen : public AnalysisWindow
{
    Q_OBJECT
public:
    TFormToppen(velmora::Session& session, velmora::Prompter& prompter);

    QListWidget* nutrientList() const { return mListBox1; }
    RadioGroup* sourceGroup() const { return mRadioGroup1; }
    QListWidget* topList() const { return mListBox2; }

public Q_SLOTS:
    // "Utskrift": asks how many lines and writes Naringstoppen.txt on the desktop.
    void ButtonUtskriftClick();

protected:
    // The list is built when a nutrient or a source is chosen, not by the recalculation.
    void refresh() override {}
    bool refreshesOnRecalculation() const override { return false; }
    void showEvent(QShowEvent* event) override;

private:
    void buildList();
    int chosenField() const;

    QListWidget* mListBox1;
    RadioGroup* mRadioGroup1;
    QLabel* mLabelRubrik;
    QListWidget* mListBox2;
    QPushButton* mButtonUtskrift;
    // The source of the national table; hidden in Danish.
    QLabel* mLabel2;
};
