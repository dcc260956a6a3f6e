#pragma once

#include "analysis/analysiswindow.h"

class QCheckBox;
class QLineEdit;
class StringGrid;

// "Kolhydratfaktor": the grams of carbohydrate one unit of insulin covers, per clock hour, with
// auto-fill of the later hours and the 500 rule beside the table.
class TFormKolhkvot : public AnalysisWindow
{
    Q_OBJECT
public:
    TFormKolhkvot(velmora::Session& session, velmora::Prompter& prompter, QWidget* mainWindow);

    StringGrid* grid() const { return mStringGrid1; }

protected:
    void refresh() override;
    // The factors change only by typing and by New and Open.
    bool refreshesOnRecalculation() const override { return false; }

private:
    void factorEdited(int row, const QString& text);
    void ruleChanged();

    StringGrid* mStringGrid1;
    QCheckBox* mCheckBox1;
    QLineEdit* mEditTaljare;
    QLineEdit* mEditDygnsdos;
    QLineEdit* mEditFaktor;
};
