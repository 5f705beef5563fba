// Add All and Add Range around the pass: the large import question and the summary.

#include "interchange/import/ImportAddAll.h"

#include "interchange/import/ImportPass.h"
#include "interchange/import/ImportQuestions.h"
#include "interchange/import/ImportSession.h"
#include "persist/UserPrompts.h"
#include "resources/imports.h"

#include <sys/sysinfo.h>

#include <algorithm>

int LargeImportLimit(int memoryMB)
{
    if (memoryMB >= 512) return 250000;
    if (memoryMB >= 256) return 100000;
    if (memoryMB >= 128) return 50000;
    return 10000;
}

int PhysicalMemoryMB()
{
    static const int memoryMB = [] {
        struct sysinfo info = {};
        if (sysinfo(&info) != 0 || info.totalram == 0) return 0;
        constexpr unsigned long long kMB = 1024ULL * 1024ULL;
        const unsigned long long bytes = static_cast<unsigned long long>(info.totalram) * info.mem_unit;
        const unsigned long long mb = (bytes + kMB - 1) / kMB;
        return mb > 0x7FFFFFFFULL ? 0x7FFFFFFF : static_cast<int>(mb);
    }();
    return memoryMB;
}

BOOL ConfirmAddAll(BOOL warn, BOOL automaticMode, int memoryMB, int recordsLeft)
{
    // Without a memory figure there is no sound limit to name, so nothing is asked.
    if (!warn || automaticMode || memoryMB <= 0) return TRUE;
    const int limit = LargeImportLimit(memoryMB);
    // A source known to be smaller is no large import, and a limit named for it would read as its size.
    if (recordsLeft >= 0 && recordsLeft < limit) return TRUE;
    CString question;
    question.Format(LoadedString(IDS_IMPORT_LARGE_QUESTION), limit, limit / 2);
    if (recordsLeft >= 0) {
        CString count;
        count.Format(LoadedString(IDS_IMPORT_RECORDS_LEFT), recordsLeft);
        question = count + question;
    }
    return GetImportQuestions().Ask("", question, kImportYesNo | kImportQuestionIcon, 0) == kAnswerYes;
}

CString ImportSummaryText(int count)
{
    if (count == 1) return LoadedString(IDS_IMPORT_SUMMARY_ONE);
    CString text;
    text.Format(LoadedString(IDS_IMPORT_SUMMARY), count);
    return text;
}

namespace {

// The Importing window, which follows Add All only now and then, shows where the loop ended first: the
// record that stays for the user, or none after the last, with its number.
void TellSummary(CImportPass& pass, int count, BOOL showSummary)
{
    pass.GetSession().ShowRecordBeingRead();
    if (showSummary) GetImportQuestions().Inform(kImportSummaryPrompt, ImportSummaryText(count).ToUtf8());
}

} // namespace

void RunAddAllCommand(CImportPass& pass, BOOL warnLargeImport, BOOL showSummary)
{
    CImportSession& session = pass.GetSession();
    if (!session.m_bAddAllConfirmed) {
        const BOOL asking = warnLargeImport && !session.m_bAutomaticMode;
        const int total = asking ? session.CountRecords() : -1;
        // The current record is read already and still to import.
        const int left = total < 0 ? -1 : std::max(total - pass.GetRecordNumber() + 1, 0);
        if (!ConfirmAddAll(warnLargeImport, session.m_bAutomaticMode, PhysicalMemoryMB(), left)) return;
        session.m_bAddAllConfirmed = asking;
    }
    TellSummary(pass, pass.AddAll(), showSummary);
}

void RunAddRangeCommand(CImportPass& pass, int rangeStart, int rangeEnd, BOOL showSummary)
{
    TellSummary(pass, pass.AddAll(rangeStart, rangeEnd), showSummary);
}
