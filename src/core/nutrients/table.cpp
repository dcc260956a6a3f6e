/*
 * Wraps one SQLite table of a register file as a cursor over its rows in the order of a chosen
 * index, with an edit buffer for changing or adding one row at a time. Opening gives the table its
 * own connection, reads the columns and loads the rowids of every row in key order. Moving the
 * cursor only changes a position in that list; field values are fetched lazily into a cache keyed
 * by rowid, a block at a time while walking forward. Keys whose first part uses NOCASE are sorted
 * and searched in the program's list order rather than by SQL. Writing takes edit() or append(),
 * then setField(), then post() or cancel().
 */
#include "nutrients/table.h"

#include "base/numbers.h"
#include "nutrients/tablelayout.h"

#include <QBitArray>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <numeric>

namespace velmora {

namespace {

// Rows fetched per query while walking forward; the row cache is emptied once it holds more than
// four blocks (512 rows).
constexpr int kFetchBlock = 128;
constexpr int kMaxFetchedRows = 4 * kFetchBlock;

QString quoted(const QString& identifier)
{
    // Embedded double quotes are doubled, so a"b becomes "a""b" as an SQL identifier.
    QString n = identifier;
    n.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

// Collation names come from the file itself; only plain identifiers are put into SQL.
bool isPlainIdentifier(const QString& s)
{
    // Only ASCII letters, digits and underscore pass, and an empty name is refused.
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_')) || c.unicode() > 127)
            return false;
    return true;
}

QString newConnectionName()
{
    // Each open gets its own Qt connection name; the atomic counter keeps the names distinct even
    // when tables are opened from several threads.
    static std::atomic<int> counter{0};
    return QStringLiteral("velmora-table-%1").arg(counter.fetch_add(1));
}

// The column affinity rules of SQLite, applied to the declared type.
int affinityOf(const QString& declared)
{
    // A declared type containing INT gives 1 (integer), one containing REAL, FLOA or DOUB gives 2
    // (real), and anything else, an empty type included, gives 0 (text).
    const QString t = declared.toUpper();
    if (t.contains(QLatin1String("INT")))
        return 1;
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) ||
        t.contains(QLatin1String("DOUB")))
        return 2;
    return 0;
}

bool isNumericVariant(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

// SQLite's order of the kinds of value: NULL, numbers, texts, blobs.
int storageClass(const QVariant& v)
{
    // The classes run 0 to 3 in that order. Comparisons look at the class first, so any number
    // sorts before any text.
    if (v.isNull())
        return 0;
    if (isNumericVariant(v))
        return 1;
    return v.typeId() == QMetaType::QByteArray ? 3 : 2;
}

template <typename T> int threeWay(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

Table::Table() = default;

Table::~Table()
{
    close();
}

// Records the message in mError and returns false, so callers can write return fail(...). It is
// const so that const readers can report errors too.
bool Table::fail(const QString& message) const
{
    mError = message;
    return false;
}

bool Table::open(const QString& directory, const QString& name)
{
    close();
    mError.clear();
    mName = name;
    // An empty directory means the working directory; the file name comes from tableFileName().
    mFilePath = QDir(directory.isEmpty() ? QStringLiteral(".") : directory)
                    .absoluteFilePath(tableFileName(name));
    const QString shownPath = QDir::toNativeSeparators(mFilePath);

    const QFileInfo info(mFilePath);
    if (!info.exists() || !info.isFile())
        return fail(QStringLiteral("Kan inte öppna tabellen %1: filen %2 finns inte.")
                        .arg(name, shownPath));

    // Every failure after the connection exists closes it again, so a failed open leaves the table
    // closed.
    const auto failOpen = [&](const QString& why) {
        close();
        return fail(
            QStringLiteral("Kan inte öppna tabellen %1 i filen %2: %3").arg(name, shownPath, why));
    };
    mConnectionName = newConnectionName();
    mDb = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), mConnectionName);
    // mode=rw: SQLite itself refuses to create the file should it vanish after the check above.
    mDb.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    mDb.setDatabaseName(QUrl::fromLocalFile(mFilePath).toString(QUrl::FullyEncoded) +
                        QStringLiteral("?mode=rw"));
    if (!mDb.open())
        return failOpen(mDb.lastError().text());
    // The state must be Browse before setIndex(), which refuses a closed table; the empty index
    // name selects the primary key.
    mState = State::Browse;
    if (!readColumns() || !prepareQueries() || !setIndex(QString()))
        return failOpen(mError);
    // This first call only records the data version without reloading, because the order was just
    // loaded.
    noticeOutsideChanges();
    first();
    return true;
}

void Table::close()
{
    // The prepared queries and the database handle are released before removeDatabase(), because
    // that call expects no query or handle still to be using the connection.
    mRowQuery.reset();
    mVersionQuery.reset();
    mFindKeyQuery.reset();
    mFindNearestQuery.reset();
    if (mDb.isValid()) {
        mDb.close();
        mDb = QSqlDatabase();
        QSqlDatabase::removeDatabase(mConnectionName);
    }
    mConnectionName.clear();
    mState = State::Closed;
    mColumns.clear();
    mPositionOfName.clear();
    mPositionOfFoldedName.clear();
    mAllColumns.clear();
    mIndexName.clear();
    mKey.clear();
    mRowids.clear();
    mFirstKeys.clear();
    mPositionOfRowid.clear();
    mPos = -1;
    mDataVersion = -1;
    mWalking = false;
    mReadColumns.clear();
    mRows.clear();
    mEditRowid = -1;
    mBuffer.clear();
    mModified.clear();
}

bool Table::readColumns()
{
    QSqlQuery q(mDb);
    // table_info gives one row per column in file order, with the name in value 1 and the declared
    // type in value 2. Both the exact name and the case-folded name map to the column's position.
    if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(mName))))
        return fail(q.lastError().text());
    while (q.next()) {
        Column c;
        c.name = q.value(1).toString();
        const int affinity = affinityOf(q.value(2).toString());
        c.kind = affinity == 1   ? ColumnKind::Integer
                 : affinity == 2 ? ColumnKind::Real
                                 : ColumnKind::Text;
        mPositionOfName.insert(c.name, int(mColumns.size()));
        mPositionOfFoldedName.insert(c.name.toCaseFolded(), int(mColumns.size()));
        mColumns.push_back(c);
    }
    // A table name that is absent from the file gives no columns, and this is reported as an
    // error.
    if (mColumns.isEmpty())
        return fail(QStringLiteral("tabellen finns inte i filen"));
    // mAllColumns has every bit set and is the column set for a full-row fetch; mReadColumns
    // starts with no bit set.
    mAllColumns = QBitArray(mColumns.size(), true);
    mReadColumns = QBitArray(mColumns.size());
    return true;
}

bool Table::prepareQueries()
{
    mRowQuery = std::make_unique<QSqlQuery>(mDb);
    mRowQuery->setForwardOnly(true);
    // The single-row query selects the rowid first, so the row's values start at index 1, as
    // storeRow() expects.
    if (!mRowQuery->prepare(
            QStringLiteral("SELECT rowid, * FROM %1 WHERE rowid = ?").arg(quoted(mName))))
        return fail(mRowQuery->lastError().text());
    mVersionQuery = std::make_unique<QSqlQuery>(mDb);
    mVersionQuery->setForwardOnly(true);
    if (!mVersionQuery->prepare(QStringLiteral("PRAGMA data_version")))
        return fail(mVersionQuery->lastError().text());
    return true;
}

QString Table::fieldName(int position) const
{
    return position >= 0 && position < mColumns.size() ? mColumns[position].name : QString();
}

int Table::fieldPosition(const QString& fieldName) const
{
    // Most callers spell the name as the file does; only the others pay for case folding.
    const auto exact = mPositionOfName.constFind(fieldName);
    if (exact != mPositionOfName.constEnd())
        return *exact;
    // A miss in both maps gives -1.
    return mPositionOfFoldedName.value(fieldName.toCaseFolded(), -1);
}

bool Table::resolveIndex(const QString& indexName, QVector<KeyPart>* key, QString* storedName) const
{
    key->clear();
    storedName->clear();
    QSqlQuery q(mDb);
    // The empty index name means the primary key: the columns with pk > 0, sorted by their pk
    // ordinal. A table without a primary key gets an empty key, and findKey() and findNearest()
    // then fail.
    if (indexName.isEmpty()) {
        if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(mName))))
            return fail(q.lastError().text());
        QVector<std::pair<int, QString>> pk;
        while (q.next())
            if (q.value(5).toInt() > 0)
                pk.push_back({q.value(5).toInt(), q.value(1).toString()});
        std::sort(pk.begin(), pk.end());
        for (const auto& p : pk)
            key->push_back({p.second, QString(), false});
        return true;
    }
    q.prepare(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ?"));
    q.addBindValue(mName);
    if (!q.exec())
        return fail(q.lastError().text());
    while (q.next()) {
        const QString n = q.value(0).toString();
        if (n.compare(indexName, Qt::CaseInsensitive) == 0) {
            *storedName = n;
            break;
        }
    }
    if (storedName->isEmpty())
        return fail(QStringLiteral("Tabellen %1 har inget index %2.").arg(mName, indexName));
    if (!q.exec(QStringLiteral("PRAGMA index_xinfo(%1)").arg(quoted(*storedName))))
        return fail(q.lastError().text());
    while (q.next()) {
        if (q.value(5).toInt() != 1) // auxiliary columns (the rowid) are not part of the key
            continue;
        const QString column = q.value(2).toString();
        if (column.isEmpty())
            return fail(QStringLiteral("Index %1 bygger på ett uttryck.").arg(*storedName));
        // A collation that is not a plain identifier is dropped, so that part sorts in the default
        // binary order; value 3 is the descending flag.
        const QString coll = q.value(4).toString();
        key->push_back(
            {column, isPlainIdentifier(coll) ? coll : QString(), q.value(3).toInt() != 0});
    }
    return true;
}

bool Table::setIndex(const QString& indexName)
{
    if (mState == State::Closed)
        return fail(QStringLiteral("Tabellen är inte öppen."));
    if (mState != State::Browse)
        return fail(QStringLiteral("Tabellen %1: posten redigeras.").arg(mName));

    QVector<KeyPart> key;
    QString storedName;
    if (!resolveIndex(indexName, &key, &storedName))
        return false;

    // The current row is remembered by rowid rather than position, because the new order moves it.
    const qint64 keep = eof() ? -1 : mRowids[mPos];
    const QVector<KeyPart> oldKey = mKey;
    const QString oldName = mIndexName;
    mKey = key;
    mIndexName = storedName;
    // On failure the old key, name, finders and order are restored so the table stays usable, and
    // the first error is the one reported.
    if (!prepareFinders() || !loadOrder()) {
        const QString why = mError;
        mKey = oldKey;
        mIndexName = oldName;
        prepareFinders();
        loadOrder();
        return fail(why);
    }
    if (keep >= 0 && mPositionOfRowid.contains(keep))
        moveToRowid(keep);
    else
        first();
    mError.clear();
    return true;
}

QString Table::orderClause() const
{
    return orderClause(mKey);
}

QString Table::orderClause(const QVector<KeyPart>& key)
{
    QStringList parts;
    for (const KeyPart& k : key) {
        QString p = quoted(k.column);
        if (!k.collation.isEmpty())
            p += QStringLiteral(" COLLATE ") + k.collation;
        if (k.descending)
            p += QStringLiteral(" DESC");
        parts << p;
    }
    // rowid is always the last sort term, so rows with equal keys keep a fixed order. A NOCASE
    // name key gives "Livsmedel" COLLATE NOCASE, rowid.
    parts << QStringLiteral("rowid");
    return parts.join(QStringLiteral(", "));
}

QString Table::keyExpression() const
{
    // Requires a non-empty key; only the first key part takes part in look-ups.
    const KeyPart& k = mKey.first();
    QString p = quoted(k.column);
    if (!k.collation.isEmpty())
        p += QStringLiteral(" COLLATE ") + k.collation;
    return p;
}

bool Table::inListOrder(const KeyPart& part)
{
    // A key is in list order when its first part uses NOCASE, written in any letter case. Such
    // keys are sorted and searched in the program instead of by SQL.
    return part.collation.compare(QLatin1String("NOCASE"), Qt::CaseInsensitive) == 0;
}

bool Table::inListOrder(const QVector<KeyPart>& key)
{
    return !key.isEmpty() && inListOrder(key.first());
}

Table::KeyValue Table::keyValue(const KeyPart& part, const QVariant& value)
{
    KeyValue k{value, storageClass(value), std::nullopt};
    // Only text values of a NOCASE part get a list key; NULLs, numbers and blobs compare by
    // SQLite's rules.
    if (inListOrder(part) && k.storageClass == 2)
        k.listKey.emplace(value.toString());
    return k;
}

int Table::compareAlphabetically(const KeyValue& a, const KeyValue& b)
{
    const int ca = a.storageClass;
    const int cb = b.storageClass;
    if (ca != cb)
        return threeWay(ca, cb);
    // Within one class, two texts that both have list keys use the alphabetical list order;
    // everything else falls back to compareKeyValues().
    if (a.listKey && b.listKey)
        return a.listKey->compareAlphabetically(*b.listKey);
    return compareKeyValues(a, b);
}

int Table::compareKeyValues(const KeyValue& a, const KeyValue& b)
{
    // The rest of SQLite's order, for the later parts of a key that are not in list order.
    const int ca = a.storageClass;
    const int cb = b.storageClass;
    if (ca != cb)
        return threeWay(ca, cb);
    switch (ca) {
    case 0:
        return 0;
    case 1:
        // Two integers compare exactly as 64-bit values. If either value is a double, both are
        // compared as doubles, so 2 and 2.0 are equal.
        if (a.value.typeId() != QMetaType::Double && b.value.typeId() != QMetaType::Double)
            return threeWay(a.value.toLongLong(), b.value.toLongLong());
        return threeWay(a.value.toDouble(), b.value.toDouble());
    case 2:
        if (a.listKey && b.listKey)
            return a.listKey->compare(*b.listKey);
        // Binary text order is the order of the UTF-8 bytes.
        return threeWay(a.value.toString().toUtf8(), b.value.toString().toUtf8());
    default:
        return threeWay(a.value.toByteArray(), b.value.toByteArray());
    }
}

bool Table::readInListOrder(const QVector<KeyPart>& key, const QStringList& fieldColumns,
                            OrderedRows* rows) const
{
    *rows = OrderedRows();
    // Columns are read as rowid, then each key part, then the requested fields. They are stored
    // flat: keyCount key values and fieldCount field values per row.
    QStringList columns{QStringLiteral("rowid")};
    for (const KeyPart& k : key)
        columns << quoted(k.column);
    columns << fieldColumns;
    QSqlQuery q(mDb);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT %1 FROM %2")
                    .arg(columns.join(QStringLiteral(", ")), quoted(mName))))
        return fail(q.lastError().text());
    const int keyCount = int(key.size());
    const int fieldCount = int(fieldColumns.size());
    while (q.next()) {
        rows->rowids.push_back(q.value(0).toLongLong());
        for (int i = 0; i < keyCount; ++i)
            rows->keys.push_back(keyValue(key[i], q.value(1 + i)));
        for (int i = 0; i < fieldCount; ++i)
            rows->fields.push_back(q.value(1 + keyCount + i));
    }
    if (q.lastError().isValid())
        return fail(q.lastError().text());
    // The rowid settles equal keys, so the order is total and the same at every load.
    rows->order.resize(rows->rowids.size());
    std::iota(rows->order.begin(), rows->order.end(), 0);
    const KeyValue* keys = rows->keys.constData();
    const qint64* rowids = rows->rowids.constData();
    // Only the index array is sorted. A descending part flips its comparison, so the values 3 and
    // 5 give 5 first.
    std::sort(rows->order.begin(), rows->order.end(), [&](int x, int y) {
        const KeyValue* a = keys + qsizetype(x) * keyCount;
        const KeyValue* b = keys + qsizetype(y) * keyCount;
        for (int i = 0; i < keyCount; ++i) {
            const int c = compareKeyValues(a[i], b[i]);
            if (c != 0)
                return key[i].descending ? c > 0 : c < 0;
        }
        return rowids[x] < rowids[y];
    });
    return true;
}

int Table::firstPositionNotBefore(const QString& text) const
{
    // A binary search over the loaded first-key values, which exist only in list order. It returns
    // the number of leading rows that sort before the text, so size() means every row does.
    const KeyValue probe = keyValue(mKey.first(), text);
    const bool descending = mKey.first().descending;
    const auto at =
        std::partition_point(mFirstKeys.begin(), mFirstKeys.end(), [&](const KeyValue& k) {
            const int c = compareAlphabetically(k, probe);
            return descending ? c > 0 : c < 0;
        });
    return int(at - mFirstKeys.begin());
}

bool Table::prepareFinders()
{
    mFindKeyQuery.reset();
    mFindNearestQuery.reset();
    // Keys in alphabetical order are searched in the loaded order instead.
    if (mKey.isEmpty() || inListOrder(mKey))
        return true;
    // Only the rowid: the row itself is fetched once it is read, and a miss costs next to
    // nothing.
    auto findKey = std::make_unique<QSqlQuery>(mDb);
    findKey->setForwardOnly(true);
    // When several rows share the key, ORDER BY with LIMIT 1 takes the first of them in index
    // order.
    if (!findKey->prepare(QStringLiteral("SELECT rowid FROM %1 WHERE %2 = ? ORDER BY %3 LIMIT 1")
                              .arg(quoted(mName), keyExpression(), orderClause())))
        return fail(findKey->lastError().text());
    auto findNearest = std::make_unique<QSqlQuery>(mDb);
    findNearest->setForwardOnly(true);
    // For a descending first part, the nearest row is the first one at or below the text.
    const QString op = mKey.first().descending ? QStringLiteral("<=") : QStringLiteral(">=");
    if (!findNearest->prepare(
            QStringLiteral("SELECT rowid FROM %1 WHERE %2 %3 ? ORDER BY %4 LIMIT 1")
                .arg(quoted(mName), keyExpression(), op, orderClause())))
        return fail(findNearest->lastError().text());
    mFindKeyQuery = std::move(findKey);
    mFindNearestQuery = std::move(findNearest);
    return true;
}

bool Table::loadOrder()
{
    QVector<qint64> rowids;
    QVector<KeyValue> firstKeys;
    // In list order the rows are sorted here, and each row's first key value is kept for binary
    // search. Otherwise SQLite sorts the rows and mFirstKeys stays empty.
    if (inListOrder(mKey)) {
        OrderedRows rows;
        if (!readInListOrder(mKey, QStringList(), &rows))
            return false;
        const qsizetype keyCount = mKey.size();
        rowids.reserve(rows.rowids.size());
        firstKeys.reserve(rows.rowids.size());
        for (int i : rows.order) {
            rowids.push_back(rows.rowids[i]);
            // rows.keys is flat with keyCount values per row, so row i's first key is at i *
            // keyCount.
            firstKeys.push_back(std::move(rows.keys[i * keyCount]));
        }
    } else {
        QSqlQuery q(mDb);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT rowid FROM %1 ORDER BY %2")
                        .arg(quoted(mName), orderClause())))
            return fail(q.lastError().text());
        while (q.next())
            rowids.push_back(q.value(0).toLongLong());
    }
    mRowids = std::move(rowids);
    mFirstKeys = std::move(firstKeys);
    mPositionOfRowid.clear();
    mPositionOfRowid.reserve(mRowids.size());
    for (int i = 0; i < mRowids.size(); ++i)
        mPositionOfRowid.insert(mRowids[i], i);
    // Cached rows are dropped, because the reload can follow changes in which rowids exist and
    // what they hold.
    mRows.clear();
    return true;
}

bool Table::noticeOutsideChanges()
{
    // data_version moves when another connection commits to the file, never for our own writes.
    QSqlQuery& q = *mVersionQuery;
    qint64 version = -1;
    if (q.exec() && q.next())
        version = q.value(0).toLongLong();
    q.finish();
    if (version == mDataVersion)
        return true;
    // The first reading after open records the version without a reload; any later change of the
    // version reloads the order.
    const bool justOpened = mDataVersion < 0;
    mDataVersion = version;
    return justOpened || refresh();
}

bool Table::refresh()
{
    if (mState == State::Closed)
        return fail(QStringLiteral("Tabellen är inte öppen."));
    // The current row is kept by rowid. If it is gone, the old position is clamped, so position 7
    // with 5 rows left moves the cursor to 4.
    const qint64 keep = eof() ? -1 : mRowids[mPos];
    const int oldPos = mPos;
    if (!loadOrder())
        return false;
    if (keep >= 0 && mPositionOfRowid.contains(keep))
        moveToRowid(keep);
    else
        mPos = mRowids.isEmpty() ? -1 : std::min(std::max(oldPos, 0), int(mRowids.size()) - 1);
    return true;
}

void Table::moveToRowid(qint64 rowid)
{
    moveToPosition(mPositionOfRowid.value(rowid, -1));
}

bool Table::first()
{
    if (mState != State::Browse)
        return false;
    noticeOutsideChanges();
    // Each walk learns afresh which fields it reads.
    mReadColumns.fill(false);
    // mWalking is false after first(), so the first row read is fetched on its own with all
    // columns; only next() turns on block fetching.
    mPos = mRowids.isEmpty() ? -1 : 0;
    mWalking = false;
    return !eof();
}

bool Table::next()
{
    if (mState != State::Browse || eof())
        return false;
    ++mPos;
    mWalking = true;
    return !eof();
}

bool Table::last()
{
    if (mState != State::Browse)
        return false;
    // Unlike first(), this does not check for outside changes; on an empty table the position
    // becomes -1.
    mPos = int(mRowids.size()) - 1;
    mWalking = false;
    return !eof();
}

// Both look-ups need a browsing table with a key, and see what other connections wrote.
bool Table::readyToFind()
{
    if (mState != State::Browse)
        return fail(QStringLiteral("Tabellen %1: posten redigeras.").arg(mName));
    if (mKey.isEmpty())
        return fail(QStringLiteral("Tabellen %1 har ingen nyckel.").arg(mName));
    return noticeOutsideChanges();
}

bool Table::moveToPosition(int position)
{
    // There is no bounds check: callers pass a position from the loaded order, or -1 for a rowid
    // that is not there.
    mPos = position;
    mWalking = false;
    return true;
}

// Runs a prepared look-up that selects at most one rowid and moves there when it finds one;
// whether it moved, or nullopt when the query failed.
std::optional<bool> Table::findBySql(QSqlQuery& query, const QVariant& value)
{
    query.addBindValue(value);
    if (!query.exec()) {
        fail(query.lastError().text());
        return std::nullopt;
    }
    const bool found = query.next();
    const qint64 rowid = found ? query.value(0).toLongLong() : -1;
    // finish() releases the result so the prepared query can run again. A returned rowid that is
    // not in the loaded order counts as not found.
    query.finish();
    return found && moveToFoundRow(rowid);
}

bool Table::findKey(const QVariant& key)
{
    if (!readyToFind())
        return false;
    // Keys not in list order are looked up by SQL. A failed query reads as not found, with the
    // reason left in the error text.
    if (!inListOrder(mKey))
        return findBySql(*mFindKeyQuery, key).value_or(false);
    // As SQL's "= NULL", an empty key matches no row.
    if (key.isNull())
        return false;
    const QString text = key.toString();
    const int at = firstPositionNotBefore(text);
    // The key counts as found only when the first row not before it compares equal, and only the
    // first key part is compared.
    if (at >= mFirstKeys.size() ||
        compareAlphabetically(mFirstKeys[at], keyValue(mKey.first(), text)) != 0)
        return false;
    return moveToPosition(at);
}

bool Table::findNearest(const QString& text)
{
    if (!readyToFind())
        return false;
    if (!inListOrder(mKey)) {
        const std::optional<bool> moved = findBySql(*mFindNearestQuery, text);
        // When no row is at or after the text, the cursor goes to the last row, and the result is
        // whether such a row exists.
        return moved && (*moved || last());
    }
    const int at = firstPositionNotBefore(text);
    return at < mFirstKeys.size() ? moveToPosition(at) : last();
}

bool Table::moveToFoundRow(qint64 rowid)
{
    if (!mPositionOfRowid.contains(rowid))
        return false;
    moveToRowid(rowid);
    return true;
}

void Table::storeRow(const QSqlQuery& q, const QBitArray& columns) const
{
    FetchedRow row{QVector<QVariant>(mColumns.size()), columns};
    int at = 1; // value 0 is the rowid
    // Columns that were not fetched stay null, and their bit in present stays clear, so
    // currentRow() can tell them apart from stored NULLs.
    for (int i = 0; i < mColumns.size(); ++i)
        if (columns.testBit(i))
            row.values[i] = q.value(at++);
    mRows.insert(q.value(0).toLongLong(), std::move(row));
}

void Table::fetchRows(int fromPos, int count, const QBitArray& columns) const
{
    // Clearing the whole cache at once bounds its size; rows needed after that are read again.
    if (mRows.size() > kMaxFetchedRows)
        mRows.clear();
    // count is clipped to the rows left from fromPos onward.
    count = std::min(count, int(mRowids.size()) - fromPos);
    // A single full row uses the prepared rowid query. Any other request selects the wanted
    // columns for a run of rowids, written into the IN list as the integers of the loaded order; a
    // failing query leaves the cache as it was.
    if (count <= 1 && columns == mAllColumns) {
        QSqlQuery& q = *mRowQuery;
        q.addBindValue(mRowids[fromPos]);
        if (q.exec() && q.next())
            storeRow(q, columns);
        q.finish();
        return;
    }
    QStringList names{QStringLiteral("rowid")};
    for (int i = 0; i < mColumns.size(); ++i)
        if (columns.testBit(i))
            names << quoted(mColumns[i].name);
    QStringList ids;
    ids.reserve(count);
    for (int i = fromPos; i < fromPos + count; ++i)
        ids << QString::number(mRowids[i]);
    QSqlQuery q(mDb);
    q.setForwardOnly(true);
    if (!q.exec(
            QStringLiteral("SELECT %1 FROM %2 WHERE rowid IN (%3)")
                .arg(names.join(QStringLiteral(", ")), quoted(mName), ids.join(QLatin1Char(',')))))
        return;
    while (q.next())
        storeRow(q, columns);
}

const Table::FetchedRow* Table::currentRow(int position) const
{
    const qint64 rowid = mRowids[mPos];
    auto it = mRows.constFind(rowid);
    // A cached row serves only when it holds the requested column. A cached row that lacks it is
    // fetched again with all columns.
    if (it != mRows.constEnd() && it->present.testBit(position))
        return &*it;
    if (it == mRows.constEnd() && mWalking && mReadColumns.count(true) > 0) {
        // Walking on: the rows to come, with the fields read so far, in one query.
        QBitArray wanted = mReadColumns;
        wanted.setBit(position);
        // For example, a walk that has read two fields fetches those two plus the new one, for the
        // current row and up to 127 following rows, in one query.
        fetchRows(mPos, kFetchBlock, wanted);
    } else {
        fetchRows(mPos, 1, mAllColumns);
    }
    it = mRows.constFind(rowid);
    // A row deleted through another connection reads as empty.
    return it == mRows.constEnd() ? nullptr : &*it;
}

QVariant Table::value(int position) const
{
    if (position < 0 || position >= mColumns.size())
        return {};
    // While editing or inserting, values come from the buffer, so a caller reads back what it set
    // before post().
    if (mState == State::Edit || mState == State::Insert)
        return mBuffer.at(position);
    if (mState != State::Browse || eof())
        return {};
    // Marking the field as read is what lets later forward moves prefetch it.
    mReadColumns.setBit(position);
    const FetchedRow* row = currentRow(position);
    return row ? row->values.at(position) : QVariant();
}

QString storedValueText(const QVariant& v)
{
    if (v.isNull())
        return {};
    // Doubles are written in their shortest round-trip form, so 0.1 gives "0.1"; NULL gives empty
    // text.
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    return v.toString();
}

double storedValueNumber(const QVariant& v)
{
    // NULL reads as 0, and text goes through readNumber().
    if (v.isNull())
        return 0;
    if (isNumericVariant(v))
        return v.toDouble();
    return readNumber(v.toString());
}

bool isEmptyStoredValue(const QVariant& v)
{
    // Blank text counts as empty, just as NULL does; a zero number does not.
    return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
}

QString Table::text(int position) const
{
    return storedValueText(value(position));
}

double Table::number(int position) const
{
    return storedValueNumber(value(position));
}

bool Table::isNull(int position) const
{
    return value(position).isNull();
}

bool Table::append()
{
    if (mState != State::Browse)
        return fail(QStringLiteral("Tabellen %1: en post redigeras redan.").arg(mName));
    // The insert buffer starts as all NULL with nothing marked modified, so post() inserts only
    // the fields that were set.
    mBuffer = QVector<QVariant>(mColumns.size());
    mModified = QVector<bool>(mColumns.size(), false);
    mEditRowid = -1;
    mState = State::Insert;
    return true;
}

bool Table::edit()
{
    // A second edit() keeps the buffer and the values already set in it.
    if (mState == State::Edit)
        return true;
    if (mState != State::Browse)
        return fail(QStringLiteral("Tabellen %1: en post läggs till.").arg(mName));
    if (eof())
        return fail(QStringLiteral("Tabellen %1: ingen aktuell post att ändra.").arg(mName));
    mBuffer = QVector<QVariant>(mColumns.size());
    // The stored values are copied while the state is still Browse, because value() reads the
    // buffer once the state is Edit.
    for (int i = 0; i < mColumns.size(); ++i)
        mBuffer[i] = value(i);
    mModified = QVector<bool>(mColumns.size(), false);
    mEditRowid = mRowids[mPos];
    mState = State::Edit;
    return true;
}

std::optional<QVariant> fieldValueFromText(FieldType type, const QString& text)
{
    // Text and memo fields take the text as it is, untrimmed; for numeric fields, blank text means
    // NULL.
    if (type == FieldType::Text || type == FieldType::Memo)
        return QVariant(text);
    QString t = text.trimmed();
    if (t.isEmpty())
        return QVariant();
    bool ok = false;
    if (type == FieldType::Integer) {
        const qlonglong n = t.toLongLong(&ok);
        // Integer text must be a whole number: "12.0" fails.
        return ok ? std::optional<QVariant>(n) : std::nullopt;
    }
    // Only the first comma becomes a point, so "1,5" gives 1.5 while "1,234,5" fails; infinities
    // and NaN are refused.
    const qsizetype comma = t.indexOf(QLatin1Char(','));
    if (comma >= 0)
        t[comma] = QLatin1Char('.');
    const double d = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return QVariant(d);
}

bool Table::convertForColumn(int position, const QVariant& in, QVariant* out)
{
    const Column& c = mColumns[position];
    // NULL or invalid input clears the field, whatever the column kind.
    if (in.isNull() || !in.isValid()) {
        *out = QVariant();
        return true;
    }
    // A text column takes a double in its shortest form and any other value as its text.
    if (c.kind == ColumnKind::Text) {
        *out = isNumericVariant(in) && in.typeId() == QMetaType::Double
                   ? QVariant(QString::number(in.toDouble(), 'g', QLocale::FloatingPointShortest))
                   : QVariant(in.toString());
        return true;
    }
    // Numbers going into an integer column stay integers unless they are doubles or floats, which
    // are stored as doubles; a real column always gets a double.
    if (isNumericVariant(in)) {
        *out = c.kind == ColumnKind::Integer && in.typeId() != QMetaType::Double &&
                       in.typeId() != QMetaType::Float
                   ? QVariant(in.toLongLong())
                   : QVariant(in.toDouble());
        return true;
    }
    // Text going into a numeric column is parsed as typed input. Text that does not parse is
    // refused, and the buffer is left unchanged.
    const std::optional<QVariant> typed = fieldValueFromText(
        c.kind == ColumnKind::Integer ? FieldType::Integer : FieldType::Real, in.toString());
    const bool ok = typed.has_value();
    if (ok)
        *out = *typed;
    if (!ok)
        return fail(QStringLiteral("Tabellen %1: \"%2\" är inget giltigt tal för fältet %3.")
                        .arg(mName, in.toString(), c.name));
    return true;
}

bool Table::setField(int position, const QVariant& value)
{
    if (mState != State::Edit && mState != State::Insert)
        return fail(QStringLiteral("Tabellen %1: posten redigeras inte.").arg(mName));
    if (position < 0 || position >= mColumns.size())
        return fail(
            QStringLiteral("Tabellen %1 har inget fält nummer %2.").arg(mName).arg(position + 1));
    QVariant converted;
    if (!convertForColumn(position, value, &converted))
        return false;
    mBuffer[position] = converted;
    // post() writes only the fields marked as modified.
    mModified[position] = true;
    return true;
}

bool Table::setField(const QString& fieldName, const QVariant& value)
{
    const int position = fieldPosition(fieldName);
    if (position < 0)
        return fail(QStringLiteral("Tabellen %1 har inget fält %2.").arg(mName, fieldName));
    return setField(position, value);
}

bool Table::setField(int position, const Table& source)
{
    // Reads the source's value at the same position, from its current row or from its edit buffer.
    return setField(position, source.value(position));
}

bool Table::post()
{
    if (mState != State::Edit && mState != State::Insert)
        return fail(QStringLiteral("Tabellen %1: posten redigeras inte.").arg(mName));
    QStringList columns;
    QVariantList values;
    for (int i = 0; i < mColumns.size(); ++i)
        if (mModified[i]) {
            columns << quoted(mColumns[i].name);
            values << mBuffer[i];
        }

    QSqlQuery q(mDb);
    qint64 rowid = mEditRowid;
    if (mState == State::Insert) {
        // An insert with no field set still adds a row, filled with defaults; an edit with no
        // field set writes nothing.
        if (columns.isEmpty())
            q.prepare(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(mName)));
        else
            q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(quoted(mName), columns.join(QStringLiteral(", ")),
                               QStringList(columns.size(), QStringLiteral("?"))
                                   .join(QStringLiteral(", "))));
    } else if (!columns.isEmpty()) {
        for (QString& c : columns)
            c += QStringLiteral(" = ?");
        q.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                      .arg(quoted(mName), columns.join(QStringLiteral(", "))));
        // The rowid is bound after the column values, matching the WHERE clause at the end of the
        // statement.
        values << mEditRowid;
    }
    if (mState == State::Insert || !columns.isEmpty()) {
        for (const QVariant& v : values)
            q.addBindValue(v);
        if (!q.exec())
            return fail(QStringLiteral("Tabellen %1: posten kan inte sparas: %2")
                            .arg(mName, q.lastError().text()));
        if (mState == State::Insert)
            rowid = q.lastInsertId().toLongLong();
        else if (q.numRowsAffected() == 0)
            return fail(QStringLiteral("Tabellen %1: posten finns inte längre.").arg(mName));
    }

    mState = State::Browse;
    mBuffer.clear();
    mModified.clear();
    mEditRowid = -1;
    mError.clear();
    // The order is reloaded so the new or changed row takes its place in the key order, and the
    // cursor then moves to it by rowid.
    if (!loadOrder())
        return false;
    moveToRowid(rowid);
    return true;
}

void Table::cancel()
{
    // Outside Edit or Insert nothing happens; cancelling never touches the file.
    if (mState != State::Edit && mState != State::Insert)
        return;
    mState = State::Browse;
    mBuffer.clear();
    mModified.clear();
    mEditRowid = -1;
}

bool Table::remove()
{
    // Removing during an insert only drops the unsaved row.
    if (mState == State::Insert) {
        cancel();
        return true;
    }
    // An edit in progress is discarded before the current row is deleted.
    cancel();
    if (mState != State::Browse || eof())
        return fail(QStringLiteral("Tabellen %1: ingen aktuell post att ta bort.").arg(mName));
    const int oldPos = mPos;
    QSqlQuery q(mDb);
    q.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(mName)));
    q.addBindValue(mRowids[mPos]);
    if (!q.exec())
        return fail(QStringLiteral("Tabellen %1: posten kan inte tas bort: %2")
                        .arg(mName, q.lastError().text()));
    if (!loadOrder())
        return false;
    // The cursor stays at the same position, clamped to the rows left: deleting the last of 5
    // rows, at position 4, leaves it at 3.
    mPos = mRowids.isEmpty() ? -1 : std::min(oldPos, int(mRowids.size()) - 1);
    mError.clear();
    return true;
}

bool Table::readRows(const QString& indexName, const QVector<int>& positions,
                     const std::function<bool(const QVector<QVariant>& values)>& visit) const
{
    if (mState == State::Closed)
        return fail(QStringLiteral("Tabellen är inte öppen."));
    QStringList names;
    for (int position : positions) {
        if (position < 0 || position >= mColumns.size())
            return fail(QStringLiteral("Tabellen %1 har inget fält nummer %2.")
                            .arg(mName)
                            .arg(position + 1));
        names << quoted(mColumns[position].name);
    }
    // With no positions only the rowid is selected, which keeps the SELECT valid.
    if (names.isEmpty())
        names << QStringLiteral("rowid");
    QVector<KeyPart> key;
    QString storedName;
    // The index is resolved without changing the table's own index or position, so readRows() can
    // run while the table is browsing or editing.
    if (!resolveIndex(indexName, &key, &storedName))
        return false;
    if (inListOrder(key)) {
        OrderedRows rows;
        if (!readInListOrder(key, names, &rows))
            return fail(QStringLiteral("Tabellen %1 kan inte läsas: %2").arg(mName, mError));
        // Only rowid stands in for no positions; the visit is given no values then.
        const qsizetype fieldCount = names.size();
        QVector<QVariant> values(positions.size());
        for (int row : rows.order) {
            for (int i = 0; i < positions.size(); ++i)
                values[i] = rows.fields[row * fieldCount + i];
            if (!visit(values))
                break;
        }
        return true;
    }
    QSqlQuery q(mDb);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                    .arg(names.join(QStringLiteral(", ")), quoted(mName), orderClause(key))))
        return fail(
            QStringLiteral("Tabellen %1 kan inte läsas: %2").arg(mName, q.lastError().text()));
    QVector<QVariant> values(positions.size());
    while (q.next()) {
        for (int i = 0; i < positions.size(); ++i)
            values[i] = q.value(i);
        // A visit that returns false stops the reading early, without an error.
        if (!visit(values))
            break;
    }
    if (q.lastError().isValid())
        return fail(
            QStringLiteral("Tabellen %1 kan inte läsas: %2").arg(mName, q.lastError().text()));
    return true;
}

} // namespace velmora
