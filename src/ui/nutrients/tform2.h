#pragma once

#include "app/textwindow.h"
#include "nutrients/standardweights.h"

class QTableWidget;

namespace velmora {
class Prompter;
class Session;
} // namespace velmora

// The standard-weights window ("Standardvikter"), kept on top: the units and weights of a national
// food on the left, a working copy on the right, carried from one food to another and stored.
class TForm2 : public TextWindow
{
    Q_OBJECT
public:
    TForm2(velmora::Session& session, velmora::Prompter& prompter, QWidget* parent = nullptr);

    // The left and right grids.
    QTableWidget* leftGrid() const { return mLeft; }
    QTableWidget* rightGrid() const { return mRight; }

public Q_SLOTS:
    // Opens a national food into the left grid ("Hittar inte livsmedlet" for any other code) and
    // shows the window.
    void showFood(const QString& code);
    // "Flytta hela".
    void ButtonFlyttaHelaClick();
    // "Kopiera vikter".
    void ButtonViktflyttClick();
    // "Spara" under the left and the right grid.
    void ButtonSpara1Click();
    void ButtonSpara2Click();

private:
    void showGrids();
    void save(velmora::StandardWeights::Side side);

    velmora::Session& mSession;
    velmora::Prompter& mPrompter;
    velmora::StandardWeights mWeights;
    QTableWidget* mLeft;
    QTableWidget* mRight;
    bool mFilling = false;
};
