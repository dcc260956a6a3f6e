#pragma once

#include "app/textwindow.h"
#include "survey/dietsurvey.h"

#include <memory>

class QListWidget;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTimer;
class QWidget;
class SurveyRegistrationModel;
class TForm1;
class TFormForsk2;

namespace velmora {
class Prompter;
class Session;
struct FoodRecord;
} // namespace velmora

// The diet registration: many persons over many days in one long grid. While the window is
// shown a food chosen in the main window's food list goes to its first free row instead of into
// a meal. The rows are saved and opened as ";"-separated project files and compiled in the
// compilation window.
class TFormForskning : public TextWindow
{
    Q_OBJECT
public:
    // Builds the window hidden and takes the foods the main window's food choice hands over
    // while the window is shown.
    TFormForskning(velmora::Session& session, velmora::Prompter& prompter, TForm1& mainWindow,
                   QWidget* parent = nullptr);
    ~TFormForskning() override;

    // The registration and its compilation.
    velmora::DietSurvey& survey() { return *mSurvey; }
    // The same, shared with the compilation window, which may outlive this window.
    std::shared_ptr<velmora::DietSurvey> sharedSurvey() const { return mSurvey; }
    // The compilation window, compiled again after changes while it is shown.
    void setCompilationWindow(TFormForsk2* window) { mCompilationWindow = window; }

    // Puts a food chosen in the main window into the first free row (the food choice's
    // hand-over).
    void receiveFood(const velmora::FoodRecord& food);

public Q_SLOTS:
    void Ny1Click();
    void Hmta1Click();
    void Spara1Click();
    void Hjlp1Click();
    void ButtonTaBortClick();
    void ButtonSkjutInClick();
    void ButtonVisaResultatClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void reloadGrid();
    void showColumnsWithTitles();
    void gramsTimerFired();
    void cellTyped();
    void openWeightsList(const QPoint& pos);
    void gridClicked();
    void leaveGrid();
    void compileIfShown();
    int currentRow() const;
    int currentColumn() const;
    void selectCell(int row, int column);

    velmora::Session& mSession;
    velmora::Prompter& mPrompter;
    TForm1& mMain;
    std::shared_ptr<velmora::DietSurvey> mSurvey;
    TFormForsk2* mCompilationWindow = nullptr;
    SurveyRegistrationModel* mModel = nullptr;
    QMenuBar* mMenu = nullptr;
    QTableView* mGrid = nullptr;
    QListWidget* mWeights = nullptr;
    QWidget* mHelpPanel = nullptr;
    QTimer* mGramsTimer = nullptr;
};
