/*
 * Gates a long search behind a question: a small count passes at once, a larger one is put into
 * the warning text, and a refusal returns before any view is notified.
 */
#include "store/indexes/LengthySearch.h"

#include "persist/UserPrompts.h"
#include "platform/base/String.h"
#include "store/registers/Register.h"
#include "store/registers/TransactionHost.h"

namespace {

constexpr const char* kLengthySearchPrompt = "WarnOnLengthySearch";
// The one %d takes the int count that ConfirmLengthySearch formats in; change both together.
constexpr const char* kLengthySearchText =
    "This operation will involve searching through anything up to %d records, and may therefore take a "
    "long time. Exactly how long depends on the speed of your computer.\n\nMost likely this is because the "
    "index you are searching is not sorted using the same fields(s) as you are searching by.\n\nClick Yes "
    "if you wish to proceed.";

} // namespace

BOOL ConfirmLengthySearch(CRegister& reg, int records)
{
    // 2000 records pass here without question or redraw; 2001 go on.
    if (records < kLengthySearchRecords) return TRUE;
    CString text;
    text.Format(kLengthySearchText, records);
    if (!UserConfirmUnlessSwitchedOff(kLengthySearchPrompt, text, EAnswer::no)) return FALSE;
    // Without a host the redraw is skipped and the search still goes ahead.
    if (CTransactionHost* host = reg.GetTransactionHost()) host->NotifyViews();
    return TRUE;
}
