/*
 * Builds the widgets and layouts of the event registration forms and wraps their database calls.
 * Each make function creates a child of the parent, gives it an object name and returns it, and
 * makeButtonRow and makeLabelledGrid place these widgets into layouts. trimmedText and setDateText
 * move values between boxes and stored text. execute and writeAll turn a database call into a
 * success flag, and writeAll also gives a status text on failure. onFocusOut attaches a handler
 * through an event filter that the control owns.
 */
#include "FormParts.h"

#include "data/Database.h"
#include "data/ExecuteSQL.h"
#include "data/SettingsStore.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace events {
namespace {

class FocusOutWatcher : public QObject {
public:
    FocusOutWatcher(QObject* parent, std::function<void()> handler) : QObject(parent), m_handler(std::move(handler)) {}

protected:
    // The handler runs on each focus loss, and the event is then passed on to the base filter, so
    // the control still handles the focus change itself.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) m_handler();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_handler;
};

}  // namespace

QLabel* makeTitle(QWidget* parent, const QString& caption)
{
    auto* title = makeLabel(parent, QStringLiteral("Label1"), caption);
    title->setAlignment(Qt::AlignCenter);
    QFont font = title->font();
    // The title is six points larger than the label's default font.
    font.setPointSize(font.pointSize() + 6);
    font.setBold(true);
    title->setFont(font);
    return title;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QLineEdit* makeText(QWidget* parent, const QString& name, bool locked)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(locked);
    box->setMinimumWidth(120);
    return box;
}

QComboBox* makeCombo(QWidget* parent, const QString& name)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    // Typed text stays the current text only: it is never added to the list, and no completion is
    // offered.
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->setMinimumWidth(120);
    return combo;
}

QDateEdit* makeDate(QWidget* parent, const QString& name)
{
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return picker;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setMinimumWidth(86);
    return button;
}

QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    return frame;
}

QHBoxLayout* makeButtonRow(QWidget* parent, std::initializer_list<ButtonSpec> buttons)
{
    auto* row = new QHBoxLayout;
    for (const ButtonSpec& b : buttons) {
        *b.button = makeButton(parent, QString::fromLatin1(b.name), QString::fromUtf8(b.caption));
        row->addWidget(*b.button);
    }
    return row;
}

QGridLayout* makeLabelledGrid(QWidget* parent, std::initializer_list<Labelled> pairs, int perRow)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    int i = 0;
    for (const Labelled& p : pairs) {
        const int row = i / perRow;
        // Each pair takes two columns, the label and then its box; with perRow 3, the fifth pair
        // (i = 4) goes to row 1, columns 2 and 3.
        const int col = (i % perRow) * 2;
        QLabel* label = makeLabel(parent, QString::fromLatin1(p.name), QString::fromUtf8(p.caption));
        // A box that can grow vertically gets its label aligned to the top, and its row takes the
        // spare height.
        const bool tall = p.box && (p.box->sizePolicy().verticalPolicy() & QSizePolicy::ExpandFlag);
        label->setAlignment(Qt::AlignRight | (tall ? Qt::AlignTop : Qt::AlignVCenter));
        grid->addWidget(label, row, col);
        if (p.box) grid->addWidget(p.box, row, col + 1);
        else grid->addLayout(p.layout, row, col + 1);
        if (tall) grid->setRowStretch(row, 1);
        ++i;
    }
    // Only the odd columns, which hold the boxes, stretch, so the labels keep their own width.
    for (int c = 1; c < perRow * 2; c += 2) grid->setColumnStretch(c, 1);
    return grid;
}

void setTabChain(const QList<QWidget*>& controls)
{
    // Each control follows the one before it in tab order; a list of one control or none sets
    // nothing.
    for (int i = 0; i + 1 < controls.size(); ++i) QWidget::setTabOrder(controls[i], controls[i + 1]);
}

QString trimmedText(const QLineEdit* box)
{
    return box->text().trimmed();
}

QString trimmedText(const QComboBox* combo)
{
    return combo->currentText().trimmed();
}

void setDateText(QDateEdit* picker, const QString& stored)
{
    const QString text = stored.trimmed();
    // The stored short date style is tried first, then ISO; text matching neither leaves the
    // picker's date unchanged.
    QDate date = QDate::fromString(text, db::shortDateStyle());
    if (!date.isValid()) date = QDate::fromString(text, Qt::ISODate);
    if (date.isValid()) picker->setDate(date);
}

bool execute(const QString& sql)
{
    QString status;
    db::ExecuteSQL(sql, status);
    // The returned recordset is ignored, and success is whatever db::lastCallFailed reports after
    // the call.
    return !db::lastCallFailed();
}

bool writeAll(const std::function<bool()>& body, QString* status)
{
    QString error;
    if (db::runInTransaction(body, &error)) return true;
    *status = db::lastCallFailed() ? db::lastFailureStatus() : QStringLiteral("查詢錯誤") + error;
    return false;
}

void onFocusOut(QWidget* control, std::function<void()> handler)
{
    // The watcher is a child of the control and goes with it, and each call adds one more watcher.
    control->installEventFilter(new FocusOutWatcher(control, std::move(handler)));
}

}  // namespace events
