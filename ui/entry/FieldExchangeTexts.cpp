// The field operations shared by every kind (declaring, labels, hints) and those of the text kinds:
// texts, notes, file and picture names, and texts chosen in combo boxes.

#include "persist/PreferenceValues.h"
#include "ui/exchange/PathExchange.h"
#include "ui/exchange/TextExchange.h"
#include "ui/pictures/gui/PictureFileCheck.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Edit.h"
#include "store/records/Record.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/FieldTable.h"
#include "store/schema/RecordSchema.h"
#include "store/registers/Register.h"
#include "text/CountryNames.h"
#include "text/RegionalSettings.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/controls/gui/ListCtrlHelper.h"
#include "ui/controls/gui/ListExchange.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/controls/gui/MyEdit.h"
#include "ui/entry/RecordEntryBinder.h"
#include "ui/files/BrowseButton.h"

namespace {

// The longest text an edit takes.
constexpr int kEntryLongestText = 32767;

// Supplies the earlier texts of a field for its combo box. While it is null, history combos are
// exchanged without any choices.
CFieldBinder::CFieldHistorySource s_historySource = nullptr;
// While this is null, ExchangeConfigChoice falls back on a plain combo exchange.
CFieldBinder::CConfigChoiceExchange s_configChoiceExchange = nullptr;
// Asked when ExchangeText attaches an edit to its control; an edit attached while this is null
// gets no word list there.
CFieldBinder::CCompletionListSource s_completionListSource = nullptr;

// Runs of blanks become one blank; line breaks and tabs stay.
CString EntryCoalesceSpaces(const CString& text)
{
    CString result;
    char previous = '\0';
    for (int i = 0; i < text.GetLength(); ++i) {
        const char ch = text[i];
        // Only a blank directly after another blank is dropped, so "a", three blanks, "b" becomes
        // "a b", while a blank after a line break stays. Blanks at either end shrink to one; they
        // are not trimmed away.
        if (ch == ' ' && previous == ' ') continue;
        result += ch;
        previous = ch;
    }
    return result;
}

// The choices of a map, its keys in the map's order.
CStringArray EntryKeysOf(const CMapStringToString& choices)
{
    CStringArray keys;
    CString key, value;
    for (POSITION pos = choices.GetStartPosition(); pos;) {
        choices.GetNextAssoc(pos, key, value);
        keys.Add(key);
    }
    return keys;
}

// Empties the combo and fills it from the choices, keeping the chosen text chosen.
void EntryRefillCombo(CMyComboBox& combo, const CStringArray& choices, const CDWordArray* pItemData)
{
    // A combo without a window has nothing to refill yet; ExchangeChoiceList fills it when it is
    // first loaded.
    if (!combo.m_hWnd) return;
    CString chosen = combo.GetSelText();
    // With no list entry selected, the user may have typed a text of their own, so the edit part
    // is read instead. Both reads must come before ResetContent, which removes the entries and the
    // text with them.
    if (combo.GetCurSel() < 0) {
        combo.GetWindowText(chosen);
        chosen.Trim();
    }
    combo.ResetContent();
    CListCtrlHelper(nullptr, &combo).Fill(&choices, nullptr, nullptr, nullptr, pItemData, nullptr);
    // Comes after the filling, because the kept text can only be matched against entries that are
    // already in the list.
    combo.SelectTextOrEdit(chosen, -1);
}

} // namespace

void CFieldBinder::SetFieldHistorySource(CFieldHistorySource source)
{
    s_historySource = source;
}

void CFieldBinder::SetCompletionListSource(CCompletionListSource source)
{
    s_completionListSource = source;
}

void CFieldBinder::SetConfigChoiceExchange(CConfigChoiceExchange exchange)
{
    s_configChoiceExchange = exchange;
}

// --- Shared operations ---

void CFieldBinder::DeclareField(CWnd*, UINT, int fieldId)
{
    m_declaredFields.AddIds({fieldId});
}

// The register's own name for the field wins; a record outside a register takes the label from its
// schema. Without a record the label is empty. ExchangeNumber also names the field by this text in
// its warning.
CString CFieldBinder::GetFieldLabel(int fieldId) const
{
    const CRecord* pRecord = GetRecord();
    if (!pRecord) return CString();
    if (pRecord->m_pRegister) return pRecord->m_pRegister->GetFieldName(fieldId);
    return pRecord->m_pSchema->GetDefinitionLine(fieldId, 1);
}

// Renames the window that labels a control: its neighbour before or after it, or the control
// itself when `where` is neither of these, as for a check box.
void CFieldBinder::SetFieldLabel(CWnd* pWnd, UINT nId, int fieldId, int where)
{
    const CRecord* pRecord = GetRecord();
    if (!pRecord || fieldId < 0 || fieldId >= kFieldIdCount) return;
    // Only fields flagged kFieldUser are renamed; the others keep the text the dialog gave them.
    // The range check above must come first, as the id indexes the flag table here.
    if (!(pRecord->m_pSchema->m_fieldFlags[fieldId] & kFieldUser)) return;
    CWnd* pTarget = pWnd->GetDlgItem(int(nId));
    // Neighbours are found by window order, not by position on screen, so the label has to stand
    // directly before its control in the dialog.
    if (pTarget && where == kLabelBefore) pTarget = pTarget->GetNextWindow(GW_HWNDPREV);
    if (pTarget && where == kLabelAfter) pTarget = pTarget->GetNextWindow(GW_HWNDNEXT);
    if (!pTarget) return;
    CString old;
    pTarget->GetWindowText(old);
    CString label = GetFieldLabel(fieldId);
    // Keeps the dialog's punctuation: where "Name:" stood, a field called "Nickname" shows as
    // "Nickname:".
    if (!old.IsEmpty() && old[old.GetLength() - 1] == ':') label += ':';
    pTarget->SetWindowText(label);
}

// Exchanges run for loading and again for saving, so the field is remembered and gets its hint
// once. The memory goes by field, not by control: a second control for the same field adds no
// hint. Without a hint control nothing is remembered, and a later exchange that has one can still
// add the hint.
void CFieldBinder::AddFieldHint(CDataExchange* pDX, UINT nId, int fieldId, LPCTSTR extra)
{
    CHintCtrl* pHints = pDX->m_pHintCtrl;
    if (!pHints || m_hintedFields.Find(fieldId) >= 0) return;
    m_hintedFields.Add(DWORD(fieldId));
    CString hint = GetFieldHelpText(fieldId);
    if (extra && *extra) {
        if (!hint.IsEmpty()) hint += "\r\n\r\n";
        hint += extra;
    }
    pHints->AddHintForItem(pDX->m_pDlgWnd, int(nId), hint);
}

// The default text is only shown for an empty field, not written to it. StoreFieldText is the
// counterpart and must be given the same default.
CString CFieldBinder::LoadFieldText(int fieldId, LPCTSTR defaultText)
{
    CRecord* pRecord = GetRecord();
    if (pRecord->IsFieldEmpty(fieldId, CFieldType::kCurrentValues))
        return CString(defaultText ? defaultText : "");
    return pRecord->GetFieldText(fieldId, CFieldType::kCurrentValues);
}

// A text equal to the default clears the field. With the default "Home", an empty field shows
// "Home" and, saved untouched, is still empty. Without a default, it is the empty text that
// clears.
void CFieldBinder::StoreFieldText(int fieldId, const CString& text, LPCTSTR defaultText)
{
    CRecord* pRecord = GetRecord();
    // The comparison takes the text as typed, before its blanks are coalesced.
    if (text == CString(defaultText ? defaultText : "")) {
        pRecord->ClearField(fieldId);
        return;
    }
    pRecord->SetFieldText(fieldId, CoalesceMultipleSpaces ? EntryCoalesceSpaces(text) : text);
}

// --- Texts and notes ---

void CFieldBinder::DeclareText(CWnd* pWnd, UINT nId, int fieldId, CMyEdit*, LPCTSTR)
{
    DeclareField(pWnd, nId, fieldId);
}

void CFieldBinder::LabelText(CWnd* pWnd, UINT nId, int fieldId, CMyEdit*, LPCTSTR)
{
    SetFieldLabel(pWnd, nId, fieldId, kLabelBefore);
}

// Loading runs from the record to the edit and saving from the edit to the record; the text in
// between is local, so the record changes only in the last step.
void CFieldBinder::ExchangeText(CDataExchange* pDX, UINT nId, int fieldId, CMyEdit* pEdit,
                                LPCTSTR defaultText)
{
    AddFieldHint(pDX, nId, fieldId, nullptr);
    // The edit is attached on the first load only, since a control must not be subclassed twice.
    // Callers may pass no edit object; the text is then exchanged with the bare control.
    if (!pDX->m_bSaveAndValidate && pEdit && !pEdit->m_hWnd) {
        pEdit->SubclassDlgItem(nId, pDX->m_pDlgWnd);
        if (s_completionListSource) pEdit->m_pWordList = s_completionListSource(*GetRecord());
    }
    CString text;
    if (!pDX->m_bSaveAndValidate) text = LoadFieldText(fieldId, defaultText);
    DdxText(pDX, int(nId), text, 0, kEntryLongestText);
    if (pDX->m_bSaveAndValidate) StoreFieldText(fieldId, text, defaultText);
}

void CFieldBinder::DeclareNotes(CWnd* pWnd, UINT nId, int fieldId, CMyEdit* pEdit, LPCTSTR defaultText)
{
    DeclareText(pWnd, nId, fieldId, pEdit, defaultText);
}

// Besides setting the label, selects the whole text: 0 to -1 means from the start to the end. Only
// text already in the edit is selected.
void CFieldBinder::LabelNotes(CWnd* pWnd, UINT nId, int fieldId, CMyEdit* pEdit, LPCTSTR defaultText)
{
    LabelText(pWnd, nId, fieldId, pEdit, defaultText);
    // Differs from Windows: the layer's edits bring the caret into view as they select, so no
    // EM_SCROLLCARET follows.
    if (CWnd* pControl = pWnd->GetDlgItem(int(nId))) pControl->SendMessage(EM_SETSEL, 0, -1);
}

void CFieldBinder::ExchangeNotes(CDataExchange* pDX, UINT nId, int fieldId, CMyEdit* pEdit,
                                 LPCTSTR defaultText)
{
    ExchangeText(pDX, nId, fieldId, pEdit, defaultText);
}

// --- File and picture names ---

void CFieldBinder::DeclareFilePath(CWnd* pWnd, UINT nId, int fieldId, CBrowseButton*, LPCTSTR, LPCTSTR, int,
                                   DWORD)
{
    DeclareField(pWnd, nId, fieldId);
}

void CFieldBinder::LabelFilePath(CWnd* pWnd, UINT nId, int fieldId, CBrowseButton*, LPCTSTR, LPCTSTR, int,
                                 DWORD)
{
    SetFieldLabel(pWnd, nId, fieldId, kLabelBefore);
}

void CFieldBinder::ExchangeFilePath(CDataExchange* pDX, UINT nId, int fieldId, CBrowseButton* pBrowse,
                                    LPCTSTR noun, LPCTSTR filter, int fileType, DWORD pathFlags)
{
    AddFieldHint(pDX, nId, fieldId, nullptr);
    CString path;
    if (!pDX->m_bSaveAndValidate) path = LoadFieldText(fieldId, nullptr);
    DdxPath(pDX, int(nId), path, fileType, nullptr, pathFlags, noun);
    if (pDX->m_bSaveAndValidate) StoreFieldText(fieldId, path, nullptr);
    // The button is attached once, on the first exchange that finds it without a window.
    if (pBrowse && !pBrowse->m_hWnd)
        DDX_BrowseButton(pDX, int(nId), *pBrowse, nullptr, TRUE, noun, nullptr, nullptr, fileType, nullptr,
                         kBrowseOpenExisting);
}

void CFieldBinder::DeclarePicturePath(CWnd* pWnd, UINT nId, int fieldId, CBrowseButton* pBrowse, LPCTSTR noun,
                                      DWORD pathFlags)
{
    DeclareFilePath(pWnd, nId, fieldId, pBrowse, noun, nullptr, kFileTypePicture, pathFlags);
}

void CFieldBinder::LabelPicturePath(CWnd* pWnd, UINT nId, int fieldId, CBrowseButton* pBrowse, LPCTSTR noun,
                                    DWORD pathFlags)
{
    LabelFilePath(pWnd, nId, fieldId, pBrowse, noun, nullptr, kFileTypePicture, pathFlags);
}

// Follows the same path as ExchangeFilePath but adds a check of the content, so a file that merely
// has an acceptable name is not enough.
void CFieldBinder::ExchangePicturePath(CDataExchange* pDX, UINT nId, int fieldId, CBrowseButton* pBrowse,
                                       LPCTSTR noun, DWORD pathFlags)
{
    AddFieldHint(pDX, nId, fieldId, nullptr);
    CString path;
    if (!pDX->m_bSaveAndValidate) path = LoadFieldText(fieldId, nullptr);
    // A picture is a file, never a folder, device or pipe, and holds a picture.
    DdxPicturePath(pDX, int(nId), path, pathFlags | DDX_PATH_PLAIN_FILE, "%s", noun ? noun : "");
    // Checks the path that the exchange above has just read, and stands before the store so that
    // the record is written after both checks.
    DdxPictureContent(pDX, path, noun);
    if (pDX->m_bSaveAndValidate) StoreFieldText(fieldId, path, nullptr);
    if (pBrowse && !pBrowse->m_hWnd)
        DDX_BrowseButton(pDX, int(nId), *pBrowse, nullptr, TRUE, noun, nullptr, nullptr, kFileTypePicture,
                         nullptr, kBrowseOpenExisting);
}

// --- Choices ---

void CFieldBinder::DeclareChoice(CWnd* pWnd, UINT nId, int fieldId, CMyComboBox*, LPCTSTR)
{
    DeclareField(pWnd, nId, fieldId);
}

void CFieldBinder::LabelChoice(CWnd* pWnd, UINT nId, int fieldId, CMyComboBox*, LPCTSTR)
{
    SetFieldLabel(pWnd, nId, fieldId, kLabelBefore);
}

// Common end of the country, map and history exchanges, which differ only in where their choices
// come from.
void CFieldBinder::ExchangeChoiceList(CDataExchange* pDX, UINT nId, int fieldId, CMyComboBox& combo,
                                      const CStringArray& choices, const CDWordArray* pItemData,
                                      LPCTSTR defaultText)
{
    AddFieldHint(pDX, nId, fieldId, nullptr);
    // Has to be set before DDX_ComboCtrl attaches the combo, hence the test for a missing window.
    if (pItemData && !combo.m_hWnd) combo.m_bOwnStore = TRUE;
    DDX_ComboCtrl(pDX, int(nId), combo);
    // Filling only an empty list keeps a repeated load from adding the choices twice. Choices that
    // change while the window is open therefore go through the Refill methods. The list is filled
    // before the text is exchanged, so that a stored text can be found in it.
    if (!pDX->m_bSaveAndValidate && combo.GetCount() == 0)
        CListCtrlHelper(nullptr, &combo).Fill(&choices, nullptr, nullptr, nullptr, pItemData, nullptr);
    CString text;
    if (!pDX->m_bSaveAndValidate) text = LoadFieldText(fieldId, defaultText);
    DDX_ComboText(pDX, int(nId), text, -1);
    if (pDX->m_bSaveAndValidate) StoreFieldText(fieldId, text, defaultText);
}

void CFieldBinder::ExchangeCountry(CDataExchange* pDX, UINT nId, int fieldId, CMyComboBox& combo)
{
    // Opened while empty, the list starts at the user's own country.
    if (!pDX->m_bSaveAndValidate) combo.m_strPreferred = LocalCountryName();
    CStringArray countries;
    ReadCountryNames(countries);
    ExchangeChoiceList(pDX, nId, fieldId, combo, countries, nullptr, nullptr);
}

// Only the keys become choices and are stored in the field; the values of the map are not used
// here.
void CFieldBinder::ExchangeChoiceMap(CDataExchange* pDX, UINT nId, int fieldId, CMyComboBox& combo,
                                     const CMapStringToString& choices, const CDWordArray* pItemData,
                                     LPCTSTR defaultText)
{
    ExchangeChoiceList(pDX, nId, fieldId, combo, EntryKeysOf(choices), pItemData, defaultText);
}

void CFieldBinder::ExchangeChoiceHistory(CDataExchange* pDX, UINT nId, int fieldId, CMyComboBox& combo,
                                         LPCTSTR defaultText)
{
    CStringArray history;
    // Saving needs no history, as ExchangeChoiceList fills the list only while loading.
    if (!pDX->m_bSaveAndValidate && s_historySource) s_historySource(*GetRecord(), fieldId, history);
    ExchangeChoiceList(pDX, nId, fieldId, combo, history, nullptr, defaultText);
}

void CFieldBinder::RefillChoiceMap(int, CMyComboBox& combo, const CMapStringToString& choices,
                                   const CDWordArray* pItemData)
{
    EntryRefillCombo(combo, EntryKeysOf(choices), pItemData);
}

void CFieldBinder::RefillChoiceList(int, CMyComboBox& combo, const CStringArray& choices,
                                    const CDWordArray* pItemData)
{
    EntryRefillCombo(combo, choices, pItemData);
}

// Asks the source again with the record as it is now. Without a source the list ends up empty, but
// the text in the combo is still put back.
void CFieldBinder::RefillChoiceHistory(int fieldId, CMyComboBox& combo)
{
    CStringArray history;
    if (s_historySource) s_historySource(*GetRecord(), fieldId, history);
    EntryRefillCombo(combo, history, nullptr);
}

// Hands the text to the installed exchange, which gets the combo, the list and the flags; this
// method itself only moves the text between it and the record.
void CFieldBinder::ExchangeConfigChoice(CNamedItemType& list, CDataExchange* pDX, UINT nId, int fieldId,
                                        LPCTSTR defaultText, int first, CMyComboBox& combo, int second,
                                        DWORD flags)
{
    AddFieldHint(pDX, nId, fieldId, nullptr);
    CString text;
    if (!pDX->m_bSaveAndValidate) text = LoadFieldText(fieldId, defaultText);
    // A missing and an empty default count alike. Only the installed exchange sees the flags; the
    // plain fallback ignores them.
    if (!defaultText || !*defaultText) flags |= 1;
    if (s_configChoiceExchange) {
        s_configChoiceExchange(list, pDX, nId, first, combo, text, second, flags);
    } else {
        DDX_ComboCtrl(pDX, int(nId), combo);
        DDX_ComboText(pDX, int(nId), text, -1);
    }
    // Written directly rather than through StoreFieldText: a text equal to the default is stored
    // as itself instead of clearing the field, and its blanks are not coalesced.
    if (pDX->m_bSaveAndValidate) GetRecord()->SetFieldText(fieldId, text);
}
