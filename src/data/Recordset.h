#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <type_traits>

struct sqlite3_stmt;

namespace db {

// A stored row as a window loaded it into its boxes: its table, rowid and every column's value
// as read then. Handed to the edit of that row, it makes the edit compare the columns it writes
// with the values the clerk was shown. Empty for boxes not loaded from a stored row.
class LoadedRow {
public:
    bool isEmpty() const { return m_table.isEmpty(); }
    // A column's value as Recordset::field reads it ("" when the row does not hold the column).
    QString field(const QString& column) const;
    qint64 rowId() const { return isEmpty() ? -1 : m_rowid; }
    // andRowId(rowid) when lookupKey holds this row's values of its table's record key, in order
    // (letter case aside, as the columns compare); "" otherwise. Of two rows sharing a lookup key,
    // the one loaded is the one a narrowed lookup reaches.
    QString narrow(const QStringList& lookupKey) const;

private:
    friend class Recordset;
    QString m_table;
    qint64 m_rowid = 0;
    QHash<QString, QVariant> m_values;  // by lower-case base column
};

// A query result fetched whole, with a current row, that can write back to its table.
// Values read as the windows show them: NULL as "", whole numbers without ".0".
// A recordset over one table is updatable; its writes go back by rowid with bound parameters.
class Recordset {
public:
    struct Column {
        QString name;      // as the database reports it
        QString origin;    // base column, for writes
        QString table;     // base table ("" for expressions)
        bool numeric = false;
    };

    // Runs a query; nullptr and *error on failure.
    static std::shared_ptr<Recordset> open(const QString& sql, QString* error);

    // Rows and position
    int recordCount() const { return m_rowCount; }
    bool eof() const;
    bool bof() const { return m_rowCount == 0 || m_pos < 0; }
    void moveFirst();
    void moveNext();
    void move(int row);  // absolute position, as a bound grid sets it
    int position() const { return m_pos; }
    // The rowid of a row (-1 when the recordset cannot write back or has no such row).
    qint64 rowId(int row) const;

    // Columns and values
    int columnCount() const { return static_cast<int>(m_columns.size()); }
    const Column& column(int i) const { return m_columns.at(i); }
    QStringList columnNames() const;
    int columnIndex(const QString& name) const;  // case-insensitive, -1 when absent
    QString field(const QString& name) const;     // current row, as text
    QVariant value(const QString& name) const;    // current row, raw (null for NULL)
    QString text(int row, int col) const;
    QVariant rawValue(int row, int col) const;

    // Writes
    bool isUpdatable() const { return !m_table.isEmpty(); }
    QString table() const { return m_table; }
    bool setField(const QString& name, const QVariant& value);
    void addNew();
    // Writes the pending edit or new row. An edit reaches its row only while the row still holds
    // the key read and, in every column it writes, the value read: as loaded when loaded is this
    // row (same table and rowid; its key then also as loaded), else as this recordset read it.
    bool update(const LoadedRow& loaded = LoadedRow());
    void cancelUpdate();
    // Deletes the current row only while it still holds, in every column, the value read: as
    // loaded when loaded is this row, else as this recordset read it.
    bool deleteCurrent(const LoadedRow& loaded = LoadedRow());

    // A row (the current one by default) as read, for a later edit of it to compare with; empty
    // when the recordset cannot write or has no such row.
    LoadedRow loadedRow(int row = -1) const;

    // "查詢錯誤" + description of the last failed operation ("" when the last one worked).
    QString lastError() const { return m_lastError; }

    // Called after rows are added, changed or deleted (bound models refresh).
    void addListener(const void* owner, std::function<void()> fn);
    void removeListener(const void* owner);

    static QString valueText(const QVariant& v);

private:
    Recordset() = default;
    bool fail(const QString& description);
    bool failStale();
    bool reloadRow(int row, qint64 rowid);
    // " AND <key> IS ?" for each key column of the table, with the current row's values as read.
    QString keyGuard(QVariantList* params) const;
    // " AND <column> IS ?" for each column written (every column when all is true; the key of a
    // row as loaded), with its value as loaded or as read.
    QString valueGuard(const LoadedRow& loaded, QVariantList* params, bool all = false) const;
    bool isCurrentRow(const LoadedRow& loaded) const;
    void notify();

    // A fetched value as SQLite gave it, turned into QString/QVariant only when read. Short
    // text sits in the cell itself; longer text and blobs are UTF-8 bytes in m_bytes.
    struct Cell {
        enum Kind : quint8 { Null, Integer, Real, ShortText, Text, Blob };
        static constexpr int kShort = 14;
        char payload[kShort];  // the short text, or an integer, a real, or offset and size in m_bytes
        quint8 shortSize;
        Kind kind;
    };
    static_assert(sizeof(Cell) == 16 && std::is_trivially_copyable_v<Cell>);

    void readRow(sqlite3_stmt* st, int first, Cell* out);
    QByteArrayView cellBytes(const Cell& c) const;
    QVariant cellValue(const Cell& c) const;
    QString cellText(const Cell& c) const;
    const Cell& cell(int row, int col) const { return m_cells[row * m_columns.size() + col]; }

    QVector<Column> m_columns;
    QVector<Cell> m_cells;  // row after row
    QByteArray m_bytes;
    int m_rowCount = 0;
    QVector<qint64> m_rowids;
    QString m_table;
    int m_pos = 0;
    bool m_afterDelete = false;

    // pending edit of the current row (or of a new row after addNew)
    bool m_adding = false;
    bool m_editRefused = false;
    QVector<int> m_dirtyCols;
    QVector<QVariant> m_edit;

    QString m_lastError;
    QVector<QPair<const void*, std::function<void()>>> m_listeners;
};

using RecordsetPtr = std::shared_ptr<Recordset>;

// What a write by row reports when its row was deleted, or its key or a column it writes
// changed, since it was read.
inline QString staleRecordText() { return QStringLiteral("記錄已被其他使用者修改或刪除,請重新查詢!"); }

// " and _rowid_ = <rowid>": narrows a lookup in a recordset's table to one row ("" for -1).
QString andRowId(qint64 rowid);

// Null-safe helpers for window code.
inline int countOf(const RecordsetPtr& rs) { return rs ? rs->recordCount() : 0; }
inline bool hasRows(const RecordsetPtr& rs) { return countOf(rs) > 0; }
inline QString fieldOf(const RecordsetPtr& rs, const QString& name) { return rs && !rs->eof() ? rs->field(name) : QString(); }

}  // namespace db
