#pragma once

#include "analysis/analysiswindow.h"

class QPlainTextEdit;
class QProgressBar;

// "Salt (NaCl) i förhållande till behovet": the day's salt, or the average day's, on a bar up to
// 20 g beside the scales for women and men.
class TFormSalt : public AnalysisWindow
{
    Q_OBJECT
public:
    TFormSalt(velmora::Session& session, velmora::Prompter& prompter, QWidget* mainWindow);

    QProgressBar* bar() const { return mProgressBar1; }
    QPlainTextEdit* note() const { return mMemo1; }

protected:
    void refresh() override;

private:
    QProgressBar* mProgressBar1;
    QPlainTextEdit* mMemo1;
};
