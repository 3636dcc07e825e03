/*
 * Presents a shared recordset to Qt views as a flat table, reading counts, cell text and column
 * names from it on every call. The only state kept here is the caption map that setHeaderData
 * fills. The model registers a listener keyed by its own address, so each write the recordset
 * reports resets the views. detach runs in the destructor and before a recordset is swapped, so no
 * callback reaches a dead or stale model.
 */
#include "RecordsetModel.h"

namespace db {

RecordsetModel::RecordsetModel(RecordsetPtr rs, QObject* parent)
    : QAbstractTableModel(parent), m_rs(std::move(rs))
{
    attach();
}

RecordsetModel::~RecordsetModel()
{
    detach();
}

void RecordsetModel::attach()
{
    if (m_rs)
        m_rs->addListener(this, [this] {
            // An empty reset pair is enough: views drop what they cached and ask rowCount and data
            // again, which also covers rows added or deleted.
            beginResetModel();
            endResetModel();
        });
}

void RecordsetModel::detach()
{
    if (m_rs) m_rs->removeListener(this);
}

void RecordsetModel::setRecordset(RecordsetPtr rs)
{
    // Detaching inside the reset keeps the old recordset from calling into this model after the
    // swap. Captions are cleared because their sections now mean the new recordset's columns.
    beginResetModel();
    detach();
    m_rs = std::move(rs);
    m_captions.clear();
    attach();
    endResetModel();
}

int RecordsetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_rs ? 0 : m_rs->recordCount();
}

int RecordsetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_rs ? 0 : m_rs->columnCount();
}

QVariant RecordsetModel::data(const QModelIndex& index, int role) const
{
    if (!m_rs || !index.isValid()) return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole) return m_rs->text(index.row(), index.column());
    return QVariant();
}

QVariant RecordsetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || !m_rs) return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical) return QVariant();
    if (section < 0 || section >= m_rs->columnCount()) return QVariant();
    return m_captions.contains(section) ? m_captions.value(section) : m_rs->column(section).name;
}

bool RecordsetModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || (role != Qt::EditRole && role != Qt::DisplayRole)) return false;
    m_captions.insert(section, value.toString());
    emit headerDataChanged(orientation, section, section);
    return true;
}

int RecordsetModel::fieldColumn(const QString& field) const
{
    return m_rs ? m_rs->columnIndex(field) : -1;
}

}  // namespace db
