/*
 * Lets the user build a text import layout in a dialog: fixed width or delimited, the delimiter
 * and quotation characters, and which fields are read in which order. The dialog works on its own
 * copy of the layout, and the caller's is replaced only on OK. Its rows hold bare pointers to
 * field objects owned by m_items, and adding or removing a field usually moves the same object
 * between the available and the current list. Buttons and double clicks reach Add, Remove and Edit
 * through CAction, whose answer tells the list whether the row goes. On saving, the current rows
 * are checked and then written back to the layout as texts in row order.
 */
#include "interchange/textimport/gui/ImportLayoutDlg.h"

#include "interchange/import/CompositeValueType.h"
#include "interchange/import/ImportLinkTargets.h"
#include "persist/IdArray.h"
#include "platform/base/CmdUI.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/MessageMap.h"
#include "resources/text_file_import.h"
#include "store/registers/Register.h"
#include "store/schema/FieldType.h"
#include "store/schema/RecordSchema.h"
#include "ui/schema/gui/FieldItemDlg.h"
#include "ui/controls/gui/ListCtrlHelper.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/exchange/TextExchange.h"

#include <algorithm>
#include <bitset>

namespace {

// The add and remove buttons work on one or several selected rows; the edit button takes exactly
// one.
constexpr DWORD kOnSelection = CButtonEnabler::EnableOnOne | CButtonEnabler::EnableOnMany;
// The upper limit for an "Other:" text whose button is not chosen, so that a leftover text there
// does not block saving.
constexpr int kMaxText = 32767;
// The radio pair's positions: fixed width first.
constexpr int kFixedWidthMode = 0;
constexpr int kDelimitedMode = 1;

// The row's data is the address of an object in m_items, so it is valid only while m_items keeps
// that object. A row without data gives null, which callers test for.
CImportLayoutField* FieldOf(DWORD_PTR data)
{
    return reinterpret_cast<CImportLayoutField*>(data);
}

// `context` carries the address of the CRegister whose fields the layout imports; without it no
// dialog opens. FALSE also stands for a cancelled dialog, and `layout` is then unchanged.
BOOL EditImportLayout(CImportLayout& layout, CWnd* parent, LPCTSTR caption, LPARAM context)
{
    auto* reg = reinterpret_cast<CRegister*>(context);
    if (!reg) return FALSE;
    CImportLayoutDlg dialog(*reg, parent);
    dialog.m_layout.CopyFrom(layout);
    if (caption && *caption) dialog.SetCaptionF("%s", caption);
    if (dialog.DoModal() != IDOK) return FALSE;
    layout.CopyFrom(dialog.m_layout);
    return TRUE;
}

// A delimiter or quotation character of "Other:": exactly one character, a blank included, when saving
// with its button chosen; anything up to the longest text otherwise.
void ExchangeOtherCharacter(CDataExchange* pDX, int id, CString& text, BOOL chosen)
{
    const BOOL one = pDX->m_bSaveAndValidate && chosen;
    DdxTextEx(pDX, id, text, one ? 1 : 0, one ? 1 : kMaxText, FALSE, FALSE);
}

} // namespace

// Lets the user edit one field's position, options and tag in the dialog its value type supplies.
// TRUE means the field may be used, edited or not; FALSE means the user cancelled or no dialog
// could be made, and the field is then unchanged.
BOOL EditImportLayoutField(CImportLayoutField& field, int flags, CRegister& reg, CWnd* parent)
{
    // For a field reached through a link, the format belongs to the linked register, so the dialog
    // needs that register's schema and not the one of `reg`.
    CRegister* target = field.GetTargetRegister(reg);
    if (!field.m_pType || !target || !target->GetSchema()) return FALSE;
    std::unique_ptr<CFieldItemDlg> dialog(field.m_pType->CreateFormatDialog(parent, *target->GetSchema()));
    if (!dialog) return FALSE;
    const int modes = flags & (CImportLayoutField::kFixedWidth | CImportLayoutField::kTagMode);
    // The comparison is with the exact class: a plain CFieldItemDlg has nothing to ask when
    // neither position nor tag is wanted, so the field is accepted without showing it. A derived
    // dialog is still shown. Adding a plain field to a delimited layout therefore opens no dialog.
    if (modes == 0 && dialog->GetRuntimeClass() == RUNTIME_CLASS(CFieldItemDlg)) return TRUE;
    dialog->m_nFlags = modes;
    dialog->m_nColumn = field.m_nColumn;
    dialog->m_nWidth = field.m_nWidth;
    dialog->m_strOptions = field.m_strOptions;
    dialog->m_strTag = field.m_strTag;
    if (dialog->DoModal() != IDOK) return FALSE;
    // Copied back only after OK, so a cancelled dialog leaves the field as it was.
    field.m_nColumn = dialog->m_nColumn;
    field.m_nWidth = dialog->m_nWidth;
    field.m_strOptions = dialog->m_strOptions;
    field.m_strTag = dialog->m_strTag;
    return TRUE;
}

// One button's or double click's action on the field of a row: adding it to the current fields,
// removing it from them or editing it there. The answer says whether the row leaves its list.
class CImportLayoutDlg::CAction : public ICallbackBase
{
public:
    enum EKind
    {
        kAdd,
        kRemove,
        kEdit,
    };
    CAction(CImportLayoutDlg& dialog, EKind kind) : m_dialog(dialog), m_kind(kind) {}

    // Zero keeps the row in its list. The row number matters only to Edit, which replaces the row
    // itself; the other two go by the field's address.
    DWORD OnItem(int nRow, LPCTSTR, int, DWORD_PTR dwData) override
    {
        CImportLayoutField* field = FieldOf(dwData);
        if (!field) return 0;
        switch (m_kind) {
        case kAdd:
            return m_dialog.Add(*field);
        case kRemove:
            return m_dialog.Remove(*field);
        case kEdit:
            return m_dialog.Edit(nRow, *field);
        }
        return 0;
    }

private:
    CImportLayoutDlg& m_dialog;
    EKind m_kind;
};

BEGIN_MESSAGE_MAP(CImportLayoutDlg, CConfigItemDlg)
ON_BN_CLICKED(IDC_TEXT_LAYOUT_FIXED, &CImportLayoutDlg::OnModeChanged)
ON_BN_CLICKED(IDC_TEXT_LAYOUT_DELIMITED, &CImportLayoutDlg::OnModeChanged)
ON_UPDATE_COMMAND_UI(IDC_TEXT_LAYOUT_DELIMITER_LABEL, &CImportLayoutDlg::OnUpdateFormatting)
ON_UPDATE_COMMAND_UI(IDC_TEXT_LAYOUT_TAB, &CImportLayoutDlg::OnUpdateFormatting)
ON_UPDATE_COMMAND_UI(IDC_TEXT_LAYOUT_COMMA, &CImportLayoutDlg::OnUpdateFormatting)
ON_UPDATE_COMMAND_UI(IDC_TEXT_LAYOUT_OTHER_DELIMITER, &CImportLayoutDlg::OnUpdateFormatting)
ON_UPDATE_COMMAND_UI(IDC_TEXT_LAYOUT_QUOTE_LABEL, &CImportLayoutDlg::OnUpdateFormatting)
ON_UPDATE_COMMAND_UI(IDC_TEXT_LAYOUT_NO_QUOTE, &CImportLayoutDlg::OnUpdateFormatting)
ON_UPDATE_COMMAND_UI(IDC_TEXT_LAYOUT_SINGLE_QUOTE, &CImportLayoutDlg::OnUpdateFormatting)
ON_UPDATE_COMMAND_UI(IDC_TEXT_LAYOUT_DOUBLE_QUOTE, &CImportLayoutDlg::OnUpdateFormatting)
ON_UPDATE_COMMAND_UI(IDC_TEXT_LAYOUT_OTHER_QUOTE, &CImportLayoutDlg::OnUpdateFormatting)
ON_UPDATE_COMMAND_UI(IDC_TEXT_LAYOUT_DELIMITER, &CImportLayoutDlg::OnUpdateOtherDelimiter)
ON_UPDATE_COMMAND_UI(IDC_TEXT_LAYOUT_QUOTE, &CImportLayoutDlg::OnUpdateOtherQuote)
END_MESSAGE_MAP()

CImportLayoutDlg::CImportLayoutDlg(CRegister& reg, CWnd* pParent)
    : CConfigItemDlg(&m_layout, IDD_IMPORT_LAYOUT, pParent), m_register(reg),
      m_addAction(std::make_unique<CAction>(*this, CAction::kAdd)),
      m_removeAction(std::make_unique<CAction>(*this, CAction::kRemove)),
      m_editAction(std::make_unique<CAction>(*this, CAction::kEdit))
{
}

CImportLayoutDlg::~CImportLayoutDlg() = default;

// Load comes last because it fills the lists through the chooser and ends by updating their
// enablers, so the controls have to be subclassed and the actions attached by then.
BOOL CImportLayoutDlg::OnInitDialog()
{
    const BOOL result = CConfigItemDlg::OnInitDialog();
    m_chooser.SubclassControls(IDC_TEXT_LAYOUT_AVAILABLE, IDC_TEXT_LAYOUT_CURRENT, IDC_TEXT_LAYOUT_ADD,
                               IDC_TEXT_LAYOUT_REMOVE, IDC_TEXT_LAYOUT_UP, IDC_TEXT_LAYOUT_DOWN, 0, 0, 0, 0,
                               0);
    m_chooser.m_btnAdd.Attach(&m_chooser.m_listAvail, m_addAction.get(), kOnSelection, 1);
    m_chooser.m_btnRemove.Attach(&m_chooser.m_listIncl, m_removeAction.get(), kOnSelection, 1);
    m_editButton.Attach(&m_chooser.m_listIncl, m_editAction.get(), CButtonEnabler::EnableOnOne, 1);
    // A double click on an available field does the same as the add button.
    m_chooser.m_listAvail.m_enabler.m_pAction = m_addAction.get();
    // A double click on a current field edits it rather than moving it back.
    m_chooser.m_listIncl.m_enabler.m_pAction = m_editAction.get();
    Load();
    return result;
}

BOOL CImportLayoutDlg::IsFixedWidthChecked() const
{
    return IsDlgButtonChecked(IDC_TEXT_LAYOUT_FIXED) == BST_CHECKED;
}

// No mode flag is passed, so these texts do not depend on the radio buttons and OnModeChanged need
// not rebuild the available list.
CString CImportLayoutDlg::GetShortText(const CImportLayoutField& field) const
{
    return field.GetDisplayText(0, m_register, TRUE);
}

// Asks the radio button and not m_layout.m_bDelimited, which follows the button only when the
// dialog's data is saved.
CString CImportLayoutDlg::GetLongText(const CImportLayoutField& field) const
{
    return field.GetDisplayText(IsFixedWidthChecked() ? CImportLayoutField::kFixedWidth : 0, m_register,
                                FALSE);
}

// The order matters when saving: the mode is stored before CheckCurrentFields reads it, and each
// choice of character before the "Other:" text that depends on it.
void CImportLayoutDlg::DoDataExchange(CDataExchange* pDX)
{
    CConfigItemDlg::DoDataExchange(pDX);
    int mode = m_layout.m_bDelimited ? kDelimitedMode : kFixedWidthMode;
    DDX_Radio(pDX, IDC_TEXT_LAYOUT_FIXED, mode);
    if (pDX->m_bSaveAndValidate) m_layout.m_bDelimited = mode == kDelimitedMode;

    // A stored number outside the range selects the nearest button instead of none: anything below
    // kTab becomes kTab, anything above kOtherDelimiter becomes kOtherDelimiter.
    int delimiter =
        std::clamp(m_layout.m_nDelimiter, int(CImportLayout::kTab), int(CImportLayout::kOtherDelimiter));
    DDX_Radio(pDX, IDC_TEXT_LAYOUT_TAB, delimiter);
    if (pDX->m_bSaveAndValidate) m_layout.m_nDelimiter = delimiter;
    // m_nDelimiter already holds the new choice here, so exactly one character is demanded only if
    // "Other:" is chosen now.
    ExchangeOtherCharacter(pDX, IDC_TEXT_LAYOUT_DELIMITER, m_layout.m_strDelimiter,
                           m_layout.m_nDelimiter == CImportLayout::kOtherDelimiter);
    // The buttons stand None, Single, Double, Other in the group, as the quote kinds count.
    int quote = std::clamp(m_layout.m_nQuote, int(CImportLayout::kNoQuote), int(CImportLayout::kOtherQuote));
    DDX_Radio(pDX, IDC_TEXT_LAYOUT_NO_QUOTE, quote);
    if (pDX->m_bSaveAndValidate) m_layout.m_nQuote = quote;
    ExchangeOtherCharacter(pDX, IDC_TEXT_LAYOUT_QUOTE, m_layout.m_strQuote,
                           m_layout.m_nQuote == CImportLayout::kOtherQuote);

    m_chooser.DoDataExchange(pDX, IDC_TEXT_LAYOUT_AVAILABLE, IDC_TEXT_LAYOUT_CURRENT, IDC_TEXT_LAYOUT_ADD,
                             IDC_TEXT_LAYOUT_REMOVE, IDC_TEXT_LAYOUT_UP, IDC_TEXT_LAYOUT_DOWN, 0, 0, 0, 0, 0);
    DDX_Ctrl(pDX, IDC_TEXT_LAYOUT_EDIT_FIELD, m_editButton);
    DDX_Check(pDX, IDC_TEXT_LAYOUT_IGNORE_HEADER, m_layout.m_bIgnoreHeader);
    // Loading ends here, as Load fills the lists. When saving, the layout's old fields are cleared
    // only after the rows have passed the check.
    if (!pDX->m_bSaveAndValidate || !CheckCurrentFields(pDX)) return;
    m_layout.m_fields.RemoveAll();
    CListCtrlHelper current(&m_chooser.m_listIncl, nullptr);
    for (int row = 0; row < current.GetCount(); ++row)
        if (const CImportLayoutField* field = FieldOf(current.GetItemData(row)))
            m_layout.AddFieldText(field->ToText());
}

// Checks the list as a whole first, then, for a fixed-width layout only, each field's place in the
// line and that no two fields share a position.
BOOL CImportLayoutDlg::CheckCurrentFields(CDataExchange* pDX)
{
    // CheckImportFieldList takes a list that owns its fields, while the rows' objects belong to
    // m_items; hence copies.
    CImportLayoutFields fields;
    CListCtrlHelper current(&m_chooser.m_listIncl, nullptr);
    for (int row = 0; row < current.GetCount(); ++row)
        if (const CImportLayoutField* field = FieldOf(current.GetItemData(row)))
            fields.push_back(std::make_unique<CImportLayoutField>(*field));
    const CString problem = CheckImportFieldList(fields, m_register);
    if (!problem.IsEmpty()) {
        pDX->PrepareCtrl(IDC_TEXT_LAYOUT_CURRENT);
        FailWithWarning(pDX, "%s", LPCTSTR(problem));
    }
    if (m_layout.m_bDelimited) return TRUE;
    // One bit for each position in the line, set once a field covers it.
    std::bitset<CImportLayoutField::kMaxLineLength> taken;
    for (const auto& field : fields) {
        // Ignored columns are neither checked nor marked, so they may overlap other fields.
        if (field->m_nFieldId == CImportLayoutField::kIgnoreField) continue;
        // The name shown in a warning: the field's label, and for a linked field both labels,
        // joined by a colon.
        CString name = m_register.GetFieldColumnLabel(field->m_nFieldId);
        if (CRegister* linked = field->GetTargetRegister(m_register);
            linked && field->IsLinkField(m_register))
            name += ":" + linked->GetFieldColumnLabel(field->m_nSubFieldId);
        pDX->PrepareCtrl(IDC_TEXT_LAYOUT_CURRENT);
        // Tested before the loop because the bitset's [] does not check its index.
        if (!field->IsPositionValid())
            FailWithWarning(pDX, LoadedString(IDS_IMPORT_FIELD_INVALID_POSITION), LPCTSTR(name));
        // Column 5 with width 3 takes positions 5, 6 and 7; a later field starting at column 7 is
        // then reported as overlapping, while one at column 8 is not.
        for (int position = field->m_nColumn; position < field->m_nColumn + field->m_nWidth; ++position) {
            if (taken[size_t(position)])
                FailWithWarning(pDX, LoadedString(IDS_IMPORT_FIELD_OVERLAPS), LPCTSTR(name));
            taken[size_t(position)] = true;
        }
    }
    return TRUE;
}

// Fills both lists from m_layout: first the current fields, then whatever importable fields are
// not among them. The second part looks at the rows of the first, so the order cannot be changed.
void CImportLayoutDlg::Load()
{
    CListCtrlHelper available(&m_chooser.m_listAvail, nullptr);
    CListCtrlHelper current(&m_chooser.m_listIncl, nullptr);
    available.ResetContent();
    current.ResetContent();
    // Emptied after the lists, whose rows point into it.
    m_items.clear();

    CIdArray importable;
    GetImportableFieldIds(importable, m_register);
    // A stored field the record type no longer imports is dropped; the layout loses it on OK.
    for (INT_PTR n = 0; n < m_layout.m_fields.GetSize(); ++n)
        if (auto field = ParseImportLayoutField(m_layout.m_fields[n], m_register, importable)) {
            CImportLayoutField& kept = Keep(std::move(field));
            Insert(m_chooser.m_listIncl, -1, GetLongText(kept), kept);
        }
    if (current.GetCount() > 0) current.Select(0);

    const CRecordSchema& schema = *m_register.GetSchema();
    for (INT_PTR i = 0; i < importable.GetSize(); ++i) {
        const int id = int(importable[i]);
        // A field that is no link is offered once, with sub-field 0. A link field is not offered
        // by itself but once for each importable field of the register it leads to.
        if (schema.m_linkFields.Find(id) < 0) {
            if (IsFieldListed(id, 0)) continue;
            auto field = std::make_unique<CImportLayoutField>();
            field->m_nFieldId = id;
            field->m_pType.reset(CreateImportFieldValue(schema, id));
            // A field for which no value type can be made is not offered.
            if (!field->m_pType) continue;
            field->m_pType->GetDefaultFormat(field->m_strOptions, schema);
            AddAvailable(std::move(field));
            continue;
        }
        CRegister* linked = GetLinkTargetRegister(m_register, id);
        if (!linked || !linked->GetSchema()) continue;
        const CRecordSchema& linkedSchema = *linked->GetSchema();
        CIdArray linkedIds;
        GetImportableFieldIds(linkedIds, *linked);
        for (INT_PTR j = 0; j < linkedIds.GetSize(); ++j) {
            const int sub = int(linkedIds[j]);
            // Links of the linked register are passed over, so a layout reaches one link deep and
            // no further.
            if (linkedSchema.m_linkFields.Find(sub) >= 0 || IsFieldListed(id, sub)) continue;
            auto field = std::make_unique<CImportLayoutField>();
            field->m_nFieldId = id;
            field->m_nSubFieldId = sub;
            field->m_pType.reset(CreateImportFieldValue(linkedSchema, sub));
            if (!field->m_pType) continue;
            field->m_pType->GetDefaultFormat(field->m_strOptions, linkedSchema);
            AddAvailable(std::move(field));
        }
    }
    // Added without asking IsFieldListed, so it is offered even when the layout already ignores
    // some columns.
    auto ignore = std::make_unique<CImportLayoutField>();
    ignore->m_nFieldId = CImportLayoutField::kIgnoreField;
    ignore->m_pType = std::make_unique<CIgnoreFieldType>();
    AddAvailable(std::move(ignore));
    if (available.GetCount() > 0) available.Select(0);
    UpdateButtons();
}

// Looks only at the current list. A field counts as the same when both ids agree, so two different
// sub-fields of one link are listed independently.
BOOL CImportLayoutDlg::IsFieldListed(int fieldId, int subFieldId) const
{
    // The helper wants a list it may change; this method only reads from it.
    CListCtrlHelper current(const_cast<CMyListBox*>(&m_chooser.m_listIncl), nullptr);
    for (int row = 0; row < current.GetCount(); ++row) {
        const CImportLayoutField* field = FieldOf(current.GetItemData(row));
        if (field && field->m_nFieldId == fieldId && field->m_nSubFieldId == subFieldId) return TRUE;
    }
    return FALSE;
}

void CImportLayoutDlg::AddAvailable(std::unique_ptr<CImportLayoutField> field)
{
    CImportLayoutField& kept = Keep(std::move(field));
    Insert(m_chooser.m_listAvail, -1, GetShortText(kept), kept);
}

// Takes ownership and returns a reference that rows can point to. m_items holds pointers, so
// adding or erasing other items does not move the object.
CImportLayoutField& CImportLayoutDlg::Keep(std::unique_ptr<CImportLayoutField> field)
{
    m_items.push_back(std::move(field));
    return *m_items.back();
}

// A negative row adds a new row, any other inserts at that place. The row stores only the field's
// address, so the field must already be in m_items.
void CImportLayoutDlg::Insert(CMyListBox& list, int row, const CString& text, CImportLayoutField& field)
{
    CListCtrlHelper helper(&list, nullptr);
    if (row < 0)
        helper.AddWithData(text, -1, DWORD_PTR(&field));
    else
        helper.InsertWithData(row, text, -1, DWORD_PTR(&field));
}

// Moves an available field to the current list once the user has accepted its settings; zero
// leaves the available row where it is.
DWORD CImportLayoutDlg::Add(CImportLayoutField& field)
{
    // Editing a copy leaves the available field untouched until the dialog is accepted, and gives
    // "Ignore Field" a separate object for each use.
    auto copy = std::make_unique<CImportLayoutField>(field);
    const int flags = IsFixedWidthChecked() ? CImportLayoutField::kFixedWidth : 0;
    if (!EditImportLayoutField(*copy, flags, m_register, this)) return 0;
    CListCtrlHelper current(&m_chooser.m_listIncl, nullptr);
    if (field.m_nFieldId == CImportLayoutField::kIgnoreField) {
        // "Ignore Field" stays available, to be added for any number of columns.
        CImportLayoutField& kept = Keep(std::move(copy));
        Insert(m_chooser.m_listIncl, -1, GetLongText(kept), kept);
        current.Select(current.GetCount() - 1);
        UpdateButtons();
        return 0;
    }
    // The accepted settings go into the existing object, which the new row then points to; only
    // the old row is dropped, through the answer below.
    field.CopyFrom(*copy);
    Insert(m_chooser.m_listIncl, -1, GetLongText(field), field);
    current.Select(current.GetCount() - 1);
    UpdateButtons();
    return ICallbackBase::ItemDeleteAndSelectNext;
}

// Puts the same object back among the available fields with the settings it was given, so adding
// it again starts from those and not from the defaults.
DWORD CImportLayoutDlg::Remove(CImportLayoutField& field)
{
    if (field.m_nFieldId == CImportLayoutField::kIgnoreField) {
        // Its row goes, and nothing comes back: "Ignore Field" is always available.
        std::erase_if(m_items, [&field](const auto& item) { return item.get() == &field; });
        return ICallbackBase::ItemDeleteAndSelectNext;
    }
    Insert(m_chooser.m_listAvail, -1, GetShortText(field), field);
    // Selected by its address, since Insert does not report the row it used.
    CListCtrlHelper(&m_chooser.m_listAvail, nullptr).SelectByData(-1, DWORD_PTR(&field));
    UpdateButtons();
    return ICallbackBase::ItemDeleteAndSelectNext;
}

// Changes the field itself, which is untouched if the user cancels. The row is replaced at the
// same place because its text may show the changed settings.
DWORD CImportLayoutDlg::Edit(int row, CImportLayoutField& field)
{
    const int flags = IsFixedWidthChecked() ? CImportLayoutField::kFixedWidth : 0;
    if (!EditImportLayoutField(field, flags, m_register, this)) return 0;
    CListCtrlHelper current(&m_chooser.m_listIncl, nullptr);
    current.DeleteString(row);
    Insert(m_chooser.m_listIncl, row, GetLongText(field), field);
    current.Select(row);
    UpdateButtons();
    // The old row is already gone; asking for a deletion here would take the new one.
    return 0;
}

// The current fields' texts depend on the mode, so each row is rebuilt with the same object.
void CImportLayoutDlg::OnModeChanged()
{
    CListCtrlHelper current(&m_chooser.m_listIncl, nullptr);
    // Remembered because deleting and inserting rows does not keep the selection.
    const int selected = current.GetCurSel();
    for (int row = 0; row < current.GetCount(); ++row) {
        CImportLayoutField* field = FieldOf(current.GetItemData(row));
        if (!field) continue;
        // Deleting and inserting at the same index keeps the count and the order, so the loop can
        // go on counting.
        current.DeleteString(row);
        Insert(m_chooser.m_listIncl, row, GetLongText(*field), *field);
    }
    if (selected >= 0) current.Select(selected);
    UpdateButtons();
    UpdateControlsOnIdle();
}

// Delimiter and quotation settings apply only to a delimited layout and are disabled for fixed
// width.
void CImportLayoutDlg::OnUpdateFormatting(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsDlgButtonChecked(IDC_TEXT_LAYOUT_DELIMITED) == BST_CHECKED);
}

// The text box needs both: a delimited layout and "Other:" as its delimiter. The quotation
// character's box follows the same rule with its own button.
void CImportLayoutDlg::OnUpdateOtherDelimiter(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsDlgButtonChecked(IDC_TEXT_LAYOUT_DELIMITED) == BST_CHECKED &&
                   IsDlgButtonChecked(IDC_TEXT_LAYOUT_OTHER_DELIMITER) == BST_CHECKED);
}

void CImportLayoutDlg::OnUpdateOtherQuote(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsDlgButtonChecked(IDC_TEXT_LAYOUT_DELIMITED) == BST_CHECKED &&
                   IsDlgButtonChecked(IDC_TEXT_LAYOUT_OTHER_QUOTE) == BST_CHECKED);
}

// To be called after rows were changed in code, so that column widths and the enabled state of the
// attached buttons match the lists again.
void CImportLayoutDlg::UpdateButtons()
{
    // The lists' widths follow their longest texts; once per change, not once per row.
    CListCtrlHelper(&m_chooser.m_listAvail, nullptr).AutoSizeColumns();
    CListCtrlHelper(&m_chooser.m_listIncl, nullptr).AutoSizeColumns();
    m_chooser.m_listAvail.m_enabler.Update();
    m_chooser.m_listIncl.m_enabler.Update();
}

// Registers EditImportLayout as the editor for import layouts. Whoever calls the editor must pass
// the register's address as the context, as nothing checks its type.
void InstallImportLayoutDialog()
{
    SetImportLayoutEditor(&EditImportLayout);
}
