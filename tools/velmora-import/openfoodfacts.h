#pragma once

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
