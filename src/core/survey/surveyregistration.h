#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace velmora {

class NutrientCatalogue;
class NutrientSelection;
struct FoodRecord;

// The registration grid: row 0 holds the titles, rows 1..4999 the food rows; column 0 is the
// row number and columns 1..139 the cells.
constexpr int kSurveyColumnCount = 140;
constexpr int kSurveyRowCount = 5000;
constexpr int kSurveyLastRow = kSurveyRowCount - 1;
constexpr int kSurveyIdColumn = 1;
constexpr int kSurveyDayColumn = 2;
constexpr int kSurveyDayIdColumn = 3;
constexpr int kSurveyMealColumn = 4;
constexpr int kSurveyGramsColumn = 5;
constexpr int kSurveyFoodColumn = 6;
constexpr int kSurveyCodeColumn = 7;
// Amount column of the k-th selected nutrient (k from 1): 7 + k; its per-100-g column: 67 + k.
constexpr int kSurveyAmountBase = 7;
constexpr int kSurveyPer100Base = 67;
constexpr int kSurveyMaxNutrients = 60;
// The register's unit and portion, then Enhet1/gram1 .. Enhet4/gram4.
constexpr int kSurveyUnitColumn = 130;
constexpr int kSurveyPortionColumn = 131;
constexpr int kSurveyFirstAlternativeColumn = 132;

// A cell as the project file can hold it: a ";" would split the cell and a line break the row,
// so ";" becomes "," and every CR or LF a blank. Everything put into the registration passes
// through this, so what the grid shows is what the file keeps.
QString surveyCellText(const QString& text);

// The nutrient field numbers the registration writes for a selection: the selected ones in
// field-number order, at most 60.
QList<int> surveyNutrientFields(const NutrientSelection& selection);

// What choosing a food did to the registration.
struct ReceivedFood
{
    // The row that took the food; 0 when every row is in use (nothing changed).
    int row = 0;
    // Row 1 took it: tell the user that ID, day and meal are copied from the row above.
    bool showCopyHint = false;
};

// The registration of a diet survey: many persons over many days as one long table of food
// rows. Only rows in use (a food name in column 6) and the title row hold cells.
class SurveyRegistration
{
public:
    SurveyRegistration();

    // The text of a cell; empty outside the grid. Column 0 is the row number (empty in row 0).
    QString cell(int row, int column) const;
    // Sets a cell of columns 1..139 made file-safe (surveyCellText); ignored outside the grid.
    void setCell(int row, int column, const QString& text);
    // The cells 1..139 of a row (index 0 unused), empty when the row holds nothing.
    const QStringList& rowCells(int row) const;

    // Whether a row holds a food (column 6 is not empty).
    bool isRowInUse(int row) const;
    // The first row from 1 on that holds no food; 0 when all 4999 do.
    int firstFreeRow() const;
    // The number of rows 1..4999 in use.
    int usedRowCount() const;

    // Sets the titles of row 0 for the selection in force: "ID", "Dagnr", "Dag Id", "Måltid",
    // "Gram", "Livsmedel", "Livskod", the nutrient labels twice (amounts, per 100 g), "Enhet",
    // "gram", "Enhet1", "gram1" ... "Enhet4", "gram4". Other title cells become empty.
    void setTitles(const NutrientCatalogue& catalogue, const NutrientSelection& selection);

    // Puts a food into the first free row with 100 g: name, code, units and weights, and for
    // the k-th nutrient field both its amount and its per-100-g column. ID, day, day identity
    // and meal are copied from the row above (from row 2 on). Sets the modified flag.
    ReceivedFood receiveFood(const FoodRecord& food, const QList<int>& nutrientFields);
    // Recomputes the amount columns of a row from its grams and per-100-g columns, each with
    // its nutrient's decimals; an empty per-100-g value (missing) leaves the amount empty.
    void applyGrams(int row, const QList<int>& nutrientFields, const NutrientCatalogue& catalogue);

    // Removes a row: the rows below move up one row. Sets the modified flag.
    void deleteRow(int row);
    // Inserts an empty row: the row and the rows below move down one row. Refused (false) when
    // the last row holds a food, which would fall off the grid.
    bool insertEmptyRow(int row);
    // Empties columns 1..139 of rows 1..4999 and clears the modified flag.
    void clearRows();
    // Empties columns 1..139 of every row, the titles included.
    void clearAll();

    // The lines of the weights list of a row: the food name, then for each alternative unit
    // that is set its weight padded to 3 characters, " g/" and the unit; a "dl" unit also gives
    // its weight / 6.6 as " g/msk" and / 20 as " g/tsk". Empty for a row without a food.
    QStringList weightsList(int row) const;

    // Whether the registration changed since "Ny" or "Spara".
    bool isModified() const { return mModified; }
    void setModified(bool modified) { mModified = modified; }

private:
    QStringList& cellsForWriting(int row);

    std::vector<QStringList> mRows;
    bool mModified = false;
};

// The texts the registration windows show.
namespace surveytext {
inline QString copyHint()
{
    return QStringLiteral("Om du fyller i Id, Dagnr, DagId och Måltid så kopieras de vid nästa "
                          "livsmedelsval");
}
inline QString registrationFull()
{
    return QStringLiteral("Registreringen är full: alla 4999 rader används. Spara och börja en "
                          "ny registrering.");
}
inline QString lastRowInUse()
{
    return QStringLiteral("Den sista raden (4999) används. Ta bort en rad innan du skjuter in "
                          "en tom rad.");
}
} // namespace surveytext

} // namespace velmora
