#include "base/appsettings.h"
#include "fixturetables.h"
#include "nutrients/foodregisters.h"
#include "nutrients/productlink.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

TEST(ProductLink, SafeWebAddresses)
{
    const struct
    {
        const char* url;
        bool safe;
    } cases[] = {
        {"https://www.example.se/a?b=1", true},
        {"HTTP://Example.se", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"www.example.se", false}, // only webAddressFromField completes a bare address
        {"https://", false},
        {"https://user:secret@example.se/", false},
        {"https://example.se/a b", false},
        {"https://example.se/\n", false},
        {"mailto:a@example.se", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isSafeWebAddress(c.url), c.safe) << c.url;

    EXPECT_EQ(webAddressFromField("  www.example.se/x "), "https://www.example.se/x");
    EXPECT_EQ(webAddressFromField("http://example.se"), "http://example.se");
    EXPECT_EQ(webAddressFromField("file:///etc/passwd"), "");
    EXPECT_EQ(webAddressFromField("javascript:alert(1)"), "");
}

TEST(ProductLink, AddressForEachKindOfCode)
{
    QTemporaryDir dir;
    ASSERT_TRUE(test::makeFoodTable(dir.path(), "lunova100", {{"4_1234", "Ärtor", {}}}));
    ASSERT_TRUE(test::makeFoodTable(dir.path(), "lunova2005", {}));
    ASSERT_TRUE(
        test::makeFoodTable(dir.path(), "fabrikant",
                            {{"NEST1", "Välling", {{"www", "www.nestle.se/valling"}}},
                             {"NEST2", "Gröt", {}},
                             {"EVIL1", "Fil", {{"www", "file:///etc/passwd"}}},
                             {"EVIL2", "Kex", {{"www", "javascript:alert(1)"}}},
                             {"4_1234", "Fabrikantens ärtor", {{"www", "https://maker.se"}}}}));
    ASSERT_TRUE(
        test::makeFoodTable(dir.path(), "egna", {{"EGEN1", "Egen", {{"www", "https://x.se"}}}}));
    ASSERT_TRUE(test::makeFoodTable(dir.path(), "dabas", {}));
    FoodRegisters regs;
    ASSERT_TRUE(regs.openAll(dir.path()));

    AppSettings settings;
    settings.nationalFoodSite = "https://food.example/";
    settings.productSite = "https://products.example/";

    const struct
    {
        const char* code;
        const char* address;
    } cases[] = {
        {"dab7310865004703",
         "https://products.example/PublicDb/PublicArticle.aspx?typ=PB&GTIN=07310865004703"},
        {"dab12345678901234",
         "https://products.example/PublicDb/PublicArticle.aspx?typ=PB&GTIN=12345678901234"},
        {"dab42",
         "https://products.example/PublicDb/PublicArticle.aspx?typ=PB&GTIN=00000000000042"},
        {"dab", ""},
        // Whatever follows "dab" stays one value of the query.
        {"dab12&x=/../y",
         "https://products.example/PublicDb/PublicArticle.aspx?typ=PB&GTIN=000012%26x%3D%2F..%2Fy"},
        // National wins over the maker; the agency knows the food by its number.
        {"4_1234", "https://food.example/Naringssok/Naringsamnen.aspx?livsmedelsId=1234"},
        {"NEST1", "https://www.nestle.se/valling"},
        {"NEST2", ""},
        {"EVIL1", ""},
        {"EVIL2", ""},
        {"EGEN1", ""}, // own foods have no page
        {"9_999", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(productPageAddress(c.code, regs, settings), c.address) << c.code;

    // A product page set in the settings file takes the place of the article page: the
    // barcode as stored, or the padded GTIN, each one value of the address.
    settings.productPage = "https://off.example/product/{barcode}?g={gtin}";
    EXPECT_EQ(productPageAddress("dab7310865004703", regs, settings),
              "https://off.example/product/7310865004703?g=07310865004703");
    EXPECT_EQ(productPageAddress("dab12&x=/y", regs, settings),
              "https://off.example/product/12%26x%3D%2Fy?g=000000012%26x%3D%2Fy");
    EXPECT_EQ(productPageAddress("dab", regs, settings), "");
    settings.productPage = "javascript:alert({barcode})";
    EXPECT_EQ(productPageAddress("dab7310865004703", regs, settings), "");
    settings.productPage.clear();

    // A host that is not http(s) in the settings file opens nothing either.
    settings.nationalFoodSite = "file:///tmp/";
    settings.productSite.clear();
    EXPECT_EQ(productPageAddress("4_1234", regs, settings), "");
    EXPECT_EQ(productPageAddress("dab7310865004703", regs, settings), "");
}

} // namespace
