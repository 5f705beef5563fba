// Detect Database Inconsistencies: the checks the record types' hooks offer, chosen by the user,
// remembered in the database's settings and run over every register under one progress window.

#include "store/document/DatabaseInconsistencies.h"

#include "persist/UserPrompts.h"
#include "store/document/DatabaseRepair.h"
#include "store/document/DocSettings.h"
#include "store/document/DocumentCheckProgress.h"
#include "store/document/RegistersDocument.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterHook.h"
#include "text/TermTable.h"

namespace {

constexpr const char* kLargeDatabaseQuestion =
    "This operation may take many minutes, as your database is quite large (%d records total).\n\nAre you "
    "sure you want to continue?";
constexpr const char* kProgressText = "Detecting inconsistencies...";
constexpr const char* kFindingsTitle = "Database Inconsistencies";
constexpr const char* kNoneFound = "No database inconsistencies were found.";
// Up to this many records the checks run without asking.
constexpr LONGLONG kQuietRecords = 1000;

// The local static is built on the first call, so a chooser can be installed even while other
// files' globals are still being initialised.
CInconsistencyCheckChooser& InstalledChooser()
{
    static CInconsistencyCheckChooser chooser;
    return chooser;
}

} // namespace

CInconsistencyCheckChooser SetInconsistencyCheckChooser(CInconsistencyCheckChooser chooser)
{
    CInconsistencyCheckChooser previous = std::move(InstalledChooser());
    InstalledChooser() = std::move(chooser);
    return previous;
}

// Collects the checks from the hooks, lets the user choose, asks again for a large database, then
// runs the chosen checks and shows one combined result.
void CRegistersDocument::DetectInconsistencies()
{
    CDWordArray bits;
    CStringArray titles;
    DWORD disabled = 0;
    for (int n = 0; n < m_registers.GetCount(); ++n) {
        CRegisterHook* hook = m_registers.GetAt(n)->GetHook();
        if (!hook) continue;
        hook->GetCheckTitle(bits, titles);
        // One bit mask serves all registers: a check that one hook disables is disabled for the
        // whole run, and each hook that runs receives the same chosen bits.
        disabled |= hook->GetDisabledChecks();
    }
    if (bits.GetSize() == 0 || !InstalledChooser()) return;
    for (INT_PTR i = 0; i < titles.GetSize(); ++i)
        titles[i] = SubstitutedTerms(titles[i]);

    CDocSettings* settings = GetSettings();
    DWORD chosen = settings ? settings->m_nInconsistencyChecks : 0;
    // OK with no bit chosen ends the command just as Cancel does, leaving the remembered choice as
    // it was.
    if (!InstalledChooser()(bits, titles, disabled, chosen) || chosen == 0) return;

    LONGLONG records = 0;
    for (int n = 0; n < m_registers.GetCount(); ++n)
        records += m_registers.GetAt(n)->m_allocated.GetCount();
    // 1,000 records run unasked; 1,001 bring up the question.
    if (records > kQuietRecords) {
        CString question;
        question.Format(kLargeDatabaseQuestion, int(records));
        if (!UserAskYesNo(question, EAnswer::no)) return;
    }
    // Stored after the last question, so declining the long run keeps the earlier choice.
    if (settings) settings->m_nInconsistencyChecks = chosen;

    CStringArray findings;
    {
        // The progress object uses the display and is declared after it, so it is destroyed first.
        // The block ends both before the result is shown.
        std::unique_ptr<CProgressDisplay> pDisplay = OpenCheckProgress(kProgressText, records);
        CDocumentCheckProgress progress(pDisplay.get());
        progress.SetRange(0, records);
        for (int n = 0; n < m_registers.GetCount(); ++n) {
            CRegister* pRegister = m_registers.GetAt(n);
            if (CRegisterHook* hook = pRegister->GetHook()) {
                // A FALSE from one hook ends the whole run, and the registers after it are not
                // checked.
                if (!hook->RunCheck(progress, chosen, findings)) break;
            } else {
                // The range counted this register's records too, so they are stepped over to let
                // the progress reach its end.
                progress.Advance(int(pRegister->m_allocated.GetCount()));
            }
        }
    }
    // A cancelled run still shows what it found before the cancel.
    if (findings.GetSize() > 0)
        ShowCheckLog(findings, kFindingsTitle);
    else
        UserShowInfo(kNoneFound);
}
