#include "ui/entry/EntryRoadsInstall.h"

#include "platform/gui/Wnd.h"
#include "store/records/Record.h"
#include "store/records/RecordEntryWindow.h"
#include "store/registers/EntryDialog.h"
#include "store/registers/Register.h"
#include "text/gui/WindowUtilities.h"
#include "ui/entry/LinkedRecordsDlg.h"

#include <memory>

namespace {

// The road's mode is the window's entry flags and its context the parent window.
BOOL OpenRecordEntryWindow(CRecord& record, const CEntryDialogRequest& request, CEntryDialogResult& result)
{
    std::unique_ptr<CRecordEntryWindow> window(record.OpenEntryDialog(
        request.m_bNew, request.m_nMode, request.m_strTitle, static_cast<CWnd*>(request.m_pContext)));
    if (!window) {
        ErrorBeep();
        return FALSE;
    }
    result.m_bAccepted = window->RunModalOK();
    result.m_bChanged = result.m_bAccepted && window->IsRecordModified();
    return TRUE;
}

int AddLinkedRecord(CRegister& reg, const CRecord* pTemplate, const CObArray& presets, int presetFlags,
                    int entryFlags, CWnd* pParent)
{
    int r = CRegister::kNoRecord;
    reg.AddNewRecord(pTemplate, &presets, DWORD(presetFlags), entryFlags, pParent, nullptr, &r);
    return r;
}

BOOL EditLinkedRecord(CRegister& reg, int r, int entryFlags, CWnd* pParent)
{
    return reg.EditRecord(r, entryFlags, pParent, nullptr, nullptr);
}

} // namespace

void InstallEntryRoads()
{
    SetEntryDialogOpener(OpenRecordEntryWindow);
    CLinkedRecordRoads roads;
    roads.addRecord = AddLinkedRecord;
    roads.editRecord = EditLinkedRecord;
    SetLinkedRecordRoads(roads);
}
