#pragma once

#include "analysis/analysiswindow.h"
#include "diabetes/diabetestools.h"

class StringGrid;

// A log of clock times and values of the current day in a grid of 29 rows, of which rows 1 to
// 20 are kept with the day: the glucose log and the insulin log.
class LogWindow : public AnalysisWindow
{
    Q_OBJECT
public:
    // Which of the session's two logs the window shows.
    enum class Log { Glucose, Insulin };

    LogWindow(const QString& objectName, Log log, const QString& valueTitle,
              velmora::Session& session, velmora::Prompter& prompter, QWidget* mainWindow);

    StringGrid* grid() const { return mStringGrid1; }

protected:
    void refresh() override;
    // The grid changes with the day, New and Open, not with the figures.
    bool refreshesOnRecalculation() const override { return false; }

private:
    const velmora::LogGrid& shownGrid() const;

    Log mLog;
    StringGrid* mStringGrid1;
};

// "Blodsocker": the glucose log, shown and hidden by the time chart's "Visa blodsocker".
class TFormGlukos : public LogWindow
{
    Q_OBJECT
public:
    TFormGlukos(velmora::Session& session, velmora::Prompter& prompter, QWidget* mainWindow);
};

// "Insulin": the insulin log of the current day.
class TFormInsulin : public LogWindow
{
    Q_OBJECT
public:
    TFormInsulin(velmora::Session& session, velmora::Prompter& prompter, QWidget* mainWindow);
};
