#pragma once

#include "app/textwindow.h"
#include "nutrients/foodeditor.h"

class StringGrid;

namespace velmora {
class Prompter;
class Session;
} // namespace velmora

// The single-food editor ("Ändra i livsmedelstabell"): one food of any register as rows of label
// and value; "Verkställ" writes the values back into the food's register.
class TFormAndraNv : public TextWindow
{
    Q_OBJECT
public:
    TFormAndraNv(velmora::Session& session, velmora::Prompter& prompter, QWidget* parent = nullptr);

    // The grid of 77 rows: labels in column 0, values in column 1.
    StringGrid* grid() const { return mGrid; }

public Q_SLOTS:
    // Shows the food with this code, from the first register that holds it; says so and stays
    // hidden when none does.
    void showFood(const QString& code);
    // "Verkställ": stores the values.
    void ButtonVerstallClick();
    // "Avbryt": hides without storing.
    void ButtonAvbrytClick();

private:
    velmora::Session& mSession;
    velmora::Prompter& mPrompter;
    velmora::FoodEditor mEditor;
    StringGrid* mGrid;
};
