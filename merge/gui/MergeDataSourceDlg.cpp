/*
 * The shared page for merge data sources, which shows, transfers and enables the controls that
 * several kinds have in common. DoDataExchange picks groups of controls by what the source is:
 * asked, read from a field, or able to use a format element. OnInitDialog lifts m_nNotInitialised
 * once the base is done, and until then UpdateControls and OnAlternateRecordChange do nothing. Two
 * lists depend on other choices: the list-by indexes follow the chosen alternate record, and the
 * format elements follow the field given to SetFieldRef. Clicks and selection changes reach these
 * methods through OnCommand.
 */
#include "merge/gui/MergeDataSourceDlg.h"

#include "merge/AlternateRecords.h"
#include "merge/MergeDataSource.h"
#include "merge/gui/RenditionPageAids.h"
#include "persist/PreferenceValues.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Messages.h"
#include "resources/merge_sources.h"
#include "store/document/RegistersDocument.h"
#include "store/indexes/RecordIndex.h"
#include "store/indexes/RecordListIndex.h"
#include "store/namedlists/DataFormat.h"
#include "store/namedlists/DataFormatLanguage.h"
#include "store/namedlists/NamedItemType.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "text/SortedArrays.h"
#include "ui/dialogs/ComboExchange.h"
#include "ui/exchange/CheckExchange.h"
#include "ui/exchange/TextExchange.h"

IMPLEMENT_DYNAMIC(CMergeDataSourceDlg, CMergeFieldPartDlg)

namespace {
constexpr int kLongestSourceText = 32767;
// Stands in the list for an empty format element. SetFieldRef shows it and ExchangeFormatElement
// turns it back into an empty string, so the two must use the same text.
constexpr const char* kNoFormatElement = "(No Format Element)";

struct SCheckBit
{
    int id;
    DWORD bit;
};

// Transfers the boxes in the order listed, each as one bit of the same flags word.
void ExchangeBits(CDataExchange* pDX, DWORD& flags, std::initializer_list<SCheckBit> boxes)
{
    for (const SCheckBit& box : boxes)
        DdxCheckBit(pDX, box.id, flags, box.bit);
}

CComboBox* ComboOf(CWnd* pPage, int id)
{
    return static_cast<CComboBox*>(pPage->GetDlgItem(id));
}

CRegistersDocument* DocumentOf(CRegister* pRegister)
{
    // A null register gives a null document, which lets callers test the document alone.
    return pRegister ? CRegistersDocument::FindHolding(pRegister) : nullptr;
}

// The register of the type the link field of `pRegister`'s records points to, or null.
CRegister* LinkedRegister(CRegister* pRegister, int linkFieldId)
{
    const CRecordSchema* pSchema = pRegister->GetSchema();
    // The field must be a link field of this schema before it may be used as an index. The link Id
    // found is range-checked in turn, and a negative target means that there is no type to follow.
    if (!pSchema || pSchema->m_linkFields.IndexOf(linkFieldId) < 0) return nullptr;
    const int linkId = pSchema->m_linkIdByField[linkFieldId];
    if (linkId < 0 || linkId >= CRecordSchema::kLinkIdCount || pSchema->m_targetByLinkId[linkId] < 0)
        return nullptr;
    return pRegister->GetSiblingRegister(pSchema->m_targetByLinkId[linkId]);
}

// The named elements of every data format of the format field that loads and parses, sorted
// case-sensitively without exact repeats.
void CollectFormatElements(CRegistersDocument& doc, int formatField, CStringArray& names)
{
    CNamedItemType* pFormats = doc.FindFieldFormats(formatField);
    if (!pFormats) return;
    CString name, text;
    for (POSITION pos = pFormats->m_items.GetStartPosition(); pos;) {
        pFormats->m_items.GetNextAssoc(pos, name, text);
        CDataFormat format;
        CFormatParser parser;
        // A format that can't be read or parsed is left out on its own; the elements of the others
        // are still offered.
        if (!format.FromText(text) || !parser.Parse(format.m_strDefinition).IsEmpty()) continue;
        for (int i = 0; i < parser.GetCount(); ++i)
            if (parser.GetElement(i).IsNamed()) names.Add(parser.GetElement(i).m_strName);
    }
    SortStringArray(&names, TRUE);
    // Sorting has put equal names side by side. Going from the end keeps the remaining positions
    // valid after a removal: with A, A, B, position 2 stays and position 1 is removed, leaving A,
    // B.
    for (INT_PTR i = names.GetSize() - 1; i > 0; --i)
        if (names[i] == names[i - 1]) names.RemoveAt(i);
}
} // namespace

CMergeDataSourceDlg::CMergeDataSourceDlg(CMergeDataSource* pSource, UINT nIDTemplate)
    : CMergeFieldPartDlg(pSource, nIDTemplate), m_pSource(pSource)
{
}

BOOL CMergeDataSourceDlg::OnInitDialog()
{
    const BOOL result = CMergeFieldPartDlg::OnInitDialog();
    // Must precede the call below, which would otherwise return at once and leave the list-by box
    // unfilled.
    m_nNotInitialised = 0;
    OnAlternateRecordChange();
    return result;
}

void CMergeDataSourceDlg::DoDataExchange(CDataExchange* pDX)
{
    // The groups below overlap by design: question texts belong to asked sources and to field
    // sources alike, since a field source can ask for an alternate record.
    CMergeFieldPartDlg::DoDataExchange(pDX);
    if (m_pSource->IsAsk()) ExchangeQuestionLayout(pDX);
    if (m_pSource->m_bIsField) ExchangeAlternateRecord(pDX);
    if (m_pSource->IsAsk() || m_pSource->m_bIsField) ExchangeQuestionTexts(pDX);
    if (m_pSource->HasFormatElement()) ExchangeFormatElement(pDX);
}

void CMergeDataSourceDlg::ExchangeQuestionLayout(CDataExchange* pDX)
{
    DWORD& flags = m_pSource->m_nFlags;
    ExchangeBits(pDX, flags,
                 {{IDC_SOURCE_NEW_COLUMN, kSourceNewColumn},
                  {IDC_SOURCE_NEW_ROW, kSourceNewRow},
                  {IDC_SOURCE_START_GROUP, kSourceStartGroup}});
    DdxText(pDX, IDC_SOURCE_GROUP_TEXT, m_pSource->m_strGroupText, 0, kLongestSourceText);
    ExchangeBits(pDX, flags,
                 {{IDC_SOURCE_END_GROUP, kSourceEndGroup},
                  {IDC_SOURCE_SEPARATOR, kSourceSeparator},
                  {IDC_SOURCE_HORZ_PLACEMENT, kSourceHorzPlacement},
                  {IDC_SOURCE_HORZ_IN_GROUP, kSourceHorzPlacementInGroup}});
}

void CMergeDataSourceDlg::ExchangeAlternateRecord(CDataExchange* pDX)
{
    DWORD& flags = m_pSource->m_nFlags;
    ExchangeBits(
        pDX, flags,
        {{IDC_SOURCE_NEW_COLUMN, kSourceNewColumn}, {IDC_SOURCE_ALTERNATE, kSourceUseAlternateRecord}});

    // The form's own record type's twenty, or all 180 on a Custom kind's page.
    CRegister* pForm = GetFormRegister();
    CRegistersDocument* pDoc = DocumentOf(pForm);
    CStringArray names;
    // A highest number below the lowest marks an empty range. If the accepted numbers are 40 to
    // 59, number 40 finds -1 below 0 and becomes the lowest, and each later one only raises the
    // highest.
    m_nLowestAlternate = 0;
    m_nHighestAlternate = -1;
    for (int n = 0; pDoc && n <= kMaxAlternateRecord; ++n) {
        // pForm can be used without a test, because the loop doesn't run without a document and a
        // null register has none.
        if (!m_nAllRecordTypes && SplitAlternateRecord(n).registerIndex != pForm->GetTypeIndex()) continue;
        if (m_nHighestAlternate < m_nLowestAlternate) m_nLowestAlternate = n;
        m_nHighestAlternate = n;
        names.Add(GetAlternateRecordName(*pDoc, n));
    }
    // With no document the range stays empty, the exchange is skipped and the source keeps its
    // alternate record number.
    if (m_nHighestAlternate >= m_nLowestAlternate)
        ComboChoicesIndexExchange(m_nLowestAlternate, m_nHighestAlternate, pDX, IDC_SOURCE_ALTERNATE_LIST,
                                  m_pSource->m_nAlternateRecord, names);

    // Only saving is done here. Loading is left to OnAlternateRecordChange, because the entries to
    // select from depend on the alternate record and have to be filled in first.
    if (pDX->m_bSaveAndValidate) {
        CString listBy;
        GetDlgItemText(IDC_SOURCE_LIST_BY, listBy);
        m_pSource->m_strListBy = listBy;
    }
    ExchangeBits(pDX, flags, {{IDC_SOURCE_WIDE, kSourceWide}, {IDC_SOURCE_NARROW, kSourceNarrow}});
}

void CMergeDataSourceDlg::ExchangeQuestionTexts(CDataExchange* pDX)
{
    DWORD& flags = m_pSource->m_nFlags;
    ExchangeBits(
        pDX, flags,
        {{IDC_SOURCE_LABEL_ABOVE, kSourceLabelAbove}, {IDC_SOURCE_Y_OFFSET_LABEL, kSourceYOffsetLabel}});
    DDX_Text(pDX, IDC_SOURCE_PROMPT, m_pSource->m_strPrompt);
    DdxText(pDX, IDC_SOURCE_POPUP_HELP, m_pSource->m_strPopupHelp, 0, kLongestSourceText);
    // The box says Required but the stored bit means optional, hence the inverted exchange: a
    // checked box goes with a cleared bit.
    DdxCheckBitInverted(pDX, IDC_SOURCE_REQUIRED, flags, kSourceOptional);
    ExchangeBits(pDX, flags,
                 {{IDC_SOURCE_REMEMBER, kSourceRemember},
                  {IDC_SOURCE_SHARE, kSourceShare},
                  {IDC_SOURCE_GLOBAL, kSourceGlobal},
                  {IDC_SOURCE_REMEMBER_BY, kSourceRememberAccordingTo}});
    const DWORD byText = kSourceRemember | kSourceRememberAccordingTo;
    // Read after the bits above are exchanged, so saving uses the new choices. The text is needed
    // only if both bits are set; with Remember alone the masked value differs from byText and the
    // minimum stays 0.
    const int minimum = m_nValidateOnExchange && (flags & byText) == byText ? 1 : 0;
    DdxText(pDX, IDC_SOURCE_REMEMBER_TEXT, m_pSource->m_strRememberText, minimum, kLongestSourceText);
}

void CMergeDataSourceDlg::ExchangeFormatElement(CDataExchange* pDX)
{
    DdxText(pDX, IDC_SOURCE_FORMAT_ELEMENT, m_pSource->m_strFormatElement, 0, kLongestSourceText);
    // Only on saving, as the source must never hold the placeholder as if it were the name of an
    // element.
    if (pDX->m_bSaveAndValidate && m_pSource->m_strFormatElement == kNoFormatElement)
        m_pSource->m_strFormatElement.Empty();
}

BOOL CMergeDataSourceDlg::IsChecked(int id) const
{
    // A disabled box still reports its check mark, so callers combine this with the conditions
    // that enable the box. The indeterminate state counts as unchecked.
    return IsDlgButtonChecked(id) == BST_CHECKED;
}

void CMergeDataSourceDlg::UpdateControls()
{
    if (m_nNotInitialised) return;
    const BOOL field = m_pSource->m_bIsField;
    if (m_pSource->IsAsk() || field) {
        // The remember options of a field source make sense only while its alternate record is
        // used, whereas an asked source has them at all times.
        const BOOL a = field ? IsChecked(IDC_SOURCE_ALTERNATE) : TRUE;
        const BOOL b = IsChecked(IDC_SOURCE_REMEMBER);
        EnableControls(this, {IDC_SOURCE_REMEMBER}, a);
        EnableControls(this, {IDC_SOURCE_REMEMBER_BY, IDC_SOURCE_SHARE}, a && b);
        // The whole chain is tested, not just the nearest box: with Share still checked but
        // Remember cleared, Global is disabled along with Share.
        EnableControls(this, {IDC_SOURCE_GLOBAL}, a && b && IsChecked(IDC_SOURCE_SHARE));
        EnableControls(this, {IDC_SOURCE_REMEMBER_TEXT}, a && b && IsChecked(IDC_SOURCE_REMEMBER_BY));
    }
    if (m_pSource->IsAsk()) {
        EnableControls(this, {IDC_SOURCE_GROUP_TEXT}, IsChecked(IDC_SOURCE_START_GROUP));
        // The separator depends on a break, so either a new row or a new column is enough to
        // enable it.
        EnableControls(this, {IDC_SOURCE_SEPARATOR},
                       IsChecked(IDC_SOURCE_NEW_ROW) || IsChecked(IDC_SOURCE_NEW_COLUMN));
    }
    if (field)
        EnableControls(this,
                       {IDC_SOURCE_ALTERNATE_LIST, IDC_SOURCE_LIST_BY_LABEL, IDC_SOURCE_LIST_BY,
                        IDC_SOURCE_PROMPT_LABEL, IDC_SOURCE_PROMPT, IDC_SOURCE_REQUIRED,
                        IDC_SOURCE_POPUP_HELP_LABEL, IDC_SOURCE_POPUP_HELP, IDC_SOURCE_NARROW,
                        IDC_SOURCE_WIDE, IDC_SOURCE_LABEL_ABOVE},
                       IsChecked(IDC_SOURCE_ALTERNATE));
    if (m_pSource->HasFormatElement()) {
        const CComboBox* pCombo = ComboOf(this, IDC_SOURCE_FORMAT_ELEMENT);
        // An empty list means that SetFieldRef found no format for the field, and the box is then
        // disabled with its label.
        EnableControls(this, {IDC_SOURCE_FORMAT_ELEMENT_LABEL, IDC_SOURCE_FORMAT_ELEMENT},
                       MaskFieldsEnabled && pCombo && pCombo->GetCount() > 0);
    }
}

void CMergeDataSourceDlg::OnAlternateRecordChange()
{
    if (m_nNotInitialised || !m_pSource->m_bIsField) return;
    CComboBox* pAlternates = ComboOf(this, IDC_SOURCE_ALTERNATE_LIST);
    CComboBox* pListBy = ComboOf(this, IDC_SOURCE_LIST_BY);
    CRegistersDocument* pDoc = DocumentOf(GetFormRegister());
    if (!pAlternates || !pListBy || !pDoc) return;

    const int selected = pAlternates->GetCurSel();
    // The item data is an offset from m_nLowestAlternate, not the number itself: offset 3 with a
    // lowest of 40 gives 43. Without a selection the lowest is taken.
    int chosen = m_nLowestAlternate + (selected >= 0 ? int(pAlternates->GetItemData(selected)) : 0);
    if (chosen > kMaxAlternateRecord) chosen = kMaxAlternateRecord;
    const int registerIndex = SplitAlternateRecord(chosen).registerIndex;
    // A record number may belong to a type for which the document has no register; the list-by box
    // is then left empty.
    CRegister* pTarget =
        registerIndex < pDoc->GetRegisterCount() ? pDoc->GetRegister(registerIndex) : nullptr;

    // The present selection has to be read before ResetContent wipes it, so that a switch of
    // record type keeps an index of the same description. On the first call nothing is selected
    // yet and the source's stored text is used.
    CString toSelect = m_pSource->m_strListBy;
    if (pListBy->GetCurSel() >= 0) pListBy->GetLBText(pListBy->GetCurSel(), toSelect);
    pListBy->ResetContent();
    CString fallback;
    BOOL hasFallback = FALSE;
    if (pTarget) {
        for (CRecordIndex* pIndex : GetOfferedIndexes(*pTarget)) {
            pListBy->AddString(pIndex->GetDescription());
            // The index without a name serves as the default when the wanted description isn't
            // offered.
            if (pIndex->GetName().IsEmpty()) {
                fallback = pIndex->GetDescription();
                hasFallback = TRUE;
            }
        }
    }
    // Tried in turn: the wanted description, the unnamed index, the first entry. With an empty
    // list the result stays -1, which SetCurSel takes as no selection.
    int entry = pListBy->FindStringExact(-1, toSelect);
    if (entry < 0 && hasFallback) entry = pListBy->FindStringExact(-1, fallback);
    if (entry < 0 && pListBy->GetCount() > 0) entry = 0;
    pListBy->SetCurSel(entry);
}

void CMergeDataSourceDlg::SetFieldRef(int mergeType, int fieldId, int linkFieldId, CRegister* pRegister)
{
    if (!m_pSource->HasFormatElement()) return;
    CComboBox* pCombo = ComboOf(this, IDC_SOURCE_FORMAT_ELEMENT);
    if (!pCombo) return;
    // Emptied before the checks that follow, so that an early return leaves no elements of the
    // previous field behind.
    pCombo->ResetContent();
    if (!MaskFieldsEnabled) return;
    // For a field reached through a link, the field Id belongs to the linked record type, so the
    // register is replaced before any schema or format is looked up.
    if (pRegister && linkFieldId != 0) pRegister = LinkedRegister(pRegister, linkFieldId);
    CRegistersDocument* pDoc = DocumentOf(pRegister);
    // pRegister may be null after following the link, but pDoc is then null too and the test stops
    // there.
    if (!pDoc || !pRegister->GetSchema() || !pRegister->GetPrototype() ||
        pRegister->GetSchema()->m_storedFields.IndexOf(fieldId) < 0)
        return;
    const int formatField = pRegister->GetPrototype()->GetFormatField(fieldId);
    // A format field of 0 means that this field has no formats to choose from.
    if (formatField == 0) return;

    CStringArray names;
    CollectFormatElements(*pDoc, formatField, names);
    pCombo->AddString(kNoFormatElement);
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        pCombo->AddString(names[i]);
    const CString& element = m_pSource->m_strFormatElement;
    const CString wanted = element.IsEmpty() ? CString(kNoFormatElement) : element;
    const int entry = pCombo->FindStringExact(-1, wanted);
    // An element missing from the list is still shown as typed text, so a stored name isn't
    // replaced just because the current formats lack it.
    if (entry >= 0)
        pCombo->SetCurSel(entry);
    else
        pCombo->SetWindowText(wanted);
}

BOOL CMergeDataSourceDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (code == BN_CLICKED) {
        // These are the boxes whose state the base's UpdateControls reads. As that method is
        // virtual, a page that overrides it has its own controls refreshed too.
        switch (id) {
        case IDC_SOURCE_REMEMBER:
        case IDC_SOURCE_REMEMBER_BY:
        case IDC_SOURCE_START_GROUP:
        case IDC_SOURCE_SHARE:
        case IDC_SOURCE_ALTERNATE:
        case IDC_SOURCE_NEW_ROW:
        case IDC_SOURCE_NEW_COLUMN:
            UpdateControls();
            break;
        default:
            break;
        }
    } else if (code == CBN_SELCHANGE && id == IDC_SOURCE_ALTERNATE_LIST) {
        OnAlternateRecordChange();
    }
    // Passed on even when acted on above, so that the base can respond to the same message.
    return CMergeFieldPartDlg::OnCommand(wParam, lParam);
}
