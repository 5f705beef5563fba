#include "store/document/ConfigChange.h"

#include "store/document/RegistersDocument.h"
#include "store/registers/Register.h"

void NoteConfigChanged(CRegistersDocument& document)
{
    document.SetModifiedFlag(TRUE);
    document.NotifyConfigChanged();
    for (int n = 0; n < document.GetRegisterCount(); ++n) {
        CRegister* reg = document.GetRegister(n);
        reg->ClearFormList();
        reg->AddStockExportLayouts();
    }
    document.NotifyViews(nullptr);
}
