#include "store/document/PrinterCheck.h"

#include "persist/UiServices.h"
#include "platform/base/Resource.h"
#include "resources/database.h"
#include "store/document/RegistersDocument.h"
#include "text/NamedStringMap.h"
#include "text/TermTable.h"

namespace {

CPrinterCheck g_noDefaultPrinter;
CPrinterCheck* g_pPrinterCheck = nullptr;
BOOL g_bResetPrinters = FALSE;

} // namespace

CPrinterCheck& GetPrinterCheck()
{
    return g_pPrinterCheck ? *g_pPrinterCheck : g_noDefaultPrinter;
}

CPrinterCheck* SetPrinterCheck(CPrinterCheck* pCheck)
{
    CPrinterCheck* previous = g_pPrinterCheck;
    g_pPrinterCheck = pCheck;
    return previous;
}

void SetResetPrintersRequested(BOOL requested)
{
    g_bResetPrinters = requested;
}

BOOL IsResetPrintersRequested()
{
    return g_bResetPrinters;
}

void CheckPrinterConfigurations(CRegistersDocument& document)
{
    CDocumentCollection* pConfigs = document.GetOwnItemType(CDocumentCollection::kPrinterPaperConfigs);
    if (!pConfigs) return;
    if (IsResetPrintersRequested()) {
        pConfigs->RemoveAllItems();
        return;
    }
    CPrinterCheck& check = GetPrinterCheck();
    CNamedStringMap* pTexts = pConfigs->GetItemTexts();
    if (!pTexts || !check.HasDefaultPrinter()) return;
    CString names;
    for (POSITION pos = pTexts->GetStartPosition(); pos;) {
        CString name, text;
        pTexts->GetNextAssoc(pos, name, text);
        if (check.TestConfiguration(text) != CPrinterCheck::kConfigInvalid) continue;
        // Replacing the value of a key the walk has passed leaves the walk as it is.
        pTexts->SetAt(name, check.ResetToDefaultPrinter(text));
        if (!names.IsEmpty()) names += "\n- ";
        names += name;
    }
    if (names.IsEmpty()) return;
    // Loaded raw and formatted before the terms are substituted, since the names are the user's.
    char format[1024];
    LoadStringRaw(IDS_DB_INVALID_PRINTER_CONFIGS, format, int(sizeof format));
    CString message, shown;
    message.Format(format, LPCTSTR(names));
    SubstituteTerms(message, shown);
    GetUiServices().ShowMessage(shown, kMessageBoxInformation, 0);
}
