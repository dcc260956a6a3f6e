#pragma once

#include "app/textwindow.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace velmora {
class Prompter;
class Session;
} // namespace velmora

// The activity catalogue window "Aktiviteter med BMR-faktor.": the catalogue in a grid
// (activity, BMR factor, group), read-only until the editing lock is opened; "Spara" then
// rewrites "aktiv.txt". The activities window builds its list from what this grid holds.
class TFormAktskapa : public TextWindow
{
    Q_OBJECT
public:
    // Builds the window hidden, with the grid showing the session's activity catalogue.
    TFormAktskapa(velmora::Session& session, velmora::Prompter& prompter,
                  QWidget* parent = nullptr);

    // The catalogue grid.
    QTableWidget* grid() const { return mGrid; }
    // Whether the editing lock has been opened.
    bool isUnlocked() const { return mUnlocked; }

public Q_SLOTS:
    // "Klicka här för att ändra i aktivitetstabellen": the editing lock.
    void Button1Click();
    // "Spara": hands the grid to the catalogue and writes "aktiv.txt".
    void ButtonSparaClick();

private:
    void showCatalogue();
    void takeGrid();

    velmora::Session& mSession;
    velmora::Prompter& mPrompter;
    QTableWidget* mGrid;
    QPushButton* mButton1;
    QPushButton* mSave;
    QLabel* mNote;
    bool mUnlocked = false;
    bool mSetting = false;
};
