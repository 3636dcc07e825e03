#include "OnDemandCombo.h"

#include "Binding.h"
#include "Platform.h"
#include "data/ExecuteSQL.h"

#include <QKeyEvent>

namespace app {

OnDemandCombo::OnDemandCombo(QWidget* parent) : QComboBox(parent) {}

void OnDemandCombo::bindOnDemand(const QString& query, const QString& listField)
{
    m_query = query;
    m_listField = listField;
    m_pending = true;
}

bool OnDemandCombo::fetchList()
{
    if (!m_pending) return true;
    QString status;
    const db::RecordsetPtr rs = db::ExecuteSQL(m_query, status);
    if (!rs) {
        queryErrorNotice(status);  // an empty list is never taken for no rows
        return false;
    }
    bindCombo(this, rs, m_listField);
    m_pending = false;
    return true;
}

void OnDemandCombo::showPopup()
{
    fetchList();
    QComboBox::showPopup();
}

void OnDemandCombo::keyPressEvent(QKeyEvent* event)
{
    // An editable combo passes other keys to its text; a plain one searches its items.
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        fetchList();
        break;
    default:
        if (!isEditable()) fetchList();
        break;
    }
    QComboBox::keyPressEvent(event);
}

void OnDemandCombo::wheelEvent(QWheelEvent* event)
{
    fetchList();
    QComboBox::wheelEvent(event);
}

}  // namespace app
