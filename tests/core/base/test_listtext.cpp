/*
 * Checks upper-casing that stays inside the Windows-1252 code page, where letters without a
 * capital there stay unchanged so the length never changes. It also checks case-blind Swedish
 * sorting with Å, Ä and Ö after Z, and insert positions in a sorted list, where an empty list
 * gives 0.
 */
#include "base/lettercase.h"
#include "base/sortedlist.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

TEST(UpperCase1252, CapitalsOneForOneWithinTheCodePage)
{
    const struct
    {
        QString text, upper;
    } cases[] = {
        {"gröt", "GRÖT"},
        {"åäö éüñ", "ÅÄÖ ÉÜÑ"},
        {"šœžÿ", "ŠŒŽŸ"},
        {"ß µ ƒ", "ß µ ƒ"}, // no capital in the code page: unchanged, same length
        {"utgått/dk", "UTGÅTT/DK"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(upperCase1252(c.text), c.upper) << c.text.toStdString();
}

TEST(SortedList, SwedishOrderWithoutRegardToCase)
{
    QStringList items{"Ägg", "banan", "Zucchini", "Åkerbär", "Apelsin", "Banan", "Östron"};
    sortListItems(items);
    EXPECT_EQ(items,
              QStringList({"Apelsin", "Banan", "banan", "Zucchini", "Åkerbär", "Ägg", "Östron"}));
    // "Citron" sorts after both Banan spellings, at index 3. "Öl" goes before "Östron", at 6.
    EXPECT_EQ(sortedInsertPosition(items, "Citron"), 3);
    EXPECT_EQ(sortedInsertPosition(items, "Öl"), 6);
    EXPECT_EQ(sortedInsertPosition({}, "x"), 0);
}

} // namespace
