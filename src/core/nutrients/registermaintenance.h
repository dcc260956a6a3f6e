#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace velmora {

class FoodIndex;
class FoodRegisters;
class NutrientCatalogue;
class Prompter;
class Session;

// The four register windows that show a food register row by row.
enum class RegisterWindow { National, Own, Manufacturer, Commercial };

// The register a window shows: lunova100, egna, fabrikant or dabas.
QString registerOfWindow(RegisterWindow window);

// The field numbers (1-based) of the columns a register window's grid shows, in order: code,
// name, portion and unit, the window's own leading fields, the nutrients in the grid's order, the
// household units and the trailing texts. Ash, Grupp1, Grossist, Grossartnr, ean, Res1 and Res2
// are never shown; a field that no list names comes last, so nothing else is hidden.
QList<int> registerGridFields(RegisterWindow window);

// The title of a register grid column: the nutrient label of the catalogue for the amino acid
// fields 66 to 83, otherwise the field name without the underscores that stand for brackets
// ("Retinol _mcg_" gives "Retinol mcg").
QString registerColumnTitle(int fieldNumber, const QString& fieldName,
                            const NutrientCatalogue& catalogue);

// What a key typed into a locked grid shows.
QString lockedGridMessage(RegisterWindow window);

// The question before the national and manufacturer grids are opened for changes.
inline QString registerUnlockQuestion()
{
    return QStringLiteral("Ändringar som du gör går ej att ångra, vill du fortsätta?");
}

// Opens a register window's grid for changes: a confirmation answered Yes for the national and
// manufacturer registers, the editing lock for the own register (the stored password, "Wrong
// password!") and the commercial register (the fixed password, "Fel lösenord!").
bool unlockRegisterWindow(RegisterWindow window, Session& session, Prompter& prompter);

// The question before Ctrl+Delete deletes the marked row of an unlocked grid.
inline QString deleteRegisterRowQuestion()
{
    return QStringLiteral("Ta bort markerat livsmedel?");
}

// The message when the register refuses a changed or deleted row (a code already in use, an
// empty code), with the database's reason.
inline QString cannotStoreRegisterRowText(const QString& reason)
{
    return QStringLiteral("Raden kan inte sparas: ") + reason;
}

// Caption and prompt of the national window's alphabetic search.
inline QString alphabeticSearchCaption()
{
    return QStringLiteral("Söker alfabetiskt på livsmedelsnamn.");
}
inline QString alphabeticSearchPrompt()
{
    return QStringLiteral("Sökord+ENTER");
}

// The row "Alfasökning" moves to in a list of names in alphabetical order: the first name not
// before the word, letter case ignored, or the last row when every name is; -1 for no names.
int alphabeticSearchRow(const QStringList& namesInOrder, const QString& word);

// The code of the next own food: "egna" and one more than the highest running number among the
// codes "egna" + digits, written with at least three digits; "egna001" when there is none. The
// highest number rather than the last code in code order, so that "egna1000" (which sorts
// before "egna999") does not make the next copy repeat it.
QString nextOwnFoodCode(const QStringList& ownCodes);

// "Kopiera livsmedel till Egna-tabellen": asks whether to copy the national food with the given
// code and, on Yes, appends it to the own register under the next own code, named as in the
// national table followed by " (slv" + code + ")", with every other field copied by position;
// then says where it went. The food index is not touched ("Klar" does that). False when nothing
// was appended (No, an unknown code, or the own register refused the row: its reason is shown).
bool copyFoodToOwnRegister(FoodRegisters& registers, const QString& nationalCode,
                           Prompter& prompter);

// "Klar": rebuilds the own-food section of the food index from the own register in name order,
// as start-up builds it, and says so.
bool rebuildOwnFoodIndex(FoodIndex& index, FoodRegisters& registers, Prompter& prompter);

} // namespace velmora
