/*
 * Registers a window factory under each name: one CodeTableForm per entry of
 * CodeTableForm::members(), whose lambda captures its kind by value, then the unit,
 * reward-and-punishment and company windows.
 */
#include "CodeTables.h"

#include "CodeTableForm.h"
#include "FrmFactory.h"
#include "FrmGandF.h"
#include "FrmUnit.h"
#include "app/WindowRegistry.h"

namespace codetables {

void registerCodeTableWindows()
{
    for (const CodeTableKind& kind : CodeTableForm::members())
        app::registerWindow(kind.name, [kind] { return new CodeTableForm(kind); });
    app::registerWindow(QStringLiteral("frmUnit"), [] { return new FrmUnit; });
    app::registerWindow(QStringLiteral("frmGandF"), [] { return new FrmGandF; });
    app::registerWindow(QStringLiteral("frmFactory"), [] { return new FrmFactory; });
}

}  // namespace codetables
