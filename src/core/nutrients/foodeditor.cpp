/*
 * Loads one food, found by code in the first register of foodLookupOrder() that holds it, into 77
 * display strings, and writes the edited strings back to that same register. open() records the
 * code and register that apply() later uses, so apply() stores nothing until an open() has
 * succeeded. Both put back the register's selected index as they found it.
 */
#include "nutrients/foodeditor.h"

#include "base/numbers.h"
#include "base/prompter.h"
#include "nutrients/foodregisters.h"
#include "nutrients/nutrientcatalogue.h"
#include "nutrients/table.h"

namespace velmora {

namespace {

// The descriptive rows 0 to 4 and their fields.
const char* const kTextFields[] = {"Livsmedel", "Enhet", "Portionsstorlek", "Grupp1", "Avfall _%_"};
const char* const kTextLabels[] = {"Livsmedel", "Enhet", "g / Enhet", "Grupp", "Avfall %"};

// The row of a nutrient field number.
constexpr int fieldOfRow(int row)
{
    // Row 5, the first nutrient, is catalogue field 15; the table column read and written is one
    // less, 14.
    return row + 10;
}

// A typed nutrient value read leniently; single precision, stored without the binary tail that
// widening it would add (0.1 stays 0.1).
double nutrientFromText(const QString& text)
{
    // Formats the number with 7 significant digits and reads it back, so the stored double is the
    // one nearest that rounded decimal text.
    return QString::number(readNumber(text), 'g', 7).toDouble();
}

} // namespace

QStringList FoodEditor::rowLabels(const NutrientCatalogue& catalogue)
{
    QStringList labels;
    for (const char* label : kTextLabels)
        labels << QString::fromUtf8(label);
    for (int row = kFirstNutrientRow; row < kRowCount; ++row)
        labels << catalogue.label(fieldOfRow(row));
    return labels;
}

bool FoodEditor::open(const QString& code, FoodRegisters& registers,
                      const NutrientCatalogue& catalogue, Prompter& prompter)
{
    // All state is cleared first, so a failed lookup leaves no register and a later apply()
    // refuses.
    mCode = code;
    mRegister.clear();
    mName.clear();
    mValues.clear();
    for (const QString& name : foodLookupOrder()) {
        Table* t = registers.table(name);
        if (!t)
            continue;
        const QString previous = t->indexName();
        // findKey runs with no named index selected; every path out of the loop restores the
        // previous one.
        t->setIndex(QString());
        if (!t->findKey(code)) {
            t->setIndex(previous);
            continue;
        }
        mRegister = name;
        mName = t->text(QStringLiteral("Livsmedel"));
        for (const char* field : kTextFields)
            mValues << t->text(QString::fromLatin1(field));
        // Five text values and then 72 formatted nutrients give the 77 values, in the order of
        // rowLabels().
        for (int row = kFirstNutrientRow; row < kRowCount; ++row)
            mValues << catalogue.formatValue(fieldOfRow(row), t->number(fieldOfRow(row) - 1));
        t->setIndex(previous);
        return true;
    }
    prompter.inform(foodNotFoundMessage(code));
    return false;
}

bool FoodEditor::apply(const QStringList& values, FoodRegisters& registers, Prompter& prompter)
{
    Table* t = mRegister.isEmpty() ? nullptr : registers.table(mRegister);
    if (!t) {
        prompter.inform(foodEditorDoneText());
        return false;
    }
    const QString previous = t->indexName();
    t->setIndex(QString());
    // The steps chain through `stored`, so the first failure skips the rest; a row missing from
    // `values` reads as an empty string.
    bool stored = t->findKey(mCode) && t->edit();
    for (int row = 0; stored && row < kFirstNutrientRow; ++row)
        stored = t->setField(QString::fromLatin1(kTextFields[row]), values.value(row));
    for (int row = kFirstNutrientRow; stored && row < kRowCount; ++row)
        stored = t->setField(fieldOfRow(row) - 1, nutrientFromText(values.value(row)));
    stored = stored && t->post();
    if (!stored) {
        // The reason is read before cancel() discards the edit.
        const QString reason = t->errorString();
        t->cancel();
        t->setIndex(previous);
        prompter.inform(reason);
        return false;
    }
    t->setIndex(previous);
    mName = values.value(0);
    // Keeps at most 77 strings, however many were passed.
    mValues = values.mid(0, kRowCount);
    prompter.inform(foodEditorDoneText());
    return true;
}

} // namespace velmora
