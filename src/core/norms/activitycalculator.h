#pragma once

#include "norms/activitycatalogue.h"
#include "norms/activityenergy.h"
#include "norms/activitylist.h"

#include <optional>
#include <vector>

namespace velmora {

class Prompter;
class Session;

// The activities window's state and operations ("Dina aktiviteter") with the activity
// catalogue of its catalogue window ("Aktiviteter med BMR-faktor."). Every change recomputes the
// day's expenditure and makes the activity norm active; the window then shows gridRows(),
// figures() and chart().
class ActivityCalculator
{
public:
    explicit ActivityCalculator(Session& session) : mSession(session) {}

    // --- The catalogue ---

    // Reads "aktiv.txt" into the catalogue; false, the catalogue empty, when it cannot be read.
    bool loadCatalogue(const QString& path);
    // The catalogue's activities as the catalogue grid holds them.
    const std::vector<Activity>& catalogue() const { return mCatalogue; }
    // Replaces the catalogue with the catalogue grid's rows (at most 798).
    void setCatalogue(const std::vector<Activity>& activities);
    // Writes the catalogue to `path` and shows "Aktivitetslistan sparad", or "Kan ej spara
    // aktivitetstabellen".
    bool saveCatalogue(const QString& path, Prompter& prompter) const;
    // "Spara" in the catalogue window: writes "aktiv.txt" in the working directory.
    bool saveCatalogue(Prompter& prompter) const;
    // "Klicka här för att ändra i aktivitetstabellen": the editing lock in its fixed-password
    // form; true when the catalogue grid may be edited.
    bool unlockCatalogue(Prompter& prompter);
    // The group box items.
    QStringList groupItems() const { return activityGroupItems(mCatalogue); }
    // The catalogue list for a group box item.
    std::vector<ActivityListEntry> listEntries(const QString& groupItem) const
    {
        return activityListEntries(mCatalogue, groupItem);
    }

    // --- The day ---

    // The person and the list.
    const ActivityInputs& inputs() const { return mInputs; }
    // The unit the window shows.
    EnergyUnit unit() const { return mUnit; }
    // The current row of the list (0 for the first row).
    int currentRow() const { return mCurrentRow; }
    // Makes a row of the list current (nothing for a row outside the list).
    void setCurrentRow(int row);
    // The expenditure of the last computation.
    const ActivityDay& day() const { return mDay; }

    // A change of age, weight or sex: takes them and recomputes.
    void setPerson(const QString& ageText, const QString& weightText, Sex sex);
    // A change of unit: recomputes.
    void setUnit(EnergyUnit unit);
    // Double-click on a catalogue entry or "OK": puts the catalogue activity into the first empty
    // row, makes it current and recomputes. When every row is in use the message says so and
    // nothing changes. False for no activity or a full list.
    bool addActivity(int catalogueIndex, Prompter& prompter);
    // "+5min" ... "-30min": changes the minutes of the current row and recomputes.
    bool changeMinutes(int delta);
    // Typing in a cell of the list: the minutes column takes the text and recomputes; any other
    // column shows "Du kan inte ändra i denna kolumn" and keeps its text. Returns whether the text
    // was taken.
    bool editCell(int row, int column, const QString& text, Prompter& prompter);
    // "Tabort rad": removes the current row and recomputes.
    bool removeCurrentRow();
    // Recomputes the BMR, every row and the totals, makes the activity norm active and
    // recalculates.
    void recompute();

    // What the list shows in the window's unit.
    std::array<ActivityGridRow, kActivityListCapacity> gridRows() const
    {
        return activityGridRows(mInputs, mDay, mUnit);
    }
    // The fields of the window in its unit.
    ActivityFigures figures() const { return activityFigures(mDay, mUnit); }
    // The chart with the current day's intake of the last recalculation.
    ActivityChart chart() const;

    // --- Lists ---

    // Writes a ".akt" list; "Kan ej spara aktiviteterna." when that fails.
    bool saveList(const QString& path, Prompter& prompter) const;
    // Reads a ".akt" list (the list is emptied first) and recomputes; "Kan ej öppna
    // aktivitetslistan" when it cannot be read, keeping what was read.
    bool loadList(const QString& path, Prompter& prompter);
    // "Spara aktivitetslista": asks for a file in the calculation directory and saves the list
    // under the extension ".akt".
    bool saveListAs(Prompter& prompter) const;
    // "Hämta aktivitetslista": asks for a file in the calculation directory and loads it.
    bool openList(Prompter& prompter);

private:
    Session& mSession;
    std::vector<Activity> mCatalogue;
    ActivityInputs mInputs;
    EnergyUnit mUnit = EnergyUnit::Kcal;
    int mCurrentRow = 0;
    ActivityDay mDay;
};

} // namespace velmora
