/*
 * Connects the register code to the entry windows by handing it functions that open them.
 * InstallEntryRoads registers the functions for editing a record, choosing one, and adding or
 * editing a linked one; it has to run before these roads are used. Each function translates
 * between the caller's request and the window's own arguments and outcome.
 */
#include "ui/entry/EntryRoadsInstall.h"

#include "platform/gui/Wnd.h"
#include "resources/record_selector.h"
#include "store/records/Record.h"
#include "store/registers/EntryDialog.h"
#include "store/registers/RecordChoice.h"
#include "store/registers/Register.h"
#include "ui/entry/LinkedRecordsDlg.h"
#include "ui/entry/RecordSelectorEntry.h"
#include "ui/entry/SelectRecordDlg.h"

namespace {

// The road's mode is the window's entry flags and its context the parent window.
BOOL OpenRecordEntryWindow(CRecord& record, const CEntryDialogRequest& request, CEntryDialogResult& result)
{
    // The context must hold a CWnd pointer, as the cast does not check it.
    const int outcome = RunRecordEntryWindow(record, request.m_bNew, request.m_nMode, request.m_strTitle,
                                             static_cast<CWnd*>(request.m_pContext));
    // FALSE means that no window was opened, and leaves the result untouched. A cancelled window
    // still answers TRUE, with both result flags false; kEntryUnchanged sets only m_bAccepted.
    if (outcome == kEntryNoWindow) return FALSE;
    result.m_bAccepted = outcome == kEntryUnchanged || outcome == kEntryChanged;
    result.m_bChanged = outcome == kEntryChanged;
    return TRUE;
}

int AddLinkedRecord(CRegister& reg, const CRecord* pTemplate, const CObArray& presets, int presetFlags,
                    int entryFlags, CWnd* pParent)
{
    // Stays kNoRecord, and is answered so, unless AddNewRecord stores a record number in it.
    int r = CRegister::kNoRecord;
    reg.AddNewRecord(pTemplate, &presets, DWORD(presetFlags), entryFlags, pParent, nullptr, &r);
    return r;
}

BOOL EditLinkedRecord(CRegister& reg, int r, int entryFlags, CWnd* pParent)
{
    return reg.EditRecord(r, entryFlags, pParent, nullptr, nullptr);
}

// The record-selection dialog, owned by the main window.
BOOL ChooseRecordInDialog(CRegister& reg, const CRecordChoiceRequest& request, int& chosen)
{
    CSelectRecordDlg dialog(IDD_SELECT_RECORD, nullptr, &reg, request.m_strNoun, request.m_nSelectorMode,
                            request.m_nRestriction, 0, nullptr, request.m_strIndex, request.m_strIndex2);
    // OK without a selected record counts as no choice, and `chosen` then keeps its value.
    if (dialog.DoModal() != IDOK || dialog.m_nSelected == CSelectRecordDlg::kNoRecord) return FALSE;
    chosen = dialog.m_nSelected;
    return TRUE;
}

} // namespace

void InstallEntryRoads()
{
    SetEntryDialogOpener(OpenRecordEntryWindow);
    SetRecordChooser(ChooseRecordInDialog);
    CLinkedRecordRoads roads;
    roads.addRecord = AddLinkedRecord;
    roads.editRecord = EditLinkedRecord;
    SetLinkedRecordRoads(roads);
}
