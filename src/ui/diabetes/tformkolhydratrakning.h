#pragma once

#include "analysis/analysiswindow.h"

class QPlainTextEdit;
class StringGrid;

namespace velmora {
class AnalysisBarChart;
}

// "Beräkning av Insulindos enligt kolhydratmetoden.": the insulin dose of each meal of the
// current day and of the whole day from its carbohydrate and the ratio typed beside it, with a
// bar per dose.
class TFormKolhydratrakning : public AnalysisWindow
{
    Q_OBJECT
public:
    TFormKolhydratrakning(velmora::Session& session, velmora::Prompter& prompter,
                          QWidget* mainWindow);

    StringGrid* grid() const { return mStringGrid1; }
    velmora::AnalysisBarChart* chart() const { return mChart1; }

protected:
    void refresh() override;

private:
    StringGrid* mStringGrid1;
    velmora::AnalysisBarChart* mChart1;
    QPlainTextEdit* mMemo1;
};
