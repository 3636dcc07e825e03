/*
 * Loads a query's whole result into memory when it is opened. The values sit in a flat array of
 * fixed-size cells, one row after another. Long texts and blobs go into one byte buffer and each
 * cell holds an offset and length into it. When every result column comes from one table, the
 * query is rerun with the rowid in front, and the recordset becomes writable. setField stages
 * values in m_edit and m_dirtyCols, and update writes them as an INSERT or a guarded UPDATE, then
 * reloads the row. deleteCurrent removes the current row, and the cursor moves write any pending
 * edit first. A LoadedRow snapshot lets a write refuse a row changed elsewhere, and listeners run
 * after each successful write.
 */
#include "Recordset.h"

#include "Database.h"
#include "Schema.h"
#include "SqlText.h"

#include <QRegularExpression>

#include <cstring>

#include <sqlcipher/sqlite3.h>

namespace db {
namespace {

// Name of the prepended rowid column; it is result column 0 in the updatable form and is left out
// of m_columns.
const char kRowIdAlias[] = "__rid__";

// Decides by the declared column type in the order SQLite uses for affinity: INT first, then the
// text types, then BLOB or no type; anything else counts as numeric. An expression column has no
// declared type and is not numeric.
bool numericAffinity(const char* declType)
{
    if (!declType) return false;
    const QString t = QString::fromUtf8(declType).toUpper();
    if (t.contains(QLatin1String("INT"))) return true;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) || t.contains(QLatin1String("TEXT")))
        return false;
    if (t.contains(QLatin1String("BLOB")) || t.isEmpty()) return false;
    return true;  // REAL, FLOA, DOUB, NUMERIC, DECIMAL, ...
}

// Cell payloads, read and written without alignment.
template <class T> T load(const char* payload)
{
    // memcpy copies through the byte payload, which need not be aligned for T.
    T v;
    std::memcpy(&v, payload, sizeof v);
    return v;
}

template <class T> void store(char* payload, T v)
{
    std::memcpy(payload, &v, sizeof v);
}

// Words that make a result not map one-to-one onto rows of one table.
bool aggregatesRows(const QString& sql)
{
    // Text inside single quotes is dropped so a keyword in a string literal does not count; a
    // doubled quote toggles twice and stays inside the literal.
    QString outside;
    bool inQuote = false;
    for (QChar c : sql) {
        if (c == QLatin1Char('\'')) inQuote = !inQuote;
        else if (!inQuote) outside += c;
    }
    static const QRegularExpression re(QStringLiteral("\\b(distinct|group\\s+by|union|intersect|except)\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(outside).hasMatch();
}

// "select <list> ..." -> "select _rowid_ AS __rid__, <list> ...", or "" when not applicable.
QString withRowId(const QString& sql)
{
    // Only a statement starting with select is rewritten. "select a, b from t" becomes "select
    // _rowid_ AS __rid__, a, b from t", and "select distinct ..." is left alone because
    // aggregatesRows matches it.
    static const QRegularExpression re(QStringLiteral("^\\s*select\\s+"), QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(sql);
    if (!m.hasMatch() || aggregatesRows(sql)) return QString();
    return QStringLiteral("select _rowid_ AS %1, ").arg(QLatin1String(kRowIdAlias)) + sql.mid(m.capturedEnd());
}

}  // namespace

QString LoadedRow::field(const QString& column) const
{
    // Snapshot values are keyed by lower-cased origin names, so the lookup ignores letter case.
    return Recordset::valueText(m_values.value(column.toLower()));
}

QString LoadedRow::narrow(const QStringList& lookupKey) const
{
    const QStringList& key = recordKey(m_table);
    // The lookup key must match the table's key columns one by one, trimmed and ignoring case. An
    // empty snapshot or a different count gives "", which adds no condition.
    if (isEmpty() || lookupKey.size() != key.size()) return QString();
    for (qsizetype i = 0; i < key.size(); ++i)
        if (lookupKey[i].trimmed().compare(field(key[i]).trimmed(), Qt::CaseInsensitive) != 0) return QString();
    return andRowId(m_rowid);
}

std::shared_ptr<Recordset> Recordset::open(const QString& sql, QString* error)
{
    // Updatable form first: the same query with the rowid in front, when every column comes
    // from one table. Otherwise the text as given, read-only. Both refuse a stacked statement.
    sqlite3_stmt* st = nullptr;
    bool updatable = false;
    QString table;
    const QString ridSql = withRowId(sql);
    if (!ridSql.isEmpty()) {
        // A null error pointer keeps a failure of the rowid form silent, since the plain text is
        // tried next.
        if (sqlite3_stmt* rst = prepareOne(ridSql, nullptr)) {
            const int n = sqlite3_column_count(rst);
            // The rowid column alone does not make a result updatable. A column with no source
            // table (an expression) or from a second table (a join) makes the result read-only.
            updatable = n > 1;
            for (int i = 0; i < n && updatable; ++i) {
                const char* t = sqlite3_column_table_name(rst, i);
                if (!t) updatable = false;
                else if (i == 0) table = QString::fromUtf8(t);
                else if (QString::fromUtf8(t).compare(table, Qt::CaseInsensitive) != 0) updatable = false;
            }
            if (updatable) st = rst;
            else sqlite3_finalize(rst);
        }
    }
    if (!st) {
        // Only this plain attempt reports its error, and its failure returns nullptr.
        st = prepareOne(sql, error);
        if (!st) return nullptr;
    }
    sqlite3* conn = sqlite3_db_handle(st);
    // A read-only result keeps no table name, which also leaves m_rowids empty below.
    if (!updatable) table.clear();

    auto rs = std::shared_ptr<Recordset>(new Recordset);
    rs->m_table = table;
    // Column 0 of the updatable form is the rowid, so the cells and m_columns start at column 1.
    const int first = updatable ? 1 : 0;
    const int n = sqlite3_column_count(st);
    for (int i = first; i < n; ++i) {
        Column c;
        c.name = QString::fromUtf8(sqlite3_column_name(st, i));
        const char* origin = sqlite3_column_origin_name(st, i);
        const char* tab = sqlite3_column_table_name(st, i);
        c.origin = origin ? QString::fromUtf8(origin) : QString();
        c.table = tab ? QString::fromUtf8(tab) : QString();
        c.numeric = numericAffinity(sqlite3_column_decltype(st, i));
        rs->m_columns.append(c);
    }
    const int width = n - first;
    rs->m_cells.reserve(64 * width);
    if (updatable) rs->m_rowids.reserve(64);
    int rc;
    // Each row grows m_cells by one row of cells, which readRow fills in place; in the updatable
    // form the rowid is kept alongside at the same index.
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const qsizetype at = rs->m_cells.size();
        rs->m_cells.resize(at + width);
        rs->readRow(st, first, rs->m_cells.data() + at);
        if (updatable) rs->m_rowids.append(sqlite3_column_int64(st, 0));
        ++rs->m_rowCount;
    }
    // A step that ends in an error discards every row already read and returns nullptr.
    if (rc != SQLITE_DONE) {
        if (error) *error = engineError(conn);
        sqlite3_finalize(st);
        return nullptr;
    }
    sqlite3_finalize(st);
    return rs;
}

// Columns first.. of the statement's current row into out. A reloaded row appends its long
// texts again; the replaced bytes stay unused until the recordset goes.
void Recordset::readRow(sqlite3_stmt* st, int first, Cell* out)
{
    // Each value fetched once: on a connection without a mutex (NOMUTEX) the value is as safe
    // to read as through the sqlite3_column_ calls, which each fetch it again.
    const int n = sqlite3_column_count(st);
    for (int i = first; i < n; ++i) {
        Cell& c = out[i - first];
        // Integers and doubles sit in the payload. A text of at most Cell::kShort bytes is copied
        // inline with its size in shortSize. A longer text, and any blob whatever its size, goes
        // to the end of m_bytes, and the payload holds a 64-bit offset followed by a 32-bit
        // length.
        c.shortSize = 0;
        sqlite3_value* v = sqlite3_column_value(st, i);
        const int type = sqlite3_value_type(v);
        switch (type) {
        case SQLITE_NULL:
            c.kind = Cell::Null;
            break;
        case SQLITE_INTEGER:
            c.kind = Cell::Integer;
            store<qint64>(c.payload, sqlite3_value_int64(v));
            break;
        case SQLITE_FLOAT:
            c.kind = Cell::Real;
            store<double>(c.payload, sqlite3_value_double(v));
            break;
        default: {
            const bool blob = type == SQLITE_BLOB;
            const char* bytes = blob ? static_cast<const char*>(sqlite3_value_blob(v))
                                     : reinterpret_cast<const char*>(sqlite3_value_text(v));
            // The size is asked for after the text or blob pointer, so it is the byte length of
            // that form.
            const int size = sqlite3_value_bytes(v);
            if (!blob && size <= Cell::kShort) {
                c.kind = Cell::ShortText;
                c.shortSize = static_cast<quint8>(size);
                if (size > 0) std::memcpy(c.payload, bytes, size);
            } else {
                c.kind = blob ? Cell::Blob : Cell::Text;
                store<qint64>(c.payload, m_bytes.size());
                store<quint32>(c.payload + sizeof(qint64), static_cast<quint32>(size));
                m_bytes.append(bytes, size);
            }
            break;
        }
        }
    }
}

QByteArrayView Recordset::cellBytes(const Cell& c) const
{
    // An offset into m_bytes is kept rather than a pointer, so appending more bytes later leaves
    // earlier cells valid.
    if (c.kind == Cell::ShortText) return QByteArrayView(c.payload, c.shortSize);
    return QByteArrayView(m_bytes.constData() + load<qint64>(c.payload), load<quint32>(c.payload + sizeof(qint64)));
}

QVariant Recordset::cellValue(const Cell& c) const
{
    switch (c.kind) {
    case Cell::Null: return QVariant();
    // Integers become qlonglong, doubles double, blobs QByteArray, and both text kinds a QString
    // decoded from UTF-8.
    case Cell::Integer: return QVariant(static_cast<qlonglong>(load<qint64>(c.payload)));
    case Cell::Real: return QVariant(load<double>(c.payload));
    case Cell::Blob: return cellBytes(c).toByteArray();
    case Cell::ShortText:
    case Cell::Text: break;
    }
    return QString::fromUtf8(cellBytes(c));
}

// valueText(cellValue(c)) without the QVariant.
QString Recordset::cellText(const Cell& c) const
{
    switch (c.kind) {
    case Cell::Null: return QString();
    case Cell::Integer: return QString::number(load<qint64>(c.payload));
    // Doubles go through numberText so the text matches valueText of the same cell; blob bytes are
    // decoded as UTF-8 like texts.
    case Cell::Real: return numberText(load<double>(c.payload));
    case Cell::ShortText:
    case Cell::Text:
    case Cell::Blob: break;
    }
    return QString::fromUtf8(cellBytes(c));
}

bool Recordset::eof() const
{
    // A position of -1 or at m_rowCount is past either end.
    return m_pos < 0 || m_pos >= m_rowCount;
}

void Recordset::moveFirst()
{
    // A pending edit or new row is written before the cursor moves; a failure is not returned here
    // and stays in the last error.
    if (!m_dirtyCols.isEmpty() || m_adding) update();
    m_afterDelete = false;
    m_pos = 0;
}

void Recordset::moveNext()
{
    if (!m_dirtyCols.isEmpty() || m_adding) update();
    // After rows 0..4 lose row 2, old row 3 sits at index 2 where m_pos already points, so this
    // step only clears the flag.
    if (m_afterDelete) {
        // the deleted row's successor moved into its place
        m_afterDelete = false;
        return;
    }
    // The position stops at m_rowCount, the eof position, and never goes further.
    if (m_pos < m_rowCount) ++m_pos;
}

void Recordset::move(int row)
{
    if (!m_dirtyCols.isEmpty() || m_adding) update();
    m_afterDelete = false;
    // row is clamped to 0..m_rowCount, so a position past the end becomes eof.
    m_pos = qBound(0, row, m_rowCount);
}

qint64 Recordset::rowId(int row) const
{
    // A read-only result has no rowids and gives -1 for any row.
    return row >= 0 && row < m_rowids.size() ? m_rowids[row] : -1;
}

QString andRowId(qint64 rowid)
{
    // A negative rowid gives "", so appending the result adds no condition.
    return rowid < 0 ? QString() : QStringLiteral(" and _rowid_ = ") + QString::number(rowid);
}

QStringList Recordset::columnNames() const
{
    QStringList names;
    for (const Column& c : m_columns) names << c.name;
    return names;
}

int Recordset::columnIndex(const QString& name) const
{
    // The first column whose name matches, ignoring case, wins when names repeat.
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString Recordset::field(const QString& name) const
{
    return valueText(value(name));
}

QVariant Recordset::value(const QString& name) const
{
    const int c = columnIndex(name);
    if (c < 0) return QVariant();
    // A staged value comes first. A column not set on a new row reads as null, and so does every
    // column after a delete.
    if (m_adding || m_dirtyCols.contains(c)) {
        if (m_dirtyCols.contains(c)) return m_edit.value(c);
        if (m_adding) return QVariant();
    }
    if (eof() || m_afterDelete) return QVariant();
    return cellValue(cell(m_pos, c));
}

QString Recordset::text(int row, int col) const
{
    // An index outside the rows or columns gives an empty string rather than touching the cells.
    if (row < 0 || row >= m_rowCount || col < 0 || col >= m_columns.size()) return QString();
    return cellText(cell(row, col));
}

QVariant Recordset::rawValue(int row, int col) const
{
    if (row < 0 || row >= m_rowCount || col < 0 || col >= m_columns.size()) return QVariant();
    return cellValue(cell(row, col));
}

QString Recordset::valueText(const QVariant& v)
{
    // Invalid and null values both give ""; doubles use numberText so they read the same as
    // cellText.
    if (!v.isValid() || v.isNull()) return QString();
    if (v.typeId() == QMetaType::Double) return numberText(v.toDouble());
    return v.toString();
}

bool Recordset::fail(const QString& description)
{
    m_lastError = QStringLiteral("查詢錯誤") + description;
    noteFailure(m_lastError);
    return false;
}

bool Recordset::failStale()
{
    m_lastError = staleRecordText();
    noteFailure(m_lastError);
    return false;
}

QString Recordset::keyGuard(QVariantList* params) const
{
    QString guard;
    // For each key column of the table, the first result column from it adds an IS test with the
    // value as loaded. IS lets a null key match a null. A key column missing from the result adds
    // nothing.
    for (const QString& key : recordKey(m_table)) {
        for (int c = 0; c < m_columns.size(); ++c) {
            if (m_columns[c].origin.compare(key, Qt::CaseInsensitive) != 0) continue;
            guard += QStringLiteral(" AND \"%1\" IS ?").arg(m_columns[c].origin);
            *params << cellValue(cell(m_pos, c));
            break;
        }
    }
    return guard;
}

bool Recordset::isCurrentRow(const LoadedRow& loaded) const
{
    // The snapshot belongs to this row only when it is non-empty and has the same table and rowid.
    return !loaded.isEmpty() && loaded.m_table.compare(m_table, Qt::CaseInsensitive) == 0 && loaded.m_rowid == m_rowids[m_pos];
}

QString Recordset::valueGuard(const LoadedRow& loaded, QVariantList* params, bool all) const
{
    // The row loaded is compared in its key too: one whose key changed since is no longer that row.
    const bool shown = isCurrentRow(loaded);
    const QStringList& keys = recordKey(m_table);
    QString guard;
    for (int c = 0; c < m_columns.size(); ++c) {
        const QString& origin = m_columns[c].origin;
        // Key columns are guarded when the snapshot is of this row, edited columns always, and
        // every column when all is set. The value compared is the snapshot's, or the loaded cell's
        // when the snapshot has no such column.
        const bool key = shown && keys.contains(origin, Qt::CaseInsensitive);
        if (!key && !all && !m_dirtyCols.contains(c)) continue;
        const auto it = shown ? loaded.m_values.constFind(origin.toLower()) : loaded.m_values.constEnd();
        // Without all, a key column missing from the snapshot is skipped, since keyGuard already
        // tests it against the cells.
        if (key && !all && it == loaded.m_values.constEnd()) continue;
        // compared as stored: a change of letter case is a change
        guard += QStringLiteral(" AND \"%1\" IS ? COLLATE BINARY").arg(origin);
        *params << (it != loaded.m_values.constEnd() ? *it : cellValue(cell(m_pos, c)));
    }
    return guard;
}

LoadedRow Recordset::loadedRow(int row) const
{
    LoadedRow loaded;
    // A negative row means the current one, and there is none right after a delete.
    if (row < 0) row = m_afterDelete ? -1 : m_pos;
    // A read-only result or a row out of range gives an empty snapshot, which isCurrentRow
    // rejects.
    if (!isUpdatable() || row < 0 || row >= m_rowCount) return loaded;
    loaded.m_table = m_table;
    loaded.m_rowid = m_rowids[row];
    for (int c = 0; c < m_columns.size(); ++c) loaded.m_values.insert(m_columns[c].origin.toLower(), cellValue(cell(row, c)));
    return loaded;
}

bool Recordset::setField(const QString& name, const QVariant& value)
{
    const int c = columnIndex(name);
    if (c < 0) {
        // A refused value sets m_editRefused, so the next update fails as a whole rather than
        // writing only the accepted fields.
        m_editRefused = true;
        return fail(QStringLiteral("找不到欄位") + name);
    }
    if (!m_adding && (eof() || m_afterDelete)) {
        m_editRefused = true;
        return fail(QStringLiteral("沒有目前的記錄,或記錄已被刪除"));
    }
    QVariant v = value;
    // Text for a numeric column is converted by toNumberValue and refused if it is no number. A
    // non-null non-text value for a text column is stored as its text.
    if (m_columns[c].numeric && value.typeId() == QMetaType::QString) {
        bool ok = false;
        v = toNumberValue(value.toString(), &ok);
        if (!ok) {
            m_editRefused = true;
            return fail(QStringLiteral("資料類型不符:欄位%2只能存放數字,「%1」不是數字").arg(value.toString(), m_columns[c].name));
        }
    } else if (!m_columns[c].numeric && value.isValid() && !value.isNull() && value.typeId() != QMetaType::QString) {
        v = valueText(value);
    }
    // m_edit is sized here as well, because an existing row can be edited without addNew.
    if (m_edit.size() != m_columns.size()) m_edit.resize(m_columns.size());
    m_edit[c] = v;
    // Columns keep the order of their first set, which is the column order of the written SQL.
    if (!m_dirtyCols.contains(c)) m_dirtyCols.append(c);
    m_lastError.clear();
    return true;
}

void Recordset::addNew()
{
    // Starting a new row discards any edit still pending.
    cancelUpdate();
    m_adding = true;
    m_edit = QVector<QVariant>(m_columns.size());
}

void Recordset::cancelUpdate()
{
    m_adding = false;
    m_editRefused = false;
    m_dirtyCols.clear();
    m_edit.clear();
}

bool Recordset::update(const LoadedRow& loaded)
{
    if (!m_adding && m_dirtyCols.isEmpty()) {
        // With nothing staged, an earlier refused value is still reported once as a failure.
        if (m_editRefused) {
            m_editRefused = false;
            return fail(QStringLiteral("欄位的值未被接受,資料未寫入"));
        }
        return true;
    }
    // One refused value voids the whole edit, accepted fields included.
    if (m_editRefused) {
        cancelUpdate();
        return fail(QStringLiteral("欄位的值未被接受,資料未寫入"));
    }
    if (!isUpdatable()) {
        cancelUpdate();
        return fail(QStringLiteral("此查詢結果不能寫回資料庫"));
    }
    QStringList cols;
    QVariantList params;
    for (int c : std::as_const(m_dirtyCols)) {
        cols << QLatin1Char('"') + m_columns[c].origin + QLatin1Char('"');
        params << m_edit[c];
    }
    QString sql;
    if (m_adding) {
        if (cols.isEmpty())
            sql = QStringLiteral("INSERT INTO \"%1\" DEFAULT VALUES").arg(m_table);
        else
            sql = QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                      .arg(m_table, cols.join(QLatin1Char(',')), QStringList(cols.size(), QStringLiteral("?")).join(QLatin1Char(',')));
    } else {
        QStringList sets;
        for (const QString& c : std::as_const(cols)) sets << c + QStringLiteral("=?");
        // Besides the rowid, keyGuard and valueGuard add conditions, for example UPDATE "t" SET
        // "a"=? WHERE _rowid_=? AND "id" IS ? AND "a" IS ? COLLATE BINARY, so a row changed since
        // loading matches nothing.
        sql = QStringLiteral("UPDATE \"%1\" SET %2 WHERE _rowid_=?").arg(m_table, sets.join(QLatin1Char(',')));
        params << m_rowids[m_pos];
        sql += keyGuard(&params);
        sql += valueGuard(loaded, &params);
    }
    QString error;
    qint64 rowid = 0;
    int changes = 0;
    if (writeShouldFail(sql)) {
        cancelUpdate();
        return fail(QStringLiteral("forced failure"));
    }
    if (!execBound(sql, params, &error, &rowid, &changes)) {
        cancelUpdate();
        return fail(error);
    }
    // An UPDATE that changed no row found the row gone or different, and is reported as stale.
    if (!m_adding && changes == 0) {
        cancelUpdate();
        return failStale();
    }
    if (m_adding) {
        // A new row is appended at the end and becomes current. reloadRow then fills it from the
        // database, so defaults and stored conversions show.
        m_cells.resize(m_cells.size() + m_columns.size());
        m_rowids.append(rowid);
        m_pos = m_rowCount++;
        m_afterDelete = false;
        reloadRow(m_pos, rowid);
    } else {
        reloadRow(m_pos, m_rowids[m_pos]);
    }
    // Staging is cleared before the listeners run, so they see the written state.
    cancelUpdate();
    m_lastError.clear();
    noteSuccess();
    notify();
    return true;
}

bool Recordset::reloadRow(int row, qint64 rowid)
{
    QStringList cols;
    for (const Column& c : std::as_const(m_columns)) cols << QLatin1Char('"') + c.origin + QLatin1Char('"');
    // Selects the origin columns in result order by rowid, so readRow with first 0 fills the row's
    // cells directly.
    const QString sql = QStringLiteral("SELECT %1 FROM \"%2\" WHERE _rowid_=?").arg(cols.join(QLatin1Char(',')), m_table);
    sqlite3* conn = connection(nullptr);
    if (!conn) return false;
    sqlite3_stmt* st = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(conn, text.constData(), text.size(), &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return false;
    }
    sqlite3_bind_int64(st, 1, rowid);
    const bool found = sqlite3_step(st) == SQLITE_ROW;
    // If the row is gone or the statement fails, the cells keep their old contents and false is
    // returned.
    if (found) readRow(st, 0, m_cells.data() + row * m_columns.size());
    sqlite3_finalize(st);
    return found;
}

bool Recordset::deleteCurrent(const LoadedRow& loaded)
{
    // Any pending edit is discarded, not written.
    cancelUpdate();
    if (eof() || m_afterDelete) return fail(QStringLiteral("沒有目前的記錄,或記錄已被刪除"));
    if (!isUpdatable()) return fail(QStringLiteral("此查詢結果不能寫回資料庫"));
    QVariantList params = {m_rowids[m_pos]};
    // With all set, every column is compared, so any change since loading makes the delete match
    // nothing.
    const QString sql = QStringLiteral("DELETE FROM \"%1\" WHERE _rowid_=?").arg(m_table) + valueGuard(loaded, &params, true);
    if (writeShouldFail(sql)) return fail(QStringLiteral("forced failure"));
    QString error;
    int changes = 0;
    if (!execBound(sql, params, &error, nullptr, &changes)) return fail(error);
    if (changes == 0) return failStale();
    // The row's cells and rowid are removed, and its long texts stay in m_bytes. m_pos now points
    // at the successor, and m_afterDelete makes value read null and moveNext stay put.
    m_cells.remove(m_pos * m_columns.size(), m_columns.size());
    --m_rowCount;
    m_rowids.remove(m_pos);
    m_afterDelete = true;
    m_lastError.clear();
    noteSuccess();
    notify();
    return true;
}

void Recordset::addListener(const void* owner, std::function<void()> fn)
{
    // An owner may register several callbacks; removeListener drops all of them together.
    m_listeners.append({owner, std::move(fn)});
}

void Recordset::removeListener(const void* owner)
{
    // Walking backwards keeps removals from skipping the next entry.
    for (int i = m_listeners.size() - 1; i >= 0; --i)
        if (m_listeners[i].first == owner) m_listeners.remove(i);
}

void Recordset::notify()
{
    // Callbacks run from a copy, so one can add or remove listeners while notification goes on.
    const auto listeners = m_listeners;
    for (const auto& l : listeners) l.second();
}

}  // namespace db
