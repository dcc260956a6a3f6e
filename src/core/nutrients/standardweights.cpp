/*
 * Fills the standard-weights grids from the national register and saves them back. open() reads a
 * food found by code into the left grid, and moveWhole() and copyWeights() carry it to the right
 * grid. save() writes either grid back to the food whose code stands in that grid's cell (0, 0).
 * Both lookups go through findNational(), which searches on the primary key.
 */
#include "nutrients/standardweights.h"

#include "base/prompter.h"
#include "nutrients/foodregisters.h"
#include "nutrients/table.h"

#include <QStringList>

namespace velmora {

namespace {

// Labels for column 0 of rows 1 to 9; entry i belongs to row i + 1.
const char* const kLabels[] = {"Enhet1", "Gram1",  "Enhet2", "Gram2",   "Enhet3",
                               "Gram3",  "Enhet4", "Gram4",  "Avfall %"};
// The field each of rows 1 to 9 shows.
const char* const kShownFields[] = {"Enhet", "Portionsstorlek", "enhet2", "port2",     "enhet3",
                                    "port3", "enhet4",          "port4",  "Avfall _%_"};

// Finds a code on the national table's primary index; the table keeps its selected index.
Table* findNational(FoodRegisters& registers, const QString& code)
{
    Table* t = registers.table(kNationalRegister);
    if (!t || code.isEmpty())
        return nullptr;
    // setIndex() keeps the current row by rowid, so the row found on the primary index is still
    // current after the previous index is restored.
    const QString previous = t->indexName();
    t->setIndex(QString());
    const bool found = t->findKey(code);
    t->setIndex(previous);
    return found ? t : nullptr;
}

} // namespace

StandardWeights::StandardWeights()
{
    // Both grids get the row labels at construction, so the right grid shows them before anything
    // is moved into it.
    for (Grid* g : {&mLeft, &mRight})
        for (int row = 1; row <= 9; ++row)
            (*g)[row][0] = QString::fromUtf8(kLabels[row - 1]);
}

bool StandardWeights::open(const QString& code, FoodRegisters& registers, Prompter& prompter)
{
    Table* t = findNational(registers, code);
    if (!t) {
        prompter.inform(QStringLiteral("Hittar inte livsmedlet"));
        return false;
    }
    mLeft[0] = {t->text(QStringLiteral("Kod")), t->text(QStringLiteral("Livsmedel"))};
    for (int row = 1; row <= 9; ++row)
        mLeft[row] = {QString::fromUtf8(kLabels[row - 1]),
                      t->text(QString::fromLatin1(kShownFields[row - 1]))};
    // Rows 10 and 11 carry no field and are cleared, so nothing from an earlier food stays in
    // them.
    mLeft[10] = mLeft[11] = {};
    return true;
}

void StandardWeights::moveWhole()
{
    mRight = mLeft;
}

void StandardWeights::copyWeights()
{
    // Row 0 is skipped, so the right grid keeps its code and name while column 1 of rows 1 to 11
    // is overwritten.
    for (int row = 1; row < kRows; ++row)
        mRight[row][1] = mLeft[row][1];
}

bool StandardWeights::save(Side side, FoodRegisters& registers, Prompter& prompter)
{
    const Grid& g = grid(side);
    Table* t = findNational(registers, g[0][0].trimmed());
    if (!t) {
        prompter.inform(QStringLiteral("Kan inte spara."));
        return false;
    }
    // Unit 1 is both the standard unit and household unit 1.
    const struct
    {
        const char* field;
        int row;
    } stores[] = {{"Enhet", 1},  {"enhet1", 1}, {"Portionsstorlek", 2}, {"port1", 2},
                  {"enhet2", 3}, {"port2", 4},  {"enhet3", 5},          {"port3", 6},
                  {"enhet4", 7}, {"port4", 8},  {"Avfall _%_", 9}};
    // edit() loads the found row into the buffer. The first refused value stops the chain, and
    // cancel() below then discards every value set so far.
    bool stored = t->edit();
    for (const auto& s : stores)
        stored = stored && t->setField(QString::fromLatin1(s.field), g[s.row][1]);
    stored = stored && t->post();
    if (!stored) {
        const QString reason = t->errorString();
        t->cancel();
        prompter.inform(reason);
        return false;
    }
    prompter.inform(g[0][0] + QStringLiteral("   ") + g[0][1] + QStringLiteral("  sparad"));
    return true;
}

} // namespace velmora
