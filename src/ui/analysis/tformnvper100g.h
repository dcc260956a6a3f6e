#pragma once

#include "analysis/analysiswindow.h"

class QLineEdit;
class QPushButton;
class StringGrid;

// "Måltidens näring per 100 gram": the current meal's sums per 100 g of its weight, or of a
// corrected weight for a meal that changed weight in cooking; "Utskrift" writes them to a file.
class TFormNvPer100g : public AnalysisWindow
{
    Q_OBJECT
public:
    TFormNvPer100g(velmora::Session& session, velmora::Prompter& prompter, QWidget* mainWindow);

    StringGrid* grid() const { return mStringGrid1; }

public Q_SLOTS:
    // "Utskrift": asks for a heading and writes per100gram.txt on the desktop.
    void ButtonUtskriftClick();

protected:
    void refresh() override;
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* mEditGram;
    QLineEdit* mEditKorrigeradVikt;
    StringGrid* mStringGrid1;
    QPushButton* mButtonUtskrift;
};
