/*
 * Takes the items of a form box through output: PrepareData clears their resolved marks and lets
 * each prepare its questions, then ResolveData collects the answers and values. A printing run
 * enters through AddPrintingItems and ReadPrintingItems, the screen through PrepareForRecord. The
 * order matters, because resolving relies on marks that preparing has cleared. The register and
 * record last resolved for printing are remembered, so that the screen does not work them out
 * again. These passes use the active list, which is the test list while a test runs.
 */
#include "merge/MergeFieldsBox.h"

#include "merge/MergeQuestionList.h"
#include "forms/model/BoxFactory.h"
#include "forms/model/DocForm.h"
#include "persist/CommaText.h"
#include "persist/UiServices.h"

IMPLEMENT_DYNAMIC(CMergeFieldsBox, CFormBox)

namespace {

// The elements of a box text: the version, the geometry, the items; a box written before its items
// were read holds the first two alone.
constexpr int kBoxElements = 3;
constexpr int kBoxElementsWithoutItems = 2;
// The printing window's flags that the data sources understand as they stand: which questions, and
// whether the form goes to the screen or the printer.
constexpr DWORD kPassedPrintingFlags = kEvalOwnQuestion | kEvalAlternateQuestion | kEvalDisplay | kEvalPrint;

MergeQuestionsMaker g_questionsMaker = nullptr;

std::unique_ptr<CFormBox> MakeMergeFieldsBox(const CChartSubject*)
{
    return std::make_unique<CMergeFieldsBox>();
}

} // namespace

void SetMergeQuestionsMaker(MergeQuestionsMaker maker)
{
    g_questionsMaker = maker;
}

void InstallMergeFieldsBox()
{
    InstallFormBoxMaker('z', &MakeMergeFieldsBox);
}

// The resolved register and record go along with the items, so PrepareForRecord treats the copy as
// already resolved for that record. The drawn scale is not copied and starts at its default.
CMergeFieldsBox::CMergeFieldsBox(const CMergeFieldsBox& other)
    : CFormBox(other), m_items(other.m_items), m_nTestModeCounter(other.m_nTestModeCounter),
      m_testItems(other.m_testItems), m_pResolvedRegister(other.m_pResolvedRegister),
      m_nResolvedRecord(other.m_nResolvedRecord)
{
}

BOOL CMergeFieldsBox::IsEqual(const CConfigObject* other) const
{
    // The cast gives null for a null pointer or another kind of box, and both compare as unequal.
    const auto* box = dynamic_cast<const CMergeFieldsBox*>(other);
    return box && IsEqualBase(*box) && m_items == box->m_items;
}

void CMergeFieldsBox::Reset()
{
    ResetBase();
    m_items.Clear();
    m_geometry.m_name = kMergeFieldsBoxName;
    m_nTestModeCounter = 0;
    m_testItems.Clear();
    m_pResolvedRegister = nullptr;
    m_nResolvedRecord = kMergeNoRecord;
}

CString CMergeFieldsBox::WriteText() const
{
    CStringArray list;
    list.Add("a");
    list.Add(m_geometry.WriteText());
    list.Add(m_items.WriteText());
    return EncodeStringList(list);
}

BOOL CMergeFieldsBox::ReadText(LPCTSTR text)
{
    // Resetting first means a text of two elements leaves an empty item list, not the items held
    // before.
    Reset();
    CStringArray list;
    if (!text || !DecodeStringList(text, list) || list.GetSize() == 0 || list[0] != "a") return FALSE;
    if (list.GetSize() != kBoxElements && list.GetSize() != kBoxElementsWithoutItems) return FALSE;
    if (!m_geometry.ReadText(list[1])) return FALSE;
    if (list.GetSize() == kBoxElementsWithoutItems) return TRUE;
    return m_items.ReadText(list[2]);
}

CSize CMergeFieldsBox::LayoutContents(LPARAM, const CDocForm&, CLayoutDevice&, int contentWidth,
                                      int contentHeight, int, int)
{
    return CSize(contentWidth, std::max(contentHeight, 0));
}

CSize CMergeFieldsBox::GetUnsizedExtent(const CDocForm& form) const
{
    // A box given no size is a page of the form: the whole printable page.
    return CSize(form.m_layout.printableWidth, form.m_layout.printableHeight);
}

// Looks at the stored items even while a test runs, and passes over hidden ones; HasAskItems and
// UsesOtherRecords use the active list and count hidden items too.
BOOL CMergeFieldsBox::HasPlaceholderFields() const
{
    for (int i = 0; i < m_items.GetCount(); ++i) {
        const CMergeItem& item = *m_items.GetAt(i);
        if (!item.IsHidden() && (item.IsAsk() || item.UsesAlternateRecord())) return TRUE;
    }
    return FALSE;
}

BOOL CMergeFieldsBox::HasAskItems() const
{
    const CMergeItemList& items = GetActiveItems();
    for (int i = 0; i < items.GetCount(); ++i)
        if (items.GetAt(i)->IsAsk()) return TRUE;
    return FALSE;
}

BOOL CMergeFieldsBox::UsesOtherRecords() const
{
    const CMergeItemList& items = GetActiveItems();
    for (int i = 0; i < items.GetCount(); ++i)
        if (items.GetAt(i)->UsesAlternateRecord()) return TRUE;
    return FALSE;
}

CMergeItemLink* CMergeFieldsBox::FindItem(const CString& id)
{
    return GetActiveItems().FindById(id);
}

SMergeEvaluation CMergeFieldsBox::MakeEvaluation(CRegister* reg, int record, CMergeQuestionList* questions,
                                                 DWORD flags, LPCTSTR formName)
{
    SMergeEvaluation eval;
    // References in an item's text are looked up through this box, so FindItem searches the same
    // active list that the passes work on.
    eval.pBox = this;
    eval.pRegister = reg;
    eval.nRecord = record;
    eval.pQuestions = questions;
    eval.flags = flags;
    eval.strFormName = formName ? formName : "";
    return eval;
}

BOOL CMergeFieldsBox::PrepareData(CRegister* reg, int record, CMergeQuestionList* questions, DWORD flags,
                                  LPCTSTR formName)
{
    // Forgotten before anything else, so that a preparation that fails halfway cannot leave the
    // record looking resolved.
    m_pResolvedRegister = nullptr;
    m_nResolvedRecord = kMergeNoRecord;
    CMergeItemList& items = GetActiveItems();
    // A loop of its own, so all marks are cleared before the first item prepares and no item meets
    // another's mark from an earlier record.
    for (int i = 0; i < items.GetCount(); ++i)
        items.GetAt(i)->m_bResolved = FALSE;
    for (int i = 0; i < items.GetCount(); ++i) {
        SMergeEvaluation eval = MakeEvaluation(reg, record, questions, flags | kEvalPrepare, formName);
        if (!items.GetAt(i)->Prepare(eval)) return FALSE;
    }
    return TRUE;
}

BOOL CMergeFieldsBox::ResolveData(CRegister* reg, int record, CMergeQuestionList* questions, DWORD flags,
                                  LPCTSTR formName)
{
    CMergeItemList& items = GetActiveItems();
    const DWORD resolving = flags | kEvalResolve;
    // This branch leaves m_bResolved alone, so a later pass with kEvalOwnQuestion still collects
    // every item.
    if (!(flags & kEvalOwnQuestion)) {
        // The pass over the alternate-record questions alone: an item that cannot take its value
        // here would otherwise stop the output without a word.
        for (int i = 0; i < items.GetCount(); ++i) {
            CMergeItem& item = *items.GetAt(i);
            SMergeEvaluation eval = MakeEvaluation(reg, record, questions, resolving, formName);
            if (item.Collect(eval)) continue;
            CString message;
            message.Format("Unable to resolve data for the form item \"%s\" - please check its references to "
                           "other form items.",
                           LPCTSTR(item.m_strId));
            GetUiServices().ShowMessage(message, kMessageBoxWarning, 0);
            return FALSE;
        }
        return TRUE;
    }
    // Counts only items resolved in this call. Marks left from an earlier one would be skipped but
    // not counted, and the shortfall reported as a circle, so PrepareData must come first.
    int resolved = 0;
    // Items may refer to others further down the list. If A needs B and B needs C, the order A, B,
    // C takes three passes, resolving C, then B, then A; the order C, B, A takes one.
    while (resolved < items.GetCount()) {
        int count = 0;
        for (int i = 0; i < items.GetCount(); ++i) {
            CMergeItem& item = *items.GetAt(i);
            if (item.m_bResolved) continue;
            SMergeEvaluation eval = MakeEvaluation(reg, record, questions, resolving, formName);
            if (!item.Collect(eval)) continue;
            // Marked at once, so that items further down can use the value in this same pass.
            item.m_bResolved = TRUE;
            ++count;
            if (item.m_nRendition == kRenditionFlagGraphic)
                item.m_strValueText = item.m_nFlagValue != kMergeFlagFalse ? "1" : "0";
        }
        // A pass that resolves nothing would only repeat itself, so the loop ends here with the
        // remaining items unresolved.
        if (count == 0) break;
        resolved += count;
    }
    if (resolved < items.GetCount()) {
        GetUiServices().ShowMessage(kMergeCycleMessage, kMessageBoxWarning, 0);
        return FALSE;
    }
    return TRUE;
}

BOOL CMergeFieldsBox::AddPrintingItems(const CPrintingContext& context, CEntryLayout* page, int flags,
                                       LPCTSTR caption)
{
    // The question list lives only for this call; reading makes another one over its page. Without
    // a page or an installed maker the items are prepared with no list.
    std::unique_ptr<CMergeQuestionList> questions =
        page && g_questionsMaker ? g_questionsMaker(*page) : nullptr;
    // The context carries the register pointer and the record number as plain values. The mask
    // drops the phase bits, which PrepareData and ResolveData add themselves.
    return PrepareData(reinterpret_cast<CRegister*>(context.values[0]), int(context.values[1]),
                       questions.get(), DWORD(flags) & kPassedPrintingFlags, caption);
}

BOOL CMergeFieldsBox::ReadPrintingItems(const CPrintingContext& context, CEntryLayout* page, int flags,
                                        LPCTSTR caption)
{
    std::unique_ptr<CMergeQuestionList> questions =
        page && g_questionsMaker ? g_questionsMaker(*page) : nullptr;
    auto* reg = reinterpret_cast<CRegister*>(context.values[0]);
    const int record = int(context.values[1]);
    const DWORD passed = DWORD(flags) & kPassedPrintingFlags;
    if (!ResolveData(reg, record, questions.get(), passed, caption)) return FALSE;
    // A box without questions of its own gets no page of its own, so the common page's reading is its
    // last: its values are worked out now, or its custom texts and the fields of the records chosen
    // would print empty.
    const DWORD ownPass = (passed & ~DWORD(kEvalAlternateQuestion)) | kEvalOwnQuestion;
    // For printing, flags of 0x42 (alternate question, print) become 0x41 (own question, print)
    // for this second resolving. It must follow the first, which collects the chosen records that
    // the values may depend on.
    if (!(passed & kEvalOwnQuestion) && !HasOwnPrintingItems() &&
        !ResolveData(reg, record, questions.get(), ownPass, caption))
        return FALSE;
    // Set only after resolving has succeeded, so a failed reading never makes PrepareForRecord
    // keep its values.
    m_pResolvedRegister = reg;
    m_nResolvedRecord = record;
    return TRUE;
}

void CMergeFieldsBox::PrepareForRecord(CRegister* reg, int record)
{
    // A null register never matches, since null in m_pResolvedRegister means that no printing run
    // has resolved the items.
    if (reg && reg == m_pResolvedRegister && record == m_nResolvedRecord) return;
    const DWORD flags = kEvalOwnQuestion | kEvalDisplay;
    // With no question list nothing can be asked. The record is not remembered here, so the next
    // call for the screen works the values out afresh.
    if (PrepareData(reg, record, nullptr, flags, nullptr)) ResolveData(reg, record, nullptr, flags, nullptr);
}
