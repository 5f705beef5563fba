#include "forms/designer/gui/DocFormCommands.h"

#include "forms/designer/gui/DocFormWnd.h"
#include "forms/model/DocForm.h"
#include "persist/RecentList.h"
#include "store/document/DocSettings.h"
#include "store/document/RegisterDatabase.h"
#include "store/document/RegistersDocument.h"
#include "store/namedlists/DocumentItemTypes.h"
#include "store/namedlists/PrinterPaperConfig.h"
#include "store/registers/FormListType.h"
#include "store/registers/Register.h"
#include "store/schema/FormType.h"
#include "ui/config/gui/NamedListCommands.h"
#include "ui/dialogs/MessageHelpers.h"

BOOL EditDocFormPrinterPaper(CRegister& reg, const CString& formName, CWnd* parent)
{
    // Each name goes in as an argument: a "%" or "~" in it shows as it stands.
    const CString text = FindDocFormText(reg, formName);
    if (text.IsEmpty()) {
        ShowWarningMsg(nullptr, 0, "Unknown form '%s'", LPCTSTR(formName));
        return FALSE;
    }
    CDocForm form;
    if (!form.FromText(text)) {
        ShowWarningMsg(nullptr, 0, "Invalid form '%s'", LPCTSTR(formName));
        return FALSE;
    }
    const CString configName = form.m_settings.m_printerPaperName;
    CNamedItemType* configurations = PrinterPaperListOf(&reg);
    CString configText;
    if (!configurations || !configurations->m_items.Lookup(configName, configText)) {
        ShowWarningMsg(nullptr, 0, "Unknown printer/paper configuration '%s'", LPCTSTR(configName));
        return FALSE;
    }
    if (!CPrinterPaperConfig().FromText(configText)) {
        ShowWarningMsg(nullptr, 0, "Invalid printer/paper configuration '%s'", LPCTSTR(configName));
        return FALSE;
    }
    CRegistersDocument* database = DatabaseOf(&reg);
    // The list's own editing stores the text and picture and marks the database modified.
    if (!EditListItem(*configurations, configName, parent, DocumentContext(database), 0)) return FALSE;
    if (database) database->NotifyViews(nullptr);
    return TRUE;
}

void ListRecentDocForms(CRegister& reg, CStringArray& names)
{
    names.RemoveAll();
    CDocSettings* settings = DatabaseSettingsOf(&reg);
    const CRecentList* recent = settings ? settings->GetDocFormPrintList(reg.GetTypeIndex()) : nullptr;
    if (!recent) return;
    const auto& forms = static_cast<CFormListType&>(reg.GetFormListType(kFormKindDocument));
    for (const CString& name : recent->m_items)
        if (forms.HasItem(name)) names.Add(name);
}
