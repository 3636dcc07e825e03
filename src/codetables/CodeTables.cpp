#include "CodeTables.h"

#include "CodeTableForm.h"
#include "FrmFactory.h"
#include "FrmGandF.h"
#include "FrmUnit.h"
#include "app/WindowRegistry.h"

namespace codetables {

void registerCodeTableWindows()
{
    for (const CodeTableSpec& spec : CodeTableForm::members())
        app::registerWindow(spec.name, [spec] { return new CodeTableForm(spec); });
    app::registerWindow(QStringLiteral("frmUnit"), [] { return new FrmUnit; });
    app::registerWindow(QStringLiteral("frmGandF"), [] { return new FrmGandF; });
    app::registerWindow(QStringLiteral("frmFactory"), [] { return new FrmFactory; });
}

}  // namespace codetables
