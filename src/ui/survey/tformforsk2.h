#pragma once

#include "app/textwindow.h"

#include <memory>

class QLabel;
class QTableView;
class SurveyCompilationModel;

namespace velmora {
class DietSurvey;
class Prompter;
class Session;
} // namespace velmora

// The compilation of the diet registration: a line per meal, a day sum per day and a person's
// average per day, rebuilt whenever the window is shown, with the export "Till Excel".
class TFormForsk2 : public TextWindow
{
    Q_OBJECT
public:
    // Builds the window hidden over the registration's survey.
    TFormForsk2(velmora::Session& session, velmora::Prompter& prompter,
                std::shared_ptr<velmora::DietSurvey> survey, QWidget* parent = nullptr);

    // Compiles the registration again and shows the result.
    void refresh();

public Q_SLOTS:
    void ButtonExcelClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    velmora::Session& mSession;
    velmora::Prompter& mPrompter;
    std::shared_ptr<velmora::DietSurvey> mSurvey;
    SurveyCompilationModel* mModel = nullptr;
    QTableView* mGrid = nullptr;
    QLabel* mCount = nullptr;
};
