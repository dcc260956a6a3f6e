#pragma once

#include "tablewriter.h"

#include <QIODevice>
#include <QString>
#include <functional>

namespace velmora::import {

// What an import of a product export did.
struct ProductImport
{
    qint64 rows = 0;         // product lines read
    qint64 taken = 0;        // products stored (a code given twice counts once)
    qint64 repeated = 0;     // lines whose code an earlier line had; the later one is kept
    qint64 noName = 0;       // skipped: no product name
    qint64 otherCountry = 0; // skipped: not sold in the chosen country
    qint64 noValues = 0;     // skipped: not one nutrient value declared
    qint64 noCode = 0;       // skipped: a code that is not a barcode's digits
    QString edition;         // the date of the newest change of a stored product
};

// Where the columns the import reads stand in a product export, found by their headings.
struct ProductColumns
{
    int count = 0; // columns in the heading line; every line must have as many
    int code = -1, name = -1, brands = -1, countries = -1, serving = -1, modified = -1,
        oldEnergy = -1;                         // -1 where an optional column is absent
    std::vector<std::pair<int, int>> nutrients; // export column, entry of the nutrient columns
};

// Reads the heading line (without its line end and byte-order mark). Throws ImportError naming
// `fileName` when a required column (code, product_name, brands, countries_tags) is missing.
ProductColumns readProductHeader(const QByteArray& line, const QString& fileName);

// What one line of the export came to.
enum class ProductLine { Blank, Taken, OtherCountry, NoName, NoCode, NoValues };

// Reads one line of the export (without its line end) into `row`, the register's fields;
// `wantedTag` is the "en:<country>" tag a product must carry, or empty for every country.
// `modified` gets the line's change time in seconds, or 0. Throws ImportError naming the file,
// `lineNumber` and the field of a fault (a wrong number of fields, a field that is not UTF-8, a
// value that is not a number or is negative).
ProductLine readProductLine(const QByteArray& line, const ProductColumns& columns,
                            const QByteArray& wantedTag, const QString& fileName, int lineNumber,
                            TableRow& row, qint64& modified);

// Called now and then with the bytes read so far.
using ProgressFn = std::function<void(qint64 bytesRead)>;

// Reads a tab-separated product export from `input` line by line (constant memory whatever its
// size) and fills a new commercial register `dabas` in `<dir>`: the code "dab" + barcode, the
// name, the first brand as company, the declared values per 100 g in the units of the register's
// fields, everything undeclared missing. `country` is the country tag without "en:"
// ("sweden"), or "all". The register replaces the previous one only when the whole input was
// read; on a fault ImportError names `fileName`, the line and the field, and no table changes.
ProductImport importProducts(QIODevice& input, const QString& fileName, const QString& country,
                             const QString& dir, const ProgressFn& progress = {});

// Same, reading the file at `path`.
ProductImport importProductFile(const QString& path, const QString& country, const QString& dir,
                                const ProgressFn& progress = {});

} // namespace velmora::import
