#pragma once

#include "app/textwindow.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class RecipeTableView;
class TFormKokbok;

namespace velmora {
class Prompter;
class Session;
} // namespace velmora

// The large recipe table: the own recipe register in a bigger grid sorted by a click on a
// column title; a double-click loads the recipe into the cookbook.
class TFormReceptTabStor : public TextWindow
{
    Q_OBJECT
public:
    TFormReceptTabStor(velmora::Session& session, TFormKokbok& cookbook, QWidget* parent = nullptr);

    // The register grid.
    RecipeTableView* grid() const { return mGrid; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    velmora::Session& mSession;
    TFormKokbok& mCookbook;
    RecipeTableView* mGrid;
};

// A recipe register window: the register as a sortable grid, whose headings and groups are
// edited in place and stored when the cursor leaves the row (own recipes only), the method text
// and the ingredients of the selected recipe, and a button that adds the recipe to the current
// meal.
class TFormReceptTab : public TextWindow
{
    Q_OBJECT
public:
    // The own recipe window "Egna recept".
    TFormReceptTab(velmora::Session& session, velmora::Prompter& prompter,
                   QWidget* parent = nullptr);

    // The register grid.
    RecipeTableView* grid() const { return mGrid; }

public Q_SLOTS:
    // "Kopiera markerat recept till aktuell måltid".
    void Button1Click();

protected:
    // A window on `table` under `objectName`, its codes in the food index beginning with
    // `codePrefix`; `editable` lets the grid change the register.
    TFormReceptTab(const QString& objectName, const QString& table, bool editable,
                   velmora::Session& session, velmora::Prompter& prompter, QWidget* parent);

    void showEvent(QShowEvent* event) override;

private:
    void showSelected();

    velmora::Session& mSession;
    velmora::Prompter& mPrompter;
    bool mOwn;
    RecipeTableView* mGrid;
    QPlainTextEdit* mMemoBeskrivning;
    QPlainTextEdit* mMemoIngred;
    QLabel* mLabel1;
    QPushButton* mButton1;
};

// The general recipe window "Allmänna recept" on the shared register, read only.
class TFormReceptTab2 : public TFormReceptTab
{
    Q_OBJECT
public:
    TFormReceptTab2(velmora::Session& session, velmora::Prompter& prompter,
                    QWidget* parent = nullptr);
};
