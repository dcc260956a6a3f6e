#pragma once

#include "app/textwindow.h"
#include "nutrients/nutrientselection.h"

#include <QMap>

class QCheckBox;
class QLabel;
class QPushButton;

namespace velmora {
class Prompter;
class Session;
} // namespace velmora

// The nutrient selection window: one check box per nutrient field, OK to make the ticked boxes
// the selection, "Spara" and "Hämta" for nutrient group files. Closing it is the same as OK;
// Escape leaves it without saving.
class Tformnvval : public TextWindow
{
    Q_OBJECT
public:
    // Builds the window hidden, with its boxes ticked from the session's selection.
    Tformnvval(velmora::Session& session, velmora::Prompter& prompter, QWidget* parent = nullptr);

    // The check box of a field, or nullptr for a field without one.
    QCheckBox* checkBox(int field) const { return mBoxes.value(field); }
    // The fields of the ticked boxes.
    velmora::NutrientSelection tickedBoxes() const;
    // Ticks exactly the boxes of the fields selected in `boxes`.
    void showBoxes(const velmora::NutrientSelection& boxes);

public Q_SLOTS:
    // OK: the ticked boxes become the selection, the selection file is written, everything is
    // recalculated and the window hides.
    void Button1Click();
    // "Spara": saves the ticked boxes to a nutrient group file.
    void Button2Click();
    // "Hämta": loads a nutrient group file into the boxes.
    void Button3Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    velmora::Session& mSession;
    velmora::Prompter& mPrompter;
    QMap<int, QCheckBox*> mBoxes;
    QLabel* mLabel1;
    QLabel* mLabel2;
    QLabel* mMemo1;
    QPushButton* mButton1;
    QPushButton* mButton2;
    QPushButton* mButton3;
};
