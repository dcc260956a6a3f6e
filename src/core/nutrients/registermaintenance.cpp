/*
 * Helpers for the register windows: which register each window shows, its grid columns and their
 * titles, how its grid is unlocked, the alphabetic search row, and two own-register actions. Those
 * actions are copying a national food into the own register and rebuilding the own-food index.
 * Each switch over RegisterWindow returns for all four windows; the values after the switches are
 * reached only for a value outside the enum. The copy action works on the national and own tables
 * of FoodRegisters and puts the national table back on the index it had.
 */
#include "nutrients/registermaintenance.h"

#include "app/session.h"
#include "base/prompter.h"
#include "base/sortedlist.h"
#include "nutrients/foodindex.h"
#include "nutrients/foodregisters.h"
#include "nutrients/nutrientcatalogue.h"
#include "nutrients/table.h"

#include <QRegularExpression>
#include <algorithm>

namespace velmora {

namespace {

// Inclusive field range whose grid titles come from the nutrient catalogue instead of the field
// name.
constexpr int kFirstAminoAcidField = 66;
constexpr int kLastAminoAcidField = 83;

// Fields no register grid shows: ash, Grupp1, Grossist, Grossartnr, ean, Res1, Res2.
constexpr int kHiddenFields[] = {18, 5, 9, 10, 11, 12, 13};

// The nutrients in the order of the grids: energy, the energy givers, water, fibre, then the
// vitamins and minerals most looked at, then the rest in field order.
constexpr int kNutrientOrder[] = {
    15, 16, 19, 20, 21, 17, 48, 28, 36, 34, 22, 23, 24, 25, 26, 27, 29, 30, 31, 32, 33, 35, 37, 38,
    39, 40, 41, 42, 43, 44, 45, 46, 47, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63,
    64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86};

// Household units, extra text, date, second group and web address.
constexpr int kTrailingFields[] = {87, 88, 89, 90, 91, 92, 93, 94, 95, 8, 6, 96};

} // namespace

QString registerOfWindow(RegisterWindow window)
{
    switch (window) {
    case RegisterWindow::National:
        return kNationalRegister;
    case RegisterWindow::Own:
        return kOwnRegister;
    case RegisterWindow::Manufacturer:
        return kManufacturerRegister;
    case RegisterWindow::Commercial:
        return kCommercialRegister;
    }
    return {};
}

QList<int> registerGridFields(RegisterWindow window)
{
    // Every window starts with fields 1 to 4, followed by the window's own leading fields. The
    // contains() checks below keep each field in the list once, so a field added here is skipped
    // in the trailing list (field 8 for the manufacturer window, for example).
    QList<int> fields = {1, 2, 3, 4};
    switch (window) {
    case RegisterWindow::National:
        fields << 14 << 7;
        break;
    case RegisterWindow::Own:
        fields << 7;
        break;
    case RegisterWindow::Manufacturer:
        fields << 8;
        break;
    case RegisterWindow::Commercial:
        break;
    }
    for (int f : kNutrientOrder)
        fields << f;
    for (int f : kTrailingFields)
        if (!fields.contains(f))
            fields << f;
    // Any field up to kFoodFieldCount that no list has named and that is not hidden is appended in
    // field order. So a field missing from kNutrientOrder still appears, at the end of the grid.
    for (int f = 1; f <= kFoodFieldCount; ++f)
        if (!fields.contains(f) && std::find(std::begin(kHiddenFields), std::end(kHiddenFields),
                                             f) == std::end(kHiddenFields))
            fields << f;
    return fields;
}

QString registerColumnTitle(int fieldNumber, const QString& fieldName,
                            const NutrientCatalogue& catalogue)
{
    // An amino acid field keeps its field name when the catalogue label is blank after trimming.
    if (fieldNumber >= kFirstAminoAcidField && fieldNumber <= kLastAminoAcidField &&
        !catalogue.label(fieldNumber).trimmed().isEmpty())
        return catalogue.label(fieldNumber).trimmed();
    QString title = fieldName;
    // Underscores become blanks, and simplified() then collapses the double and trailing blanks:
    // "Avfall _%_" becomes "Avfall  % " and then "Avfall %".
    title.replace(QLatin1Char('_'), QLatin1Char(' '));
    return title.simplified();
}

QString lockedGridMessage(RegisterWindow window)
{
    const QString start =
        QStringLiteral("För kunna skriva i tabellen måste du först klicka på knappen ");
    switch (window) {
    case RegisterWindow::National:
        return start + QStringLiteral("Ändra i livsmedelstabellen.");
    case RegisterWindow::Own:
        return start + QStringLiteral("Ändra i egnatabellen.");
    case RegisterWindow::Manufacturer:
        return start + QStringLiteral("Ändra i fabrikanttabellen.");
    case RegisterWindow::Commercial:
        return start + QStringLiteral("Ändra i DABAS-tabellen.");
    }
    return {};
}

bool unlockRegisterWindow(RegisterWindow window, Session& session, Prompter& prompter)
{
    switch (window) {
    case RegisterWindow::National:
    case RegisterWindow::Manufacturer:
        // Only a Yes answer unlocks; No and Cancel both leave the grid locked.
        return prompter.askYesNoCancel(registerUnlockQuestion()) == Prompter::Answer::Yes;
    case RegisterWindow::Own:
        // The own and commercial registers go through the session's lock instead; they differ in
        // the password form and in the language of the wrong-password text.
        return session.unlock(LockForm::StoredPassword, prompter, wrongPasswordTextEnglish());
    case RegisterWindow::Commercial:
        return session.unlock(LockForm::FixedPassword, prompter, wrongPasswordText());
    }
    return false;
}

int alphabeticSearchRow(const QStringList& namesInOrder, const QString& word)
{
    // A linear scan with the program's list key. With the names "bröd", "mjölk", "ost", the word
    // "m" gives row 1 and "t" gives row 2, the last row. An empty list falls through to size - 1,
    // which is -1.
    const ListOrderKey probe(word);
    for (int row = 0; row < namesInOrder.size(); ++row)
        if (ListOrderKey(namesInOrder[row]).compareAlphabetically(probe) >= 0)
            return row;
    return int(namesInOrder.size()) - 1;
}

QString nextOwnFoodCode(const QStringList& ownCodes)
{
    // Only "egna" followed by one to seven digits counts, in any letter case and after trimming;
    // codes with other text or more digits are ignored.
    static const QRegularExpression own(QStringLiteral("^egna(\\d{1,7})$"),
                                        QRegularExpression::CaseInsensitiveOption);
    qint64 highest = 0;
    for (const QString& code : ownCodes) {
        const QRegularExpressionMatch m = own.match(code.trimmed());
        if (m.hasMatch())
            highest = std::max(highest, m.captured(1).toLongLong());
    }
    // rightJustified() pads but never cuts: a highest number of 5 gives "egna006", and 1000 gives
    // "egna1001".
    return QStringLiteral("egna") +
           QString::number(highest + 1).rightJustified(3, QLatin1Char('0'));
}

bool copyFoodToOwnRegister(FoodRegisters& registers, const QString& nationalCode,
                           Prompter& prompter)
{
    Table* national = registers.table(kNationalRegister);
    Table* own = registers.table(kOwnRegister);
    if (!national || !own)
        return false;
    // The lookup by code needs the primary index, so the current index is remembered and put back
    // on every way out.
    const QString previousIndex = national->indexName();
    national->setIndex(QString());
    const bool found = national->findKey(nationalCode);
    if (!found) {
        national->setIndex(previousIndex);
        prompter.inform(foodNotFoundMessage(nationalCode));
        return false;
    }
    const QString name = national->text(QStringLiteral("Livsmedel"));
    const QString code = national->text(QStringLiteral("Kod"));
    if (!prompter.askYesNo(QStringLiteral("Vill du kopiera   ") + name + QStringLiteral("  ?"))) {
        national->setIndex(previousIndex);
        return false;
    }

    // The first field of every own row is gathered as the list of existing codes, before append()
    // and while the own table is still browsing.
    QStringList codes;
    own->readRows(QString(), {0}, [&codes](const QVector<QVariant>& values) {
        codes << values.at(0).toString();
        return true;
    });
    // Each setField() copies the value at the same position from the national table's current row.
    // The loop stops at the shorter of the two column lists, or at the first refused value.
    bool stored = own->append();
    // Fields 3 to 96 come over by position, whatever either register calls them.
    for (int position = 2; stored && position < std::min(national->fieldCount(), own->fieldCount());
         ++position)
        stored = own->setField(position, *national);
    // Name and code are set after the positional copy, so they replace whatever it brought in for
    // those fields. post() writes the row only when every step before it succeeded.
    stored = stored &&
             own->setField(QStringLiteral("Livsmedel"),
                           name + QStringLiteral(" (slv") + code + QStringLiteral(")")) &&
             own->setField(QStringLiteral("Kod"), nextOwnFoodCode(codes)) && own->post();
    national->setIndex(previousIndex);
    // On failure the own table's error text is taken and the pending row is discarded, which
    // returns the own table to browsing.
    if (!stored) {
        const QString reason = own->errorString();
        own->cancel();
        prompter.inform(reason);
        return false;
    }
    prompter.inform(name + QStringLiteral(" ") +
                    QStringLiteral(" kopierat till slutet av egnatabellen"));
    return true;
}

bool rebuildOwnFoodIndex(FoodIndex& index, FoodRegisters& registers, Prompter& prompter)
{
    Table* own = registers.table(kOwnRegister);
    // refresh() reloads the own table's order first, so rows added since it was opened are part of
    // the section that is read.
    if (!own || !own->refresh() || !index.readSection(FoodIndex::Section::Own, *own)) {
        prompter.inform(own ? own->errorString() : index.errorString());
        return false;
    }
    prompter.inform(QStringLiteral("Egna livsmedel sorterade och klara för användning"));
    return true;
}

} // namespace velmora
