#pragma once

#include "app/textwindow.h"

class DayNormGridView;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSqlTableModel;
class RadioGroup;
class StringGrid;
class TableGrid;

namespace velmora {
class PerKgNormCalculator;
class Prompter;
class Session;
} // namespace velmora

// The window of norms per kg body weight: the per-kg norms of "normkroppsvikt" in a grid (edited
// behind the editing lock), the day norm a chosen row gives at the person's weight, and its
// activation.
class TFormKgKroppsvikt : public TextWindow
{
    Q_OBJECT
public:
    // Builds the window hidden, with the grid on the per-kg table (empty when it is not open).
    TFormKgKroppsvikt(velmora::Session& session, velmora::Prompter& prompter,
                      QWidget* parent = nullptr);
    ~TFormKgKroppsvikt() override;

    // The per-kg table grid.
    TableGrid* grid() const { return mGrid; }
    // The grid's model on the per-kg table.
    QSqlTableModel* model() const { return mModel; }
    // The weight and age grid.
    StringGrid* inputGrid() const { return mStringGrid1; }
    // The day-norm grid.
    DayNormGridView* dayNormGrid() const { return mStringGrid2; }
    // Whether the editing lock has been opened.
    bool isUnlocked() const { return mUnlocked; }

public Q_SLOTS:
    // Double-click on the table grid: previews the per-kg norm of the row under the cursor.
    void DBISAMDBGridKgKroppsviktDblClick();
    // "Aktivera vald norm.": makes the day norm active.
    void ButtonAktiveraClick();
    // "Klicka här för att ändra/skapa en norm.": the editing lock.
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    velmora::PerKgNormCalculator& calculator();
    void openModel();
    void refreshEnergyFields();
    bool storeGridEdits();
    void reloadGrid();
    void inputsEdited(velmora::Prompter& prompter);
    void showState();

    velmora::Session& mSession;
    velmora::Prompter& mPrompter;
    bool mShowing = false;
    bool mUnlocked = false;
    QString mConnectionName;
    QSqlTableModel* mModel = nullptr;
    StringGrid* mStringGrid1;
    RadioGroup* mRadioGroup1;
    TableGrid* mGrid;
    DayNormGridView* mStringGrid2;
    QPushButton* mButtonAktivera;
    QPushButton* mButton1;
    QLabel* mLabelRDI;
    QPlainTextEdit* mMemo1;
};
