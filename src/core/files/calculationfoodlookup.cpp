/*
 * Finds foods by code, and codes by article number, for reading calculation files, querying the
 * register files directly over read-only SQLite connections. Each register name has one Source; it
 * is made when first needed and replaced when the register's file path changes. prefetch asks the
 * registers in a given order, batch by batch, and caches hits and misses alike per layout (a miss
 * as an empty optional), so each find method queries a code at most once until forgetFoods.
 * forgetFoodsIfRegistersChanged clears the caches when any source's data version moved or its path
 * no longer matches.
 */
#include "files/calculationfoodlookup.h"

#include "base/numbers.h"
#include "nutrients/table.h"

#include <QLocale>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <atomic>

namespace velmora {

namespace {

// Codes asked for in one query; well below SQLite's limit on bound values.
constexpr int kBatchSize = 400;

// A name's position here is also the slot of its Source in mSources.
const std::array<QString, 5>& registerNames()
{
    static const std::array<QString, 5> names{kNationalRegister, kArchiveRegister,
                                              kManufacturerRegister, kOwnRegister,
                                              kCommercialRegister};
    return names;
}

QString quoted(const QString& identifier)
{
    // Embedded quotes are doubled: the identifier a"b becomes "a""b".
    return QLatin1Char('"') + QString(identifier).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
           QLatin1Char('"');
}

// NOCASE, the collation of the article number column, folds only the ASCII letters.
QString foldAscii(const QString& text)
{
    QString folded = text;
    // Only A–Z are lowered: "AB-Ö" becomes "ab-Ö".
    for (QChar& c : folded)
        if (c.unicode() >= 'A' && c.unicode() <= 'Z')
            c = QChar(c.unicode() + ('a' - 'A'));
    return folded;
}

// Splits a list into batches for IN (...) queries.
template <typename F> void forEachBatch(const QStringList& items, F&& run)
{
    // 1000 items run as batches of 400, 400 and 200, and no items run no batch.
    for (qsizetype start = 0; start < items.size(); start += kBatchSize)
        run(items.mid(start, kBatchSize));
}

QString placeholders(qsizetype count)
{
    // placeholders(3) gives "?,?,?"; a count of zero gives an empty text.
    QString s;
    s.reserve(count * 2);
    for (qsizetype i = 0; i < count; ++i)
        s += i ? QStringLiteral(",?") : QStringLiteral("?");
    return s;
}

} // namespace

// A read-only connection to one register's file.
class CalculationFoodLookup::Source
{
public:
    Source(const QString& registerName, const QString& filePath)
        : mName(registerName), mPath(filePath)
    {
        // Qt needs a distinct name for each connection. The shared counter gives every Source its
        // own name, even when two Sources serve the same register.
        static std::atomic<int> counter{0};
        mConnection = QStringLiteral("velmora-lookup-%1").arg(counter.fetch_add(1));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), mConnection);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        // The name is given as a fully encoded file URL, since QSQLITE_OPEN_URI makes SQLite read
        // the name as a URI.
        db.setDatabaseName(QUrl::fromLocalFile(filePath).toString(QUrl::FullyEncoded));
        mOpen = db.open();
        // The first version read is the baseline for changedSinceLastCheck.
        mVersion = dataVersion();
    }

    ~Source()
    {
        // The connection is closed before its name is removed from Qt's list.
        QSqlDatabase::database(mConnection, false).close();
        QSqlDatabase::removeDatabase(mConnection);
    }

    const QString& path() const { return mPath; }
    bool isOpen() const { return mOpen; }

    // Whether another connection has written to the register since the connection opened or
    // since the last call. SQLite changes the data version of a connection exactly then.
    bool changedSinceLastCheck()
    {
        const qint64 version = dataVersion();
        const bool changed = version != mVersion;
        mVersion = version;
        return changed;
    }

    // The foods whose code is one of `codes`.
    std::vector<FoodRecord> foods(const QStringList& codes)
    {
        std::vector<FoodRecord> found;
        if (!mOpen)
            return found;
        const QSqlDatabase db = QSqlDatabase::database(mConnection, false);
        // When prepare or exec fails for a batch, only that batch is skipped. The columns are
        // located again for each batch from the result's record.
        forEachBatch(codes, [&](const QStringList& batch) {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            if (!q.prepare(QStringLiteral("SELECT * FROM %1 WHERE \"Kod\" IN (%2)")
                               .arg(quoted(mName), placeholders(batch.size()))))
                return;
            for (const QString& code : batch)
                q.addBindValue(code);
            if (!q.exec())
                return;
            const QSqlRecord rec = q.record();
            const FoodRecordColumns columns = FoodRecordColumns::find(
                [&rec](const QString& name) { return rec.indexOf(name); }, rec.count());
            while (q.next())
                found.push_back(
                    foodRecordFromRow(mName, columns, [&q](int p) { return q.value(p); }));
        });
        return found;
    }

    // The (article number, code) pairs of the rows holding one of `articles`, first rows first.
    std::vector<std::pair<QString, QString>> articleCodes(const QStringList& articles)
    {
        std::vector<std::pair<QString, QString>> found;
        if (!mOpen)
            return found;
        const QSqlDatabase db = QSqlDatabase::database(mConnection, false);
        forEachBatch(articles, [&](const QStringList& batch) {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            // Ordering by rowid lets prefetchArticleNumbers keep the first row for each article
            // number within a batch.
            if (!q.prepare(QStringLiteral("SELECT \"Grossartnr\", \"Kod\" FROM %1 WHERE "
                                          "\"Grossartnr\" IN (%2) ORDER BY rowid")
                               .arg(quoted(mName), placeholders(batch.size()))))
                return;
            for (const QString& article : batch)
                q.addBindValue(article);
            if (!q.exec())
                return;
            while (q.next())
                found.emplace_back(storedValueText(q.value(0)), storedValueText(q.value(1)));
        });
        return found;
    }

private:
    qint64 dataVersion() const
    {
        if (!mOpen)
            return -1;
        QSqlQuery q(QSqlDatabase::database(mConnection, false));
        return q.exec(QStringLiteral("PRAGMA data_version")) && q.next() ? q.value(0).toLongLong()
                                                                         : -1;
    }

    QString mName;
    QString mPath;
    QString mConnection;
    bool mOpen = false;
    qint64 mVersion = -1;
};

CalculationFoodLookup::CalculationFoodLookup(const FoodRegisters* registers) : mRegisters(registers)
{
}

CalculationFoodLookup::~CalculationFoodLookup() = default;

void CalculationFoodLookup::setRegisters(const FoodRegisters* registers)
{
    // The caches are dropped, but the sources stay; source() replaces any whose path differs.
    mRegisters = registers;
    forgetFoods();
}

void CalculationFoodLookup::forgetFoodsIfRegistersChanged()
{
    bool changed = false;
    const auto& names = registerNames();
    // A missing table or a changed file path also counts as a change, not only a newer data
    // version.
    for (size_t i = 0; i < mSources.size(); ++i) {
        Source* s = mSources[i].get();
        if (!s)
            continue;
        // Every source is asked, so that each one's version is up to date afterwards.
        if (s->isOpen() && s->changedSinceLastCheck())
            changed = true;
        const Table* table = mRegisters ? mRegisters->table(names[i]) : nullptr;
        if (!table || s->path() != table->filePath())
            changed = true;
    }
    if (changed)
        forgetFoods();
}

void CalculationFoodLookup::forgetFoods()
{
    mCurrentLayoutFoods.clear();
    mEarlierLayoutFoods.clear();
    mArticleCodes.clear();
}

CalculationFoodLookup::Source* CalculationFoodLookup::source(const QString& registerName)
{
    // Null is returned when the registers or the table are closed, or when the connection could
    // not open.
    if (!mRegisters || !mRegisters->isOpen())
        return nullptr;
    const Table* table = mRegisters->table(registerName);
    if (!table || !table->isOpen())
        return nullptr;
    const auto& names = registerNames();
    const size_t i = size_t(std::find(names.begin(), names.end(), registerName) - names.begin());
    // The registers may have been opened again from another directory since.
    if (!mSources[i] || mSources[i]->path() != table->filePath())
        mSources[i] = std::make_unique<Source>(registerName, table->filePath());
    return mSources[i]->isOpen() ? mSources[i].get() : nullptr;
}

void CalculationFoodLookup::prefetchArticleNumbers(const QStringList& articleNumbers)
{
    QStringList wanted;
    for (const QString& a : articleNumbers)
        if (!a.trimmed().isEmpty() && mArticleCodes.emplace(a, QString()).second)
            wanted << a;
    if (wanted.isEmpty())
        return;
    Source* national = source(kNationalRegister);
    if (!national)
        return;
    std::unordered_map<QString, QString> firstCode; // by folded article number
    // Matching ignores ASCII case. emplace keeps the first code seen for a folded number, and the
    // rows come in rowid order.
    for (const auto& [article, code] : national->articleCodes(wanted))
        firstCode.emplace(foldAscii(article), code);
    for (const QString& a : wanted)
        if (const auto hit = firstCode.find(foldAscii(a)); hit != firstCode.end())
            mArticleCodes[a] = hit->second;
}

QString CalculationFoodLookup::codeForArticleNumber(const QString& articleNumber)
{
    if (articleNumber.trimmed().isEmpty())
        return {};
    auto known = mArticleCodes.find(articleNumber);
    if (known == mArticleCodes.end()) {
        // A number not yet asked for is fetched on its own. When the national register is
        // unavailable, the empty entry made by the prefetch is returned.
        prefetchArticleNumbers({articleNumber});
        known = mArticleCodes.find(articleNumber);
    }
    return known != mArticleCodes.end() ? known->second : QString();
}

void CalculationFoodLookup::prefetch(const QStringList& codes, const QStringList& order,
                                     FoodCache& cache)
{
    QStringList wanted;
    // Only codes not yet in the cache are asked for. Each enters as an empty optional, so a miss
    // stays cached.
    for (const QString& code : codes)
        if (cache.emplace(code, std::nullopt).second)
            wanted << code;
    for (const QString& registerName : order) {
        if (wanted.isEmpty())
            return;
        Source* s = source(registerName);
        if (!s)
            continue;
        // A hit fills an entry only while it is still empty, so the earlier register in `order`
        // wins when two hold the same code.
        for (FoodRecord& food : s->foods(wanted)) {
            auto entry = cache.find(food.code);
            if (entry != cache.end() && !entry->second)
                entry->second = std::move(food);
        }
        // The next register is asked only for what is still missing. For codes A and B, when the
        // first register holds A, the second is asked only for B.
        QStringList left;
        for (const QString& code : wanted)
            if (!cache[code])
                left << code;
        wanted = std::move(left);
    }
}

void CalculationFoodLookup::prefetchForCurrentLayout(const QStringList& codes)
{
    // The order is built once, on the first call.
    static const QStringList order = calculationFileLookupOrder();
    prefetch(codes, order, mCurrentLayoutFoods);
}

void CalculationFoodLookup::prefetchForEarlierLayout(const QStringList& codes)
{
    static const QStringList order = earlierLayoutLookupOrder();
    prefetch(codes, order, mEarlierLayoutFoods);
}

const FoodRecord* CalculationFoodLookup::findForCurrentLayout(const QString& code)
{
    auto known = mCurrentLayoutFoods.find(code);
    if (known == mCurrentLayoutFoods.end()) {
        prefetchForCurrentLayout({code});
        known = mCurrentLayoutFoods.find(code);
    }
    // prefetch always enters the code, so `known` is valid here. The result is null for a code
    // that no register in the order holds.
    return known->second ? &*known->second : nullptr;
}

const FoodRecord* CalculationFoodLookup::findForEarlierLayout(const QString& code)
{
    auto known = mEarlierLayoutFoods.find(code);
    if (known == mEarlierLayoutFoods.end()) {
        prefetchForEarlierLayout({code});
        known = mEarlierLayoutFoods.find(code);
    }
    return known->second ? &*known->second : nullptr;
}

QStringList earlierLayoutLookupOrder()
{
    // Only three registers are searched here, national first.
    return {kNationalRegister, kManufacturerRegister, kOwnRegister};
}

} // namespace velmora
