// The import run: the question about tagged records, the transaction, pass after pass with its link
// pass, and the commit with the tagging of what the run changed, or the roll-back.

#include "interchange/import/ImportDriver.h"

#include "interchange/import/ImportOptions.h"
#include "interchange/import/ImportPass.h"
#include "interchange/import/ImportQuestions.h"
#include "interchange/import/ImportSession.h"
#include "interchange/import/ImportSummary.h"
#include "persist/LookupTableCache.h"
#include "persist/UiServices.h"
#include "persist/UserPrompts.h"
#include "pictures/BusyProgress.h"
#include "resources/imports.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/RegistersDocument.h"
#include "store/records/RecordSet.h"
#include "store/registers/Register.h"
#include "store/registers/TableTransaction.h"
#include "store/registers/UpdateLock.h"

#include <memory>
#include <vector>

namespace {

constexpr int kImportTransactionMode = 0;
// The link pass shows its window above this many pending entries.
constexpr int kLinkingWindowThreshold = 500;
// The index step's texts, by the number of records changed.
constexpr int kFewSecondsAbove = 250;
constexpr int kLargeAbove = 2000;
constexpr int kVeryLargeAbove = 20000;
constexpr UINT kImportProgressIcon = 1505;
constexpr UINT kImportProgressWindowFlags = ProgressIcon | ProgressMessageLine;
constexpr const char* kEmptyImportPrompt = "EmptyImportError";
constexpr const char* kFinalStatsPrompt = "FinalImportStats";

// The progress text: a window with the busy picture, a title and a message, or only the wait cursor for
// no message.
class CImportProgressText
{
public:
    ~CImportProgressText() { Hide(); }
    void Show(LPCTSTR title, LPCTSTR message)
    {
        Hide();
        if (!message || !*message) {
            GetUiServices().BeginWaitCursor();
            m_bWaitCursor = TRUE;
            return;
        }
        m_window = CreateBusyProgressDisplay();
        if (!m_window) return;
        CString text = message;
        if (title && *title) text = CString(title) + "...\n\n" + message;
        m_window->Show(nullptr, kImportProgressIcon, "", text, kImportProgressWindowFlags);
        // The long step that follows (the commit's index building) lets nothing else run: the window
        // is drawn now or not at all.
        m_window->PumpMessages();
    }
    void Hide()
    {
        m_window.reset();
        if (m_bWaitCursor) GetUiServices().EndWaitCursor();
        m_bWaitCursor = FALSE;
    }

private:
    std::unique_ptr<CProgressDisplay> m_window;
    BOOL m_bWaitCursor = FALSE;
};

int CountTaggedRecords(CRegistersDocument& document)
{
    int tagged = 0;
    for (int n = 0; n < document.GetRegisterCount(); ++n)
        if (CRegister* reg = document.GetRegister(n)) tagged += reg->m_tagged.GetCount();
    return tagged;
}

// Yes, No or Cancel; no question when nothing is to be tagged or nothing is tagged yet.
int AskAboutTaggedRecords(CImportSession& session)
{
    const CImportOptions& options = session.GetOptions();
    if (!options.m_bTagUpdated && !options.m_bTagInserted) return kAnswerNo;
    const int tagged = CountTaggedRecords(session.GetDocument());
    if (tagged == 0) return kAnswerNo;
    CString text;
    text.Format(LoadedString(IDS_IMPORT_TAGGED_RECORDS), tagged);
    return GetImportQuestions().Ask("", text, kImportYesNoCancel | kImportQuestionIcon | kImportSecondDefault,
                                    0);
}

// Runs every pass; FALSE when one did not end normally or its link pass failed.
BOOL RunPasses(CImportSession& session, CImportResult& result)
{
    BOOL goingOn = TRUE;
    for (int pass = 0; goingOn && session.BeginPass(pass); ++pass) {
        CImportPass progress(session);
        BOOL error = FALSE;
        if (!session.ReadNextRecord(error)) {
            goingOn = !error;
            continue;
        }
        session.RunPass(progress);
        CImportProgressText linking;
        if (progress.GetPendingLinkCount() > kLinkingWindowThreshold)
            linking.Show(LoadedString(IDS_IMPORT_LINKING), LoadedString(IDS_IMPORT_PLEASE_WAIT));
        goingOn = progress.IsCompleted() && progress.LinkRecords();
        if (progress.HasChanges()) session.m_bAnythingImported = TRUE;
        result.m_nUpdated += progress.GetUpdatedCount();
        result.m_nAdded += progress.GetAddedCount();
        result.m_tally += progress.GetTally();
    }
    return goingOn;
}

// The records of each register that the transaction added or updated, as the tag options ask; taken
// before the transaction ends, since ending it empties those lists.
std::vector<CRecordSet> CollectRecordsToTag(CRegistersDocument& document, const CImportOptions& options)
{
    std::vector<CRecordSet> sets(size_t(document.GetRegisterCount()));
    for (int n = 0; n < document.GetRegisterCount(); ++n) {
        CRegister* reg = document.GetRegister(n);
        if (!reg) continue;
        if (options.m_bTagUpdated) sets[size_t(n)].UnionWith(reg->m_changed);
        if (options.m_bTagInserted) sets[size_t(n)].UnionWith(reg->m_added);
    }
    return sets;
}

void TagRecords(CRegistersDocument& document, const std::vector<CRecordSet>& sets)
{
    for (int n = 0; n < document.GetRegisterCount(); ++n) {
        CRegister* reg = document.GetRegister(n);
        const CRecordSet& set = sets[size_t(n)];
        for (int r = set.NextMember(0); reg && r != CRecordSet::kNoRecord; r = set.NextMember(r + 1))
            if (!reg->m_tagged.Contains(r)) reg->SetTag(r, TRUE);
    }
}

// A summary that tells of import records set aside, links not made, values left empty, not written or
// stored without some of their letters, or of letters read in a character set the file may not be in, is
// shown even where the user has turned the summary off: the run did not bring in all the file held as it
// was meant.
BOOL TellsOfRecordsLeftOut(const CImportSession& session, const CImportTally& tally)
{
    return !session.m_valueNotes.IsEmpty() || !session.m_sourceNotes.empty() || tally.m_nSetAside > 0;
}

} // namespace

UINT GetIndexStepTextId(int changed)
{
    if (changed > kVeryLargeAbove) return IDS_IMPORT_VERY_LARGE;
    if (changed > kLargeAbove) return IDS_IMPORT_LARGE;
    if (changed > kFewSecondsAbove) return IDS_IMPORT_FEW_SECONDS;
    return 0;
}

namespace {

// The run's transaction, which no error leaves open. FALSE when the run ended before it committed,
// with the result saying how.
BOOL RunImportTransaction(CImportSession& session, int tags, CImportResult& result)
{
    CRegistersDocument& document = session.GetDocument();
    const CImportOptions& options = session.GetOptions();
    CUpdateLock lock(&document);
    CDocumentTransaction transaction(document.GetRegisterTable(), kImportTransactionMode);
    // Inside the transaction, so that a run that is rolled back gives the old tags back.
    if (tags == kAnswerYes)
        for (int n = 0; n < document.GetRegisterCount(); ++n)
            if (CRegister* reg = document.GetRegister(n)) reg->SetAllTags(FALSE);

    const CString source =
        session.OpenSource(options.m_bFromClipboard ? nullptr : LPCTSTR(options.m_strFileName));
    if (!source.IsEmpty()) {
        transaction.End(FALSE);
        GetImportQuestions().Warn(source);
        result.m_nOutcome = kImportSourceFailed;
        return FALSE;
    }
    session.m_bAnythingImported = FALSE;
    BOOL goingOn = FALSE;
    try {
        goingOn = RunPasses(session, result);
    } catch (...) {
        session.CloseSource(options.m_strFileName);
        throw;
    }
    session.CloseSource(options.m_strFileName);
    session.NoteLookupTableLines();

    if (!session.m_bAnythingImported) {
        transaction.End(FALSE);
        const CImportTally tally = result.m_tally;
        result = CImportResult();
        // A run that failed or was cancelled before anything was imported has said why already.
        if (!goingOn) {
            result.m_nOutcome = kImportRolledBack;
            return FALSE;
        }
        // What became of the import records read is told beside it: a second import of the same file
        // finds the data read, every record matching and changing nothing.
        result.m_tally = tally;
        // A source that gave records is no error: its summary is suppressed, or not, as any other.
        const LPCTSTR prompt = !ImportGaveRecords(tally)               ? kEmptyImportPrompt
                               : TellsOfRecordsLeftOut(session, tally) ? ""
                                                                       : kFinalStatsPrompt;
        GetImportQuestions().ShowSummary(prompt, EmptyImportText(tally, session), ImportRunList(session));
        result.m_nOutcome = kImportEmpty;
        return FALSE;
    }

    CImportProgressText indexing;
    const UINT stepText = GetIndexStepTextId(document.GetPendingChangeCount());
    indexing.Show(LoadedString(goingOn ? IDS_IMPORT_BUILDING_INDEXES : IDS_IMPORT_CANCELLING),
                  stepText ? LPCTSTR(LoadedString(stepText)) : "");
    const BOOL tagging = goingOn && (options.m_bTagUpdated || options.m_bTagInserted);
    std::vector<CRecordSet> toTag;
    if (tagging) toTag = CollectRecordsToTag(document, options);
    transaction.End(goingOn);
    if (tagging) TagRecords(document, toTag);
    indexing.Hide();
    if (goingOn) document.SetModifiedFlag(TRUE);
    document.NotifyViews(nullptr);
    lock.Release();
    if (!goingOn) {
        result = CImportResult();
        result.m_nOutcome = kImportRolledBack;
        return FALSE;
    }
    return TRUE;
}

} // namespace

CImportResult RunImport(CImportSession& session)
{
    CImportResult result;
    CRegistersDocument& document = session.GetDocument();
    session.PrepareImport();
    const int tags = AskAboutTaggedRecords(session);
    if (tags == kAnswerCancel) return result;
    session.OnRunStarted();
    session.m_bAddAllConfirmed = FALSE;
    session.m_newTitles.clear();
    session.m_counted.Clear();
    session.m_startValuesGiven.clear();
    session.m_valueNotes.Clear();
    session.m_keyTexts.Clear();
    session.m_newTitleTexts.clear();
    session.m_strSkippedHeader.Empty();
    session.m_sourceNotes.clear();
    // Every run reads its lookup tables afresh, so that an edited file is seen and the summary tells of
    // the lines of the tables this run read.
    FreeLookupTables();

    try {
        if (!RunImportTransaction(session, tags, result)) return result;
    } catch (CException& e) {
        // The transaction was rolled back on the way out; the error's text names the file and why.
        document.NotifyViews(nullptr);
        GetImportQuestions().Warn(e.GetErrorMessage());
        result = CImportResult();
        result.m_nOutcome = kImportRolledBack;
        return result;
    }
    result.m_nOutcome = kImportCommitted;
    // The titles file is written only now, so that a cancelled import leaves it as it was.
    AddNewTitles(GetImportTitleSource(), session.m_newTitles);
    session.m_newTitles.clear();
    GetImportQuestions().ShowSummary(TellsOfRecordsLeftOut(session, result.m_tally) ? "" : kFinalStatsPrompt,
                                     ImportRunSummary(result.m_tally, session), ImportRunList(session));
    session.OnRunCommitted();
    // Imported contacts may carry the user's own names.
    if (auto* database = dynamic_cast<CDatabaseDocument*>(&document); database && !database->IsSecondary())
        database->KeepOwnContacts();
    return result;
}
