/*
 * Carries out the three commands on a record's link field: choose another linked record, show its
 * details, or go to it. The command id encodes both the link and the mode, and the constructor
 * decodes it against a settings table. A command keeps the owner's register and number rather than
 * the record itself and looks the record up again at each step, since it may disappear while a
 * dialog is open. The window, document and active index come from one shared host, which may be
 * absent. After a change the active index is checked first, then the views are notified.
 */
#include "ui/entry/LinkCommands.h"

#include "resources/record_selector.h"
#include "store/document/RegistersDocument.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/FieldType.h"
#include "text/TermTable.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/entry/RecordSelectorEntry.h"
#include "ui/entry/SelectRecordDlg.h"

#include <array>
#include <memory>
#include <optional>

// Register index 1 is the animals, 0 the contacts.
const CLinkFieldSettings kAnimalLinkSettings[4] = {
    {1, "~father~", "~Father~", 1, 2, "d-a-male-byname", nullptr, 27},
    {1, "~mother~", "~Mother~", 2, 2, "d-a-female-byname", nullptr, 28},
    {0, "breeder", "Breeder", 1, 0, "d-uniq", "d-c-breeders", 25},
    {0, "owner", "Owner", 0, 0, "d-uniq", nullptr, 24},
};
// An entry's position matters in these tables: entry n answers to the ids from kLinkCommandFirstId
// + 3n to + 3n + 2, so reordering entries would move commands to other links.
const CLinkFieldSettings kMatingLinkSettings[2] = {
    {1, "~father~", "~Father~", 1, 2, "d-a-male-byname", nullptr, 130},
    {1, "~mother~", "~Mother~", 2, 2, "d-a-female-byname", nullptr, 131},
};
const CLinkFieldSettings kTrialMatingLinkSettings[2] = {
    {1, "~father~", "~Father~", 1, 2, "d-a-male-byname", nullptr, 287},
    {1, "~mother~", "~Mother~", 2, 2, "d-a-female-byname", nullptr, 288},
};

namespace {

// Each link takes this many consecutive ids, in the order Set/Change, Details, Go To. The
// remainder of the id's offset is used directly as the mode, so the mode constants must keep that
// order.
constexpr int kLinkCommandsPerLink = 3;
// Set/Change gives the select dialog's selector the details and new-record buttons.
constexpr int kLinkSelectorFlags = 3;
constexpr const char* kLinkSelectorHint = "Click here to select";

// Not owned. The host must stay alive until SetLinkCommandHost replaces it or sets it to null.
CLinkCommandHost* g_pLinkCommandHost = nullptr;

CWnd* LinkDialogParent()
{
    return g_pLinkCommandHost ? g_pLinkCommandHost->GetActiveView() : nullptr;
}

CRegistersDocument* LinkDocument()
{
    return g_pLinkCommandHost ? g_pLinkCommandHost->GetDocument() : nullptr;
}

// The document's batch of updates for as long as it lives; ended unchanged unless committed.
class CLinkUpdateBatch
{
public:
    // Without a host or a document there is no transaction, and End then does nothing.
    CLinkUpdateBatch()
    {
        if (CRegistersDocument* pDocument = LinkDocument())
            m_transaction.emplace(pDocument->GetRegisterTable(), 0);
    }
    CLinkUpdateBatch(const CLinkUpdateBatch&) = delete;
    CLinkUpdateBatch& operator=(const CLinkUpdateBatch&) = delete;
    // Only the first call ends the batch.
    void End(BOOL changed)
    {
        if (m_transaction && m_transaction->IsOpen()) m_transaction->End(changed);
    }

private:
    std::optional<CDocumentTransaction> m_transaction;
};

} // namespace

// The offset's remainder picks the command and its quotient the function key, starting at F2.
// Offset 4 gives 4 % 3 = 1 and 2 + 4 / 3 = 3, so "Details..." with Ctrl+F3. An id outside the
// range gives an empty text.
CString GetLinkCommandText(UINT nId)
{
    if (nId < kLinkCommandFirstId || nId > kLinkCommandLastId) return CString();
    static constexpr std::array<const char*, kLinkCommandsPerLink> kFormats = {
        "Set/Change...\tF%d", "Details...\tCtrl+F%d", "Go To...\tShift+F%d"};
    const UINT offset = nId - kLinkCommandFirstId;
    CString text;
    text.Format(kFormats[offset % kLinkCommandsPerLink], int(2 + offset / kLinkCommandsPerLink));
    return text;
}

void SetLinkCommandHost(CLinkCommandHost* pHost)
{
    g_pLinkCommandHost = pHost;
}

CLinkFieldCommand::CLinkFieldCommand(CRecord* pOwner, UINT nId, int nMode, int nRegisterIndex,
                                     LPCTSTR lpszNoun, LPCTSTR lpszTitleNoun, int nRestriction,
                                     int nSelectorKind, LPCTSTR lpszIndex, LPCTSTR lpszIndex2, int nLinkField)
    : CCommand(pOwner, nId)
{
    Init(pOwner, nMode, nRegisterIndex, lpszNoun, lpszTitleNoun, nRestriction, nSelectorKind, lpszIndex,
         lpszIndex2, nLinkField);
}

CLinkFieldCommand::CLinkFieldCommand(CRecord* pOwner, UINT nId, const CLinkFieldSettings* pSettings,
                                     int nSettingsCount)
    : CCommand(pOwner, nId)
{
    const int offset = int(nId) - int(kLinkCommandFirstId);
    const int link = offset / kLinkCommandsPerLink;
    // The sign needs its own test because division rounds toward zero: an offset of -1 would give
    // link 0 and pass as the first entry.
    if (offset < 0 || link >= nSettingsCount) {
        Init(pOwner, kSetChange, -1, "", "", 0, 0, "", nullptr, 0);
        return;
    }
    const CLinkFieldSettings& s = pSettings[link];
    Init(pOwner, offset % kLinkCommandsPerLink, s.nRegisterIndex, s.noun, s.titleNoun, s.nRestriction,
         s.nSelectorKind, s.index, s.index2, s.nLinkField);
}

void CLinkFieldCommand::Init(CRecord* pOwner, int nMode, int nRegisterIndex, LPCTSTR lpszNoun,
                             LPCTSTR lpszTitleNoun, int nRestriction, int nSelectorKind, LPCTSTR lpszIndex,
                             LPCTSTR lpszIndex2, int nLinkField)
{
    m_nMode = nMode;
    m_strNoun = SubstitutedTerms(lpszNoun);
    m_strTitleNoun = SubstitutedTerms(lpszTitleNoun);
    m_nRestriction = nRestriction;
    m_nSelectorKind = nSelectorKind;
    m_strIndex = lpszIndex ? lpszIndex : "";
    m_strIndex2 = lpszIndex2 ? lpszIndex2 : "";
    m_nLinkField = nLinkField;
    // An owner outside any register leaves the register pointers as they were, which is why
    // IsEnabled and Execute test them before use.
    if (!pOwner || !pOwner->m_pRegister) return;
    m_pOwnerRegister = pOwner->m_pRegister;
    m_bPrototype = pOwner == m_pOwnerRegister->GetPrototype();
    // The prototype is no stored record, so it is given no number, and IsEnabled turns its
    // commands off.
    m_nOwner = m_bPrototype ? kNoRecord : pOwner->m_nRecordNumber;
    m_pLinkedRegister = m_pOwnerRegister->GetSiblingRegister(nRegisterIndex);
}

// Reads the link afresh on each call, so it reflects changes made since the command was created. A
// missing owner and an empty field both give kNoRecord.
int CLinkFieldCommand::GetLink()
{
    if (!m_pOwnerRegister || !m_pOwnerRegister->HasRecord(m_nOwner)) return kNoRecord;
    CRecordPtr owner(m_pOwnerRegister, m_nOwner);
    return owner.Get() ? owner->GetFieldInt(m_nLinkField, kNoRecord, CFieldType::kCurrentValues) : kNoRecord;
}

BOOL CLinkFieldCommand::IsEnabled()
{
    if (!CCommand::IsEnabled() || m_bPrototype || !m_pOwnerRegister || !m_pLinkedRegister ||
        !m_pOwnerRegister->HasRecord(m_nOwner))
        return FALSE;
    // Set/Change also works on an empty link, as that is how one is first filled; the other two
    // need a linked record.
    return m_nMode == kSetChange || GetLink() != kNoRecord;
}

void CLinkFieldCommand::Execute()
{
    // Repeats the checks on registers and owner, so that running the command without asking
    // IsEnabled first does not reach a null register.
    if (!m_pOwnerRegister || !m_pLinkedRegister || !m_pOwnerRegister->HasRecord(m_nOwner)) return;
    switch (m_nMode) {
    case kSetChange:
        SetChange();
        break;
    case kDetails:
        ShowDetails();
        break;
    case kGoTo:
        GoTo();
        break;
    default:
        break;
    }
}

void CLinkFieldCommand::SetChange()
{
    CRegister& reg = *m_pOwnerRegister;
    // Opened before the dialog and held throughout, so updates made while the user is selecting
    // belong to the same batch. Each early return below lets it end as unchanged.
    CLinkUpdateBatch batch;
    CSelectRecordDlg dialog(IDD_SELECT_RECORD, LinkDialogParent(), m_pLinkedRegister, m_strNoun,
                            kLinkSelectorFlags, m_nRestriction, m_nSelectorKind, kLinkSelectorHint,
                            m_strIndex, m_strIndex2);
    // The dialog opens on the present link, and the same member holds the user's choice
    // afterwards.
    dialog.m_nSelected = GetLink();
    if (dialog.DoModal() != IDOK) return;
    const int chosen = dialog.m_nSelected;
    // The owner may have gone while the dialog was open; it is reached by number from here on.
    if (!reg.HasRecord(m_nOwner)) return;
    // The link the owner's entry window would refuse (its own parent, a circle of parents, the wrong
    // sex) is refused here too.
    const CString refusal = CRecordPtr(&reg, m_nOwner)->CheckLinkTarget(m_nLinkField, chosen);
    if (!refusal.IsEmpty()) {
        ShowWarningMsg(nullptr, 0, "%s", refusal.GetString());
        return;
    }
    {
        // The lock covers the permission check and the commit together, so the answer of the check
        // still holds when the update begins. It is released at the end of this block, before
        // messages are shown and views are notified. Without a document there is nothing to lock.
        std::unique_ptr<CUpdateLock> lock(LinkDocument() ? new CUpdateLock(LinkDocument()) : nullptr);
        if (!CanBeginRecordUpdate(reg, m_nOwner)) {
            ReportUpdateRefused(reg, m_nOwner);
            return;
        }
        // The change is made on the copy BeginUpdate hands out and takes effect with CommitUpdate,
        // so link and update stamp must both be set before that. The batch is ended as changed
        // only after the commit.
        CRecord* pCopy = reg.BeginUpdate(m_nOwner);
        pCopy->SetFieldLink(m_nLinkField, chosen);
        pCopy->StampUpdated();
        reg.CommitUpdate(pCopy);
        batch.End(TRUE);
    }
    CheckActiveIndex();
    if (CRegistersDocument* pDocument = LinkDocument()) pDocument->NotifyViews(nullptr);
}

// Edits the linked record, not the owner. The caption joins both, as in "Breeder of Rex" for an
// owner named Rex. The index check and the notification follow only if the entry window reports a
// change.
void CLinkFieldCommand::ShowDetails()
{
    const int linked = GetLink();
    if (!m_pLinkedRegister->HasRecord(linked)) return;
    const CString caption = m_strTitleNoun + " of " + m_pOwnerRegister->GetRecordName(m_nOwner);
    if (EditRecordInEntryWindow(*m_pLinkedRegister, linked, 0, caption, LinkDialogParent()) != kEntryChanged)
        return;
    CheckActiveIndex();
    if (CRegistersDocument* pDocument = LinkDocument()) pDocument->NotifyViews(nullptr);
}

void CLinkFieldCommand::GoTo()
{
    const int linked = GetLink();
    // Moving to a record is the host's job, so without a host nothing happens.
    if (linked == kNoRecord || !m_pLinkedRegister->HasRecord(linked) || !g_pLinkCommandHost) return;
    g_pLinkCommandHost->GoToRecord(*m_pLinkedRegister, linked);
}

// Looks for the owner, even after an edit of the linked record, since an index may select owners
// by what they link to. An owner still listed becomes the current record; otherwise the user is
// told why it has left the list. Nothing is done when the host shows another register or has no
// active index.
void CLinkFieldCommand::CheckActiveIndex()
{
    if (!g_pLinkCommandHost || g_pLinkCommandHost->GetShownRegister() != m_pOwnerRegister) return;
    CRecordIndex* active = g_pLinkCommandHost->GetActiveIndex();
    if (!active) return;
    if (active->FindRecordPosition(m_nOwner, CFieldType::kCurrentValues) >= 0) {
        g_pLinkCommandHost->MakeCurrentRecord(m_nOwner);
        return;
    }
    CString noun = SelectorRecordTypeName(*m_pOwnerRegister);
    // The name stands in the middle of a sentence, twice, hence the lower case.
    noun.MakeLower();
    CString text;
    text.Format(
        "Following the changes you have made, this %s no longer meets the inclusion criteria for the active "
        "index('%s').\n\nTo see this %s in the list, you will need to switch to a different index.",
        noun.GetString(), active->GetDescription().GetString(), noun.GetString());
    ShowInfoMsg("AddOrUpdateRecordNotInIndex", 0, "%s", text.GetString());
}
