#include "store/schema/FieldEditors.h"

namespace {
CFieldDialogs* g_pFieldDialogs = nullptr;
} // namespace

void SetFieldDialogs(CFieldDialogs* dialogs)
{
    g_pFieldDialogs = dialogs;
}

CFieldDialogs* GetFieldDialogs()
{
    return g_pFieldDialogs;
}
