#pragma once

#include "Lookup.h"

#include <QComboBox>
#include <QString>

namespace app {

// A combo whose list is fetched the first time it is needed: before its popup shows (mouse,
// F4, Alt+Down, or a call of showPopup) and before the arrow or page keys or the wheel step
// through it. Typing and setting its text never fetch. A window opens without paying for a
// long list (every employee) that the operator may never look at.
class OnDemandCombo : public QComboBox {
    Q_OBJECT
public:
    explicit OnDemandCombo(QWidget* parent = nullptr);

    // Lists `listField` of `query` (as bindCombo does) once the list is first needed. Called
    // again, the next need fetches afresh.
    void bindOnDemand(const QString& query, const QString& listField);
    bool listPending() const { return m_pending; }
    // Fetches and binds now when still pending. False when the query failed; the next need
    // tries again. Stepping keys and the wheel, after a failure told, neither wait for a lock nor
    // tell again; the popup (a command) waits and tells.
    bool fetchList(bool stepping = false);

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QString m_query;
    QString m_listField;
    bool m_pending = false;
    Lookup m_lookup;
};

}  // namespace app
