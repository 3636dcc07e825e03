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
    m_lookup.forget();
}

bool OnDemandCombo::fetchList(bool stepping)
{
    if (!m_pending) return true;
    const auto read = [this] {
        QString status;
        const db::RecordsetPtr rs = db::ExecuteSQL(m_query, status);
        if (!rs) return;  // an empty list is never taken for no rows
        bindCombo(this, rs, m_listField);
        m_pending = false;
    };
    return stepping ? m_lookup.run(m_query, read) : m_lookup.ensure(m_query, read) && !m_pending;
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
        fetchList(true);
        break;
    default:
        if (!isEditable()) fetchList(true);
        break;
    }
    QComboBox::keyPressEvent(event);
}

void OnDemandCombo::wheelEvent(QWheelEvent* event)
{
    fetchList(true);
    QComboBox::wheelEvent(event);
}

}  // namespace app
