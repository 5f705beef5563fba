// The document's check and repair: the registers' five phases over every register under one progress
// window, the questions before it and the log after it; and the clearing of every History field.

#include "store/document/DatabaseRepair.h"

#include "persist/FileFormatException.h"
#include "persist/UiServices.h"
#include "persist/UserPrompts.h"
#include "store/document/DocumentCheckProgress.h"
#include "store/document/RegistersDocument.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterHook.h"
#include "text/TermTable.h"

#include <memory>

namespace {

constexpr const char* kAutomaticQuestion =
    "~AppName~ needs to run internal checks on this database before continuing. This operation could take "
    "a long time. The exact time taken depends on the size of your database, the speed of your computer, "
    "and the amount of memory available.\n\nDo you wish to proceed?";
// Declining the automatic repair keeps the database open as it is.
constexpr const char* kAutomaticDeclinedNote =
    "The database has not been checked. Every change you have made is kept; you can check and repair the "
    "database at any time with Repair Database.";
constexpr const char* kRequestedQuestion =
    "This operation will attempt to detect and fix data errors within the database. This may result in "
    "records being permanently deleted from your database. You are STRONGLY recommended to make a backup "
    "before doing this.\n\nAre you sure you want to continue?";
constexpr const char* kLongTimeQuestion =
    "This operation could take a long time.\n\nAre you sure you want to continue?";
constexpr const char* kAutomaticProgress = "Checking Database...";
constexpr const char* kRequestedProgress = "Repairing Database...";
constexpr const char* kRepairLogTitle = "Database Repair Log";
constexpr const char* kNoErrorsFound = "No errors found. Indexes rebuilt.";
// A damaged file could make a phase find something new on every run.
constexpr const char* kRunsExhaustedLine = "EThe check was still finding problems after %d runs of one pass; "
                                           "run Repair Database again to continue.";
constexpr const char* kCheckEndedLine = "EThe check ended early: %s";
constexpr const char* kClearHistoryQuestion =
    "This will clear the history field for every record in the database.\n\nAre you sure you want to "
    "continue?";
constexpr const char* kClearHistoryProgress = "Clearing History Fields...";

CRepairLogViewer& InstalledLogViewer()
{
    static CRepairLogViewer viewer;
    return viewer;
}

CString JoinLogLines(const CStringArray& log)
{
    CString text;
    for (INT_PTR i = 0; i < log.GetSize(); ++i)
        text += (i > 0 ? "\n" : "") + log[i];
    return text;
}

} // namespace

void ShowCheckLog(const CStringArray& lines, LPCTSTR title)
{
    if (InstalledLogViewer())
        InstalledLogViewer()(lines, title, kRepairLogListKind);
    else
        GetUiServices().ShowMessage(JoinLogLines(lines), kMessageBoxWarning, 0);
}

CRepairLogViewer SetRepairLogViewer(CRepairLogViewer viewer)
{
    CRepairLogViewer previous = std::move(InstalledLogViewer());
    InstalledLogViewer() = std::move(viewer);
    return previous;
}

BOOL CRegistersDocument::CheckAndRepair(BOOL requested)
{
    LONGLONG records = 0;
    for (int n = 0; n < m_registers.GetCount(); ++n)
        records += m_registers.GetAt(n)->m_allocated.GetCount();
    const BOOL large = records > kRepairQuestionRecords;
    if (requested) {
        if (!UserAskYesNo(kRequestedQuestion, EAnswer::no)) return FALSE;
        if (large && !UserAskYesNo(kLongTimeQuestion, EAnswer::no)) return FALSE;
    } else if (large && !UserAskYesNo(SubstitutedTerms(kAutomaticQuestion), EAnswer::yes)) {
        UserShowInfo(kAutomaticDeclinedNote);
        return FALSE;
    }

    std::unique_ptr<CProgressDisplay> pDisplay =
        OpenCheckProgress(requested ? kRequestedProgress : kAutomaticProgress, records);
    CDocumentCheckProgress progress(pDisplay.get());
    CStringArray log;
    // Not completed: cancelled through the progress window, or ended by an error (failed).
    BOOL completed = TRUE;
    BOOL failed = FALSE;
    {
        CUpdateLock lock(this);
        try {
            for (int phase = 0; phase < CRegister::kCheckPhaseCount && completed; ++phase) {
                BOOL changed = TRUE;
                for (int run = 0; run < kMaxRepairRuns && completed && changed; ++run) {
                    LONGLONG before = 0, total = 0;
                    for (int n = 0; n < m_registers.GetCount(); ++n) {
                        LONGLONG registerBefore = 0, registerTotal = 0;
                        m_registers.GetAt(n)->GetCheckWork(phase, registerBefore, registerTotal);
                        before += registerBefore;
                        total += registerTotal;
                    }
                    progress.SetRange(before, total);
                    changed = FALSE;
                    for (int n = 0; n < m_registers.GetCount() && completed; ++n) {
                        CRegister* pRegister = m_registers.GetAt(n);
                        if (n == 0) CRegister::SetCheckPhaseText(phase, pDisplay.get());
                        BOOL ok = TRUE, repeat = FALSE;
                        pRegister->RunCheckPhase(phase, progress, ok, repeat, log);
                        // A Cancel pressed during the register's work is seen here.
                        if (pDisplay) pDisplay->PumpMessages();
                        if (!ok || progress.IsCancelled()) completed = FALSE;
                        if (repeat) changed = TRUE;
                    }
                }
                if (completed && changed) {
                    CString line;
                    line.Format(kRunsExhaustedLine, kMaxRepairRuns);
                    log.Add(line);
                }
            }
        } catch (CException& e) {
            // A damaged entry the first phase did not remove, or a failing rebuild: the check ends with
            // the error, and the changes made so far stay for the user to save or not.
            const auto* pFormat = DynamicDowncast<CFileFormatException>(&e);
            CString line;
            line.Format(kCheckEndedLine,
                        LPCTSTR(pFormat ? pFormat->GetMessageText(GetPathName()) : e.GetErrorMessage()));
            log.Add(line);
            completed = FALSE;
            failed = TRUE;
        }
        // A check cancelled or ended by an error did not reach the phase that lets these go.
        for (int n = 0; n < m_registers.GetCount(); ++n)
            m_registers.GetAt(n)->ForgetCheckStart();
    }
    pDisplay.reset();
    m_bIndexCheckStopped = FALSE;
    NotifyViews(nullptr);
    // Every record the check kept was written back, so the database holds changes either way.
    SetModifiedFlag(TRUE);
    // The automatic check shows its log only for the error that ended it; a cancelled one has not
    // rebuilt the indexes, so it does not say so.
    if (requested || failed) {
        if (log.GetSize() == 0) {
            if (completed) UserShowInfo(kNoErrorsFound);
        } else {
            ShowCheckLog(log, kRepairLogTitle);
        }
    }
    return completed;
}

void CRegistersDocument::OnIndexCheckFinding(int finding)
{
    if (finding == CRegisterIndex::kIndexCheckRepairWanted)
        CheckAndRepair(FALSE);
    else if (finding == CRegisterIndex::kIndexCheckDeclined)
        m_bIndexCheckStopped = TRUE;
}

void CRegistersDocument::ClearHistoryFields()
{
    LONGLONG records = 0;
    for (int n = 0; n < m_registers.GetCount(); ++n)
        records += m_registers.GetAt(n)->m_allocated.GetCount();
    if (!UserAskYesNo(kClearHistoryQuestion, EAnswer::no)) return;
    std::unique_ptr<CProgressDisplay> pDisplay = OpenCheckProgress(kClearHistoryProgress, records);
    CDocumentCheckProgress progress(pDisplay.get());
    progress.SetRange(0, records);
    {
        CUpdateLock lock(this);
        for (int n = 0; n < m_registers.GetCount(); ++n)
            if (!m_registers.GetAt(n)->ClearHistoryFields(progress)) break;
    }
    pDisplay.reset();
    SetModifiedFlag(TRUE);
    NotifyViews(nullptr);
}

BOOL CRegistersDocument::WantsRepair() const
{
    for (int n = 0; n < m_registers.GetCount(); ++n)
        if (m_registers.GetAt(n)->m_bRebuildIndexes) return TRUE;
    return FALSE;
}
