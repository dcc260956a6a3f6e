#pragma once

#include "app/stringgrid.h"
#include "norms/daynormgrid.h"

// The day-norm grid StringGrid2 of the own, per-kg and ketogenic norm windows: the short
// nutrient names in the title row and one editable value per norm slot beneath, the water and
// ash columns drawn narrow.
class DayNormGridView : public StringGrid
{
    Q_OBJECT
public:
    // An empty grid with a column per norm slot.
    explicit DayNormGridView(QWidget* parent = nullptr);

    // Writes the short nutrient names into the title row.
    void setTitles(const QStringList& titles);
    // Shows the value row; cells the user is not editing are replaced.
    void showTexts(const velmora::DayNormTexts& texts);
    // The text of the value row's column (norm slot) `column`.
    QString text(int column) const { return cell(1, column + 1); }

Q_SIGNALS:
    // The user typed a value of norm slot `column`.
    void valueEdited(int column, const QString& text);
};
