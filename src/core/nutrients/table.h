#pragma once

#include "base/sortedlist.h"
#include "nutrients/tablelayout.h"

#include <QBitArray>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSqlQuery;

namespace velmora {

// The value a typed text stores in a field of the given type: the text itself in a text field;
// in a number field null for blank text, else the number (a decimal comma accepted), and nullopt
// when the text is not a number.
std::optional<QVariant> fieldValueFromText(FieldType type, const QString& text);

// The text of a stored value: empty for NULL, a floating-point number in its shortest form.
QString storedValueText(const QVariant& value);

// The number of a stored value: 0 for NULL, a text read by the lenient number reading.
double storedValueNumber(const QVariant& value);

// Whether a stored value is empty: NULL, or a text of blanks only.
bool isEmptyStoredValue(const QVariant& value);

// A cursor over one table stored as its own SQLite file: an index chosen by name gives the
// order of first/next/last, find by key and find nearest position the cursor, fields of the
// current row are read by name or by 0-based position, and rows are appended, edited, posted
// and deleted. The file must already exist; a Table never creates or restructures one.
//
// The row order of the selected index is loaded once as a list of rowids, and row values are
// fetched by rowid when first read: a whole row after a jump (find, first, last), and while
// walking on with next() a block of the rows to come, holding only the fields the walk has read
// so far. Each query costs far more than the rows it returns, so this keeps a walk over a
// register to a few queries. Every successful write reloads the order; changes made through
// another connection are noticed by the next find or first() (or refresh()).
//
// An index whose first key is a text compared without regard to letter case (the name
// indexes) is walked and searched in Swedish alphabetical order, the order of the program's
// sorted lists (compareListItems()), rows with equal keys by rowid. SQLite's own case-blind
// order knows only A-Z, so that order is sorted here rather than read from the file's index;
// the file and its indexes stay as they are. Other keys order exactly as SQLite does.
class Table
{
public:
    // What the cursor is doing: nothing open, browsing, editing the current row or filling a
    // new one.
    enum class State { Closed, Browse, Edit, Insert };

    Table();
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // Opens the table `name` from its file tableFileName(name) in `directory` and positions on
    // the first row of the primary index; false (errorString() names the file) when the file
    // is missing, is not a database or lacks the table. A missing file is never created.
    bool open(const QString& directory, const QString& name);

    // Closes the file; pending edits are dropped. Called by the destructor.
    void close();

    // Whether a table is open.
    bool isOpen() const { return mState != State::Closed; }

    // The table's name as given to open().
    QString name() const { return mName; }

    // Full path of the table's file.
    QString filePath() const { return mFilePath; }

    // Text of the last failure (open, find, write), empty after a success that cleared it.
    QString errorString() const { return mError; }

    // Whether the cursor is browsing, editing or appending.
    State state() const { return mState; }

    // Number of fields (columns) of the table.
    int fieldCount() const { return int(mColumns.size()); }

    // Name of the field at a 0-based position (field number - 1), empty when out of range.
    QString fieldName(int position) const;

    // 0-based position of the field with the given name compared without regard to letter
    // case, or -1.
    int fieldPosition(const QString& fieldName) const;

    // Selects an index by name (letter case ignored; empty = the primary index) and keeps the
    // current row, or the first row when there was none; false when no such index exists or a
    // row is being edited.
    bool setIndex(const QString& indexName);

    // Name of the selected index as stored in the file; empty for the primary index.
    QString indexName() const { return mIndexName; }

    // Number of rows in the table.
    int recordCount() const { return int(mRowids.size()); }

    // Moves to the first row in index order; false when the table is empty.
    bool first();

    // Moves to the next row in index order; false (and eof()) when it passes the last row.
    bool next();

    // Moves to the last row in index order; false when the table is empty.
    bool last();

    // True when there is no current row: the table is empty or next() went past the last row.
    bool eof() const { return mPos < 0 || mPos >= int(mRowids.size()); }

    // 0-based position of the current row in index order, or -1 at the end.
    int position() const { return eof() ? -1 : mPos; }

    // Makes the first row (in index order) whose key on the selected index equals `key` the
    // current row; false and the cursor left where it was when none does. Text keys compare as
    // the index does (a code exactly, a name without regard to letter case, å, ä and ö being
    // letters of their own).
    bool findKey(const QVariant& key);

    // Moves to the first row whose key on the selected index is not less than `text` (not
    // greater on a descending key; a name compared in alphabetical order without regard to
    // letter case), or to the last row when every key is less; false only when the table is
    // empty.
    bool findNearest(const QString& text);

    // Value of a field of the current row (or of the row being edited), null when missing.
    QVariant value(int position) const;
    QVariant value(const QString& fieldName) const { return value(fieldPosition(fieldName)); }

    // The field as text: empty for a missing value or an unknown field; numbers in their
    // shortest form with a point.
    QString text(int position) const;
    QString text(const QString& fieldName) const { return text(fieldPosition(fieldName)); }

    // The field as a number: a missing value reads 0, text is read with the lenient number
    // reading.
    double number(int position) const;
    double number(const QString& fieldName) const { return number(fieldPosition(fieldName)); }

    // Whether the field holds no value at all (empty, as opposed to 0 or "").
    bool isNull(int position) const;
    bool isNull(const QString& fieldName) const { return isNull(fieldPosition(fieldName)); }

    // Starts a new, empty row; fields are set with setField() and stored by post().
    bool append();

    // Starts editing the current row; false at the end of the table.
    bool edit();

    // Sets a field of the row being edited or appended. A null value or blank text empties
    // the field; a number field takes numbers or text holding a number (a decimal comma is
    // accepted) and refuses other text.
    bool setField(int position, const QVariant& value);
    bool setField(const QString& fieldName, const QVariant& value);

    // Sets a field from the field at the same position of another table's current row.
    bool setField(int position, const Table& source);

    // Stores the row being edited or appended and makes it the current row; on failure (a
    // code that already exists, a missing key) the row stays in edit and errorString() says
    // why.
    bool post();

    // Drops the edits of the row being edited or appended.
    void cancel();

    // Deletes the current row (dropping any pending edits of it); the row after it, or the new
    // last row, becomes current.
    bool remove();

    // Reloads the row order from the file, keeping the current row when it still exists.
    bool refresh();

    // Reads the fields at the given positions of every stored row, in the order of the index
    // `indexName` (letter case ignored; empty = the primary index), with a single query, and
    // hands each row's values (in the order of `positions`) to `visit`; a visit that returns
    // false ends the reading. Neither the selected index nor the cursor changes, so a whole
    // register is read at start-up without a query per block of rows. False, with errorString()
    // saying why, when the table is closed, the index or a position is unknown or the query
    // fails.
    bool readRows(const QString& indexName, const QVector<int>& positions,
                  const std::function<bool(const QVector<QVariant>& values)>& visit) const;

private:
    enum class ColumnKind { Text, Integer, Real };
    struct Column
    {
        QString name;
        ColumnKind kind = ColumnKind::Text;
    };
    struct KeyPart
    {
        QString column;
        QString collation; // empty: the column's own
        bool descending = false;
    };

    // One key value of a row; a text in alphabetical order also carries its prepared order key.
    struct KeyValue
    {
        QVariant value;
        int storageClass = 0; // SQLite's rank of the kind of value: NULL, number, text, blob
        std::optional<ListOrderKey> listKey;
    };
    // Rows read for sorting in alphabetical order, kept flat (a row's key values, then its
    // fields, side by side) so that reading a register costs no allocation per row; `order`
    // lists the rows' numbers in key order.
    struct OrderedRows
    {
        QVector<qint64> rowids;
        QVector<KeyValue> keys;   // keyCount per row
        QVector<QVariant> fields; // fieldCount per row
        std::vector<int> order;
    };

    // Fetched values of one row; `present` marks the fields the fetch included.
    struct FetchedRow
    {
        QVector<QVariant> values;
        QBitArray present;
    };

    bool fail(const QString& message) const;
    bool resolveIndex(const QString& indexName, QVector<KeyPart>* key, QString* storedName) const;
    bool readColumns();
    bool loadOrder();
    bool prepareQueries();
    bool prepareFinders();
    QString orderClause() const;
    static QString orderClause(const QVector<KeyPart>& key);
    QString keyExpression() const;
    static bool inListOrder(const KeyPart& part);
    static bool inListOrder(const QVector<KeyPart>& key);
    static KeyValue keyValue(const KeyPart& part, const QVariant& value);
    static int compareKeyValues(const KeyValue& a, const KeyValue& b);
    static int compareAlphabetically(const KeyValue& a, const KeyValue& b);
    bool readInListOrder(const QVector<KeyPart>& key, const QStringList& fieldColumns,
                         OrderedRows* rows) const;
    int firstPositionNotBefore(const QString& text) const;
    bool readyToFind();
    bool moveToPosition(int position);
    std::optional<bool> findBySql(QSqlQuery& query, const QVariant& value);
    void moveToRowid(qint64 rowid);
    bool moveToFoundRow(qint64 rowid);
    bool noticeOutsideChanges();
    void storeRow(const QSqlQuery& q, const QBitArray& columns) const;
    void fetchRows(int fromPos, int count, const QBitArray& columns) const;
    const FetchedRow* currentRow(int position) const;
    bool convertForColumn(int position, const QVariant& in, QVariant* out);

    QString mName;
    QString mFilePath;
    QString mConnectionName;
    QSqlDatabase mDb;
    State mState = State::Closed;
    mutable QString mError;

    QVector<Column> mColumns;
    QHash<QString, int> mPositionOfName;       // field name as stored -> position
    QHash<QString, int> mPositionOfFoldedName; // case-folded field name -> position
    QBitArray mAllColumns;

    QString mIndexName;
    QVector<KeyPart> mKey; // empty: rowid order
    QVector<qint64> mRowids;
    QVector<KeyValue> mFirstKeys; // alphabetical order: each row's first key value, in order
    QHash<qint64, int> mPositionOfRowid;
    int mPos = -1;
    qint64 mDataVersion = -1;

    std::unique_ptr<QSqlQuery> mRowQuery;     // one whole row by rowid
    std::unique_ptr<QSqlQuery> mVersionQuery; // changes committed by other connections
    std::unique_ptr<QSqlQuery> mFindKeyQuery; // for the selected index
    std::unique_ptr<QSqlQuery> mFindNearestQuery;

    bool mWalking = false;                   // the cursor got here by next()
    mutable QBitArray mReadColumns;          // fields read since the walk began
    mutable QHash<qint64, FetchedRow> mRows; // by rowid

    qint64 mEditRowid = -1;
    QVector<QVariant> mBuffer;
    QVector<bool> mModified;
};

} // namespace velmora
