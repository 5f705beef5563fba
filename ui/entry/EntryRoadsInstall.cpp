#include "ui/entry/EntryRoadsInstall.h"

#include "platform/gui/Wnd.h"
#include "store/records/Record.h"
#include "store/registers/EntryDialog.h"
#include "store/registers/Register.h"
#include "ui/entry/LinkedRecordsDlg.h"
#include "ui/entry/RecordSelectorEntry.h"

namespace {

// The road's mode is the window's entry flags and its context the parent window.
BOOL OpenRecordEntryWindow(CRecord& record, const CEntryDialogRequest& request, CEntryDialogResult& result)
{
    const int outcome = RunRecordEntryWindow(record, request.m_bNew, request.m_nMode, request.m_strTitle,
                                             static_cast<CWnd*>(request.m_pContext));
    if (outcome == kEntryNoWindow) return FALSE;
    result.m_bAccepted = outcome == kEntryUnchanged || outcome == kEntryChanged;
    result.m_bChanged = outcome == kEntryChanged;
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
