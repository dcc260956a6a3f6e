#pragma once

#include "analysis/analysiswindow.h"

class QLineEdit;
class StringGrid;

// "Näring per kg kroppsvikt": the row's, meal's, day's and period's amounts divided by the body
// weight typed in `Editkg`.
class TFormNvPerKg : public AnalysisWindow
{
    Q_OBJECT
public:
    TFormNvPerKg(velmora::Session& session, velmora::Prompter& prompter, QWidget* mainWindow);

    StringGrid* grid() const { return mStringGrid1; }
    QLineEdit* weightBox() const { return mEditkg; }

protected:
    void refresh() override;
    bool refreshesOnRecalculation() const override;
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* mEditkg;
    StringGrid* mStringGrid1;
};
