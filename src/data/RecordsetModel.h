#pragma once

#include "Recordset.h"

#include <QAbstractTableModel>
#include <QHash>

namespace db {

// Presents a recordset to grids, lists and combos. Column headers are the field names
// until a caption is set. Display-only: windows write through the recordset.
class RecordsetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RecordsetModel(RecordsetPtr rs = nullptr, QObject* parent = nullptr);
    ~RecordsetModel() override;

    void setRecordset(RecordsetPtr rs);
    RecordsetPtr recordset() const { return m_rs; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role = Qt::EditRole) override;

    // Column of a field name (case-insensitive), -1 when absent.
    int fieldColumn(const QString& field) const;

private:
    void attach();
    void detach();

    RecordsetPtr m_rs;
    QHash<int, QString> m_captions;
};

}  // namespace db
