/*
 * Runs a record's entry window for an edit or a new record and settles the working copy
 * afterwards. An edit goes through CanBeginRecordUpdate, BeginUpdate, the modal window and
 * FinishUpdate; an addition goes through CreateRecord, the same window runner and FinishNewRecord.
 * Both keep the record in a CRecordPtr during the modal run and ask that holder again afterwards.
 * The outcome code decides whether the copy is kept.
 */
#include "ui/entry/RecordSelectorEntry.h"

#include "platform/gui/Wnd.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "ui/drawing/WindowUtilities.h"
#include "store/records/RecordEntryWindow.h"
#include "ui/dialogs/MessageHelpers.h"

#include <memory>

namespace {

BOOL SelectorIsListed(CSortedRecordStream& list, int r)
{
    list.Consolidate(FALSE);
    // Position 0 is a hit too, so the result is compared with 0 and not used as a truth value.
    return list.Find(DWORD(r)) >= 0;
}

CString SelectorEntryTypeNoun(const CRegister& reg)
{
    CString noun = SelectorRecordTypeName(reg);
    noun.MakeLower();
    return noun;
}

// The held record's window; a record that is no longer there has none.
int SelectorRunEntryWindow(const CRecordPtr& held, BOOL bNew, int nEntryFlags, LPCTSTR lpszCaption,
                           CWnd* pParent)
{
    if (held.Get()) return RunRecordEntryWindow(*held.Get(), bNew, nEntryFlags, lpszCaption, pParent);
    ErrorBeep();
    return kEntryNoWindow;
}

} // namespace

int RunRecordEntryWindow(CRecord& record, BOOL bNew, int nEntryFlags, LPCTSTR lpszCaption, CWnd* pParent)
{
    // The window object is owned here, so every return path deletes it, the last one after its
    // modified state has been read.
    std::unique_ptr<CRecordEntryWindow> pWindow(
        record.OpenEntryDialog(bNew, nEntryFlags, lpszCaption, pParent));
    if (!pWindow) {
        ErrorBeep();
        return kEntryNoWindow;
    }
    if (!pWindow->RunModalOK()) return kEntryCancelled;
    return pWindow->IsRecordModified() ? kEntryChanged : kEntryUnchanged;
}

CString SelectorRecordTypeName(const CRegister& reg)
{
    // Three names are tried in turn: the schema's singular name, the register's type name, the
    // schema's type name. Without a schema only the register's name is left, and the result may be
    // empty.
    CString name = reg.GetSchema() ? reg.GetSchema()->m_strSingularName : CString();
    if (name.IsEmpty()) name = reg.m_strTypeName;
    if (name.IsEmpty() && reg.GetSchema()) name = reg.GetSchema()->m_strTypeName;
    return name;
}

BOOL CanBeginRecordUpdate(CRegister& reg, int r)
{
    if (!reg.HasRecord(r)) return FALSE;
    // A second working copy over one already in the slot would lose the first edit.
    return !SelectorIsListed(reg.m_openUpdate, r) && !SelectorIsListed(reg.m_openNew, r);
}

void ReportUpdateRefused(CRegister& reg, int r)
{
    const CString noun = SelectorEntryTypeNoun(reg);
    // The caller passes only the number, not the cause, so existence is tested again to choose the
    // message.
    if (!reg.HasRecord(r))
        ShowInfoMsg(nullptr, 0, "The %s you selected no longer exists.", noun.GetString());
    else
        ShowInfoMsg(nullptr, 0,
                    "The %s '%s' is already open for editing in another window, so it cannot be changed here "
                    "until that window is closed.",
                    noun.GetString(), reg.GetRecordName(r).GetString());
}

int EditRecordInEntryWindow(CRegister& reg, int r, int nEntryFlags, LPCTSTR lpszCaption, CWnd* pParent)
{
    // The short circuit keeps BeginUpdate from being called for a record that is already listed as
    // open.
    if (!CanBeginRecordUpdate(reg, r) || !reg.BeginUpdate(r)) {
        ReportUpdateRefused(reg, r);
        return kEntryRefused;
    }
    // The working copy is held by number through the modal run: a cache trim may not take it away.
    CRecordPtr held(&reg, r);
    const int outcome = SelectorRunEntryWindow(held, FALSE, nEntryFlags, lpszCaption, pParent);
    // Only kEntryChanged commits; cancelling, OK without a change and a missing window all pass
    // FALSE. The holder is asked again because the record may have gone during the modal run.
    if (CRecord* pCopy = held.Get()) reg.FinishUpdate(pCopy, outcome == kEntryChanged);
    return outcome;
}

int AddRecordInEntryWindow(CRegister& reg, int nKind, int nEntryFlags, LPCTSTR lpszCaption, CWnd* pParent)
{
    CString reason;
    CRecord* pNew = reg.CreateRecord(nullptr, nullptr, DWORD(nKind), &reason);
    if (!pNew) {
        ShowWarningMsg(nullptr, 0, "Unable to add new record: %s", reason.GetString());
        return CRegister::kNoRecord;
    }
    // The number is copied out before the modal run, so that pNew is not needed afterwards.
    const int r = pNew->m_nRecordNumber;
    CRecordPtr held(&reg, r);
    const int outcome = SelectorRunEntryWindow(held, TRUE, nEntryFlags, lpszCaption, pParent);
    // OK keeps a new record whether or not the window reports changes: the user asked for it.
    const BOOL keep = outcome == kEntryChanged || outcome == kEntryUnchanged;
    if (CRecord* pRecord = held.Get()) reg.FinishNewRecord(pRecord, keep);
    return keep ? r : CRegister::kNoRecord;
}
