/*
 * Builds animal import from a GEDCOM file around two lists: fields that may still be tied to a
 * tag, and fields already tied to one. Load creates the field objects, which m_items owns, and the
 * list rows carry plain pointers to them. Buttons and double clicks reach Add, Remove and Edit
 * through CAction, and the value these return tells the caller what becomes of the clicked row.
 * When the dialog's data is saved, the current list is checked and written to m_options as text,
 * the same form Load parses and PrepareImport stores in the database settings. Reading the file
 * itself is left to m_source.
 */
#include "interchange/import/gui/ImportGedcomDlg.h"

#include "interchange/import/CompositeValueType.h"
#include "interchange/import/ImportLinkTargets.h"
#include "persist/FileTypes.h"
#include "persist/IdArray.h"
#include "platform/gui/DataExchange.h"
#include "resources/database_import.h"
#include "resources/gedcom_import.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/DatabaseSettings.h"
#include "store/document/DatabaseTransfers.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "ui/schema/gui/FieldItemDlg.h"
#include "ui/controls/gui/ListCtrlHelper.h"
#include "ui/dialogs/MessageHelpers.h"

namespace {

// Adding and removing work on one or many selected rows, while the edit button asks for exactly
// one because it opens a dialog for that field.
constexpr DWORD kOnSelection = CButtonEnabler::EnableOnOne | CButtonEnabler::EnableOnMany;

// A row's item data is the address of a field owned by m_items, or 0 for none, so callers test the
// result for null. The row never owns the field.
CImportLayoutField* FieldOf(DWORD_PTR data)
{
    return reinterpret_cast<CImportLayoutField*>(data);
}

} // namespace

// A button's or double click's action on the field of a row; the answer says whether the row leaves
// its list.
class CImportGedcomDlg::CAction : public ICallbackBase
{
public:
    enum EKind
    {
        kAdd,
        kRemove,
        kEdit,
    };
    CAction(CImportGedcomDlg& dialog, EKind kind) : m_dialog(dialog), m_kind(kind) {}

    // Called with a row and its data. A return of 0 keeps the row; Add and Remove return a code
    // that has it deleted from the list it was in.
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
    CImportGedcomDlg& m_dialog;
    EKind m_kind;
};

// The animal register must exist, as its pointer is dereferenced here. m_source is built from
// m_animals, so m_animals has to stay declared before it in the class.
CImportGedcomDlg::CImportGedcomDlg(CRegistersDocument& document, CWnd* pParent)
    : CImportDlg(document, m_options, CDatabaseDocument::kAnimalRegister, IDD_IMPORT_GEDCOM, pParent),
      m_animals(*document.GetRegister(CDatabaseDocument::kAnimalRegister)), m_source(m_animals),
      m_addAction(std::make_unique<CAction>(*this, CAction::kAdd)),
      m_removeAction(std::make_unique<CAction>(*this, CAction::kRemove)),
      m_editAction(std::make_unique<CAction>(*this, CAction::kEdit))
{
    m_fileKinds.Add(kFileTypeGedcom);
    m_bAutomaticMode = TRUE;
    if (const CDatabaseSettings* settings = GetDatabaseSettings())
        m_options.FromText(settings->GetRecentText(RecentText::GedcomImport));
    // The cavies the file brings are seen coming in.
    document.SelectRegisterTab(CDatabaseDocument::kAnimalRegister);
}

// Defined here rather than in the header because the unique_ptr members can delete CAction only
// where its full definition is known.
CImportGedcomDlg::~CImportGedcomDlg() = default;

BOOL CImportGedcomDlg::OnInitDialog()
{
    // The order matters: the base call makes the controls usable, the attachments then give
    // buttons and lists their actions, and Load comes last because it fills those lists and
    // updates their enablers.
    const BOOL result = CImportDlg::OnInitDialog();
    m_chooser.SubclassControls(IDC_GEDCOM_AVAILABLE, IDC_GEDCOM_CURRENT, IDC_GEDCOM_ADD, IDC_GEDCOM_REMOVE,
                               IDC_GEDCOM_UP, IDC_GEDCOM_DOWN, 0, 0, 0, 0, 0);
    m_chooser.m_btnAdd.Attach(&m_chooser.m_listAvail, m_addAction.get(), kOnSelection, 1);
    m_chooser.m_btnRemove.Attach(&m_chooser.m_listIncl, m_removeAction.get(), kOnSelection, 1);
    m_editButton.Attach(&m_chooser.m_listIncl, m_editAction.get(), CButtonEnabler::EnableOnOne, 1);
    // A double click in the available list runs the same action object as the Add button, so both
    // ask for the tag.
    m_chooser.m_listAvail.m_enabler.m_pAction = m_addAction.get();
    // A double click on a current field edits its tag rather than moving it back.
    m_chooser.m_listIncl.m_enabler.m_pAction = m_editAction.get();
    Load();
    return result;
}

void CImportGedcomDlg::DoDataExchange(CDataExchange* pDX)
{
    CImportDlg::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_GEDCOM_NAMES_INCLUDE_TITLES, m_options.m_bNamesIncludeTitles);
    m_chooser.DoDataExchange(pDX, IDC_GEDCOM_AVAILABLE, IDC_GEDCOM_CURRENT, IDC_GEDCOM_ADD, IDC_GEDCOM_REMOVE,
                             IDC_GEDCOM_UP, IDC_GEDCOM_DOWN, 0, 0, 0, 0, 0);
    DDX_Ctrl(pDX, IDC_GEDCOM_EDIT_FIELD, m_editButton);
    // When the dialog is being filled there is nothing more to do here, since Load puts the fields
    // into the lists.
    if (!pDX->m_bSaveAndValidate || !m_chooser.m_listIncl.GetSafeHwnd()) return;
    CListCtrlHelper current(&m_chooser.m_listIncl, nullptr);
    // The rows are copied and checked together before m_options is touched. Their order in the
    // list becomes the order of the stored fields.
    CImportLayoutFields fields;
    for (int row = 0; row < current.GetCount(); ++row)
        if (const CImportLayoutField* field = FieldOf(current.GetItemData(row)))
            fields.push_back(std::make_unique<CImportLayoutField>(*field));
    // An empty list skips the check and is stored as empty, so the user may import without any
    // extra fields.
    if (!fields.empty()) {
        const CString problem = CheckImportFieldList(fields, m_animals);
        if (!problem.IsEmpty()) {
            pDX->PrepareCtrl(IDC_GEDCOM_CURRENT);
            FailWithWarning(pDX, "%s", LPCTSTR(problem));
        }
    }
    m_options.m_importFields.RemoveAll();
    for (const auto& field : fields)
        m_options.AddField(field->ToText());
}

CString CImportGedcomDlg::GetAvailableFieldText(const CImportLayoutField& field) const
{
    return field.GetDisplayText(0, m_animals, TRUE);
}

CString CImportGedcomDlg::GetImportFieldText(const CImportLayoutField& field) const
{
    return field.GetDisplayText(CImportLayoutField::kTagMode, m_animals, FALSE);
}

void CImportGedcomDlg::Load()
{
    CListCtrlHelper available(&m_chooser.m_listAvail, nullptr);
    CListCtrlHelper current(&m_chooser.m_listIncl, nullptr);
    // The rows are removed before m_items is cleared, as they hold pointers to the fields it
    // destroys.
    available.ResetContent();
    current.ResetContent();
    m_items.clear();

    // The current list is filled before the available one, because IsFieldListed reads its rows to
    // leave out fields already chosen. The allowed ids serve both parts: parsing the stored fields
    // and enumerating the rest.
    CIdArray allowed;
    GetGedcomImportableFieldIds(allowed, m_animals);
    // A stored field that no longer reads is dropped; the options lose it at the next import.
    for (INT_PTR n = 0; n < m_options.m_importFields.GetSize(); ++n)
        if (auto field = ParseImportLayoutField(m_options.m_importFields[n], m_animals, allowed)) {
            CImportLayoutField& kept = Keep(std::move(field));
            Insert(m_chooser.m_listIncl, -1, GetImportFieldText(kept), kept);
        }
    if (current.GetCount() > 0) current.Select(0);

    const CRecordSchema& schema = *m_animals.GetSchema();
    for (INT_PTR i = 0; i < allowed.GetSize(); ++i) {
        const int id = int(allowed[i]);
        CRegister* linked = GetLinkTargetRegister(m_animals, id);
        // Pairs of sub-field id and the schema that describes it. A plain field gives one pair
        // with sub-field 0. A link field gives one for each importable field of the linked
        // register that is not a link itself: if that register offers 3, 5 and 8 and 5 is a link,
        // the pairs are for 3 and 8. Links are thus followed one level deep.
        std::vector<std::pair<int, const CRecordSchema*>> subFields;
        if (!linked) {
            subFields.push_back({0, &schema});
        } else if (linked->GetSchema()) {
            CIdArray linkedIds;
            GetImportableFieldIds(linkedIds, *linked);
            for (INT_PTR j = 0; j < linkedIds.GetSize(); ++j)
                if (!GetLinkTargetRegister(*linked, int(linkedIds[j])))
                    subFields.push_back({int(linkedIds[j]), linked->GetSchema()});
        }
        for (const auto& [sub, fieldSchema] : subFields) {
            if (IsFieldListed(id, sub)) continue;
            auto field = std::make_unique<CImportLayoutField>();
            field->m_nFieldId = id;
            field->m_nSubFieldId = sub;
            // For a sub-field the value type comes from the linked schema and the sub-field's id;
            // with sub 0 it comes from the animal schema and the field's own id. Sub-field 0
            // therefore has to mean "none".
            field->m_pType.reset(CreateImportFieldValue(*fieldSchema, sub ? sub : id));
            // A field for which no value type can be made is not offered, since EditField could
            // not open a dialog for it.
            if (!field->m_pType) continue;
            field->m_strOptions = GetGedcomDefaultOptions(*field->m_pType, *fieldSchema);
            // Keep comes before Insert because the row stores the address of the kept object.
            CImportLayoutField& kept = Keep(std::move(field));
            Insert(m_chooser.m_listAvail, -1, GetAvailableFieldText(kept), kept);
        }
    }
    if (available.GetCount() > 0) available.Select(0);
    UpdateButtons();
}

BOOL CImportGedcomDlg::IsFieldListed(int fieldId, int subFieldId)
{
    CListCtrlHelper current(&m_chooser.m_listIncl, nullptr);
    for (int row = 0; row < current.GetCount(); ++row) {
        const CImportLayoutField* field = FieldOf(current.GetItemData(row));
        // Both ids must match: choosing one sub-field of a link leaves the other sub-fields of
        // that link available.
        if (field && field->m_nFieldId == fieldId && field->m_nSubFieldId == subFieldId) return TRUE;
    }
    return FALSE;
}

// Takes ownership and returns a reference that stays valid as m_items grows, because the vector
// moves its pointers and not the fields. Clearing m_items in Load ends it.
CImportLayoutField& CImportGedcomDlg::Keep(std::unique_ptr<CImportLayoutField> field)
{
    m_items.push_back(std::move(field));
    return *m_items.back();
}

void CImportGedcomDlg::Insert(CMyListBox& list, int row, const CString& text, CImportLayoutField& field)
{
    CListCtrlHelper helper(&list, nullptr);
    // A negative row appends; otherwise the text goes in at that row. Either way the field's
    // address becomes the item data.
    if (row < 0)
        helper.AddWithData(text, -1, DWORD_PTR(&field));
    else
        helper.InsertWithData(row, text, -1, DWORD_PTR(&field));
}

BOOL CImportGedcomDlg::EditField(CImportLayoutField& field)
{
    CRegister* target = field.GetTargetRegister(m_animals);
    // A field without a type, target register or schema has no dialog to show and is answered like
    // Cancel.
    if (!field.m_pType || !target || !target->GetSchema()) return FALSE;
    std::unique_ptr<CFieldItemDlg> dialog(field.m_pType->CreateFormatDialog(this, *target->GetSchema()));
    if (!dialog) return FALSE;
    dialog->m_nFlags = CFieldItemDlg::kTagMode;
    dialog->m_strOptions = field.m_strOptions;
    dialog->m_strTag = field.m_strTag;
    if (dialog->DoModal() != IDOK) return FALSE;
    // The field is changed after OK and at no earlier point, which lets Edit pass the listed field
    // itself instead of a copy.
    field.m_strOptions = dialog->m_strOptions;
    field.m_strTag = dialog->m_strTag;
    return TRUE;
}

// The tag is asked for on a copy, so that Cancel leaves the field available as it was.
DWORD CImportGedcomDlg::Add(CImportLayoutField& field)
{
    CImportLayoutField copy(field);
    if (!EditField(copy)) return 0;
    field.CopyFrom(copy);
    Insert(m_chooser.m_listIncl, -1, GetImportFieldText(field), field);
    CListCtrlHelper current(&m_chooser.m_listIncl, nullptr);
    current.Select(current.GetCount() - 1);
    UpdateButtons();
    // The same field object changes lists: it has just been inserted among the current fields, and
    // this answer removes its row from the available ones. Returning 0 would leave it in both.
    return ICallbackBase::ItemDeleteAndSelectNext;
}

DWORD CImportGedcomDlg::Remove(CImportLayoutField& field)
{
    // The field keeps its tag and options while it is available, so adding it again opens the
    // dialog with them filled in.
    Insert(m_chooser.m_listAvail, -1, GetAvailableFieldText(field), field);
    CListCtrlHelper(&m_chooser.m_listAvail, nullptr).SelectByData(-1, DWORD_PTR(&field));
    UpdateButtons();
    return ICallbackBase::ItemDeleteAndSelectNext;
}

DWORD CImportGedcomDlg::Edit(int row, CImportLayoutField& field)
{
    if (!EditField(field)) return 0;
    CListCtrlHelper current(&m_chooser.m_listIncl, nullptr);
    // The row is replaced to show the new text. Deleting row 2 of 5 moves the later rows up, and
    // inserting at 2 moves them down again, so the order is kept.
    current.DeleteString(row);
    Insert(m_chooser.m_listIncl, row, GetImportFieldText(field), field);
    current.Select(row);
    UpdateButtons();
    // The old row is already gone; a delete code here would remove the row just inserted.
    return 0;
}

// Called after each change to the lists, so that column widths fit the new texts and the buttons
// match the new selection.
void CImportGedcomDlg::UpdateButtons()
{
    CListCtrlHelper(&m_chooser.m_listAvail, nullptr).AutoSizeColumns();
    CListCtrlHelper(&m_chooser.m_listIncl, nullptr).AutoSizeColumns();
    m_chooser.m_listAvail.m_enabler.Update();
    m_chooser.m_listIncl.m_enabler.Update();
}

CImportOptionsDlg* CImportGedcomDlg::CreateOptionsDialog()
{
    return new CImportGedcomOptionsDlg(*this);
}

void CImportGedcomDlg::PrepareImport()
{
    if (CDatabaseSettings* settings = GetDatabaseSettings())
        settings->SetRecentText(RecentText::GedcomImport, m_options.ToText());
}

void CImportGedcomDlg::CopyOptions(CImportOptions& destination, const CImportOptions& source)
{
    // Unchecked casts: both objects must be CImportGedcomOptions, as the member of
    // CImportGedcomOptionsDlg is.
    static_cast<CImportGedcomOptions&>(destination)
        .CopyFrom(static_cast<const CImportGedcomOptions&>(source));
}

CString CImportGedcomDlg::OpenSource(LPCTSTR fileName)
{
    return m_source.Open(m_options, fileName);
}

void CImportGedcomDlg::CloseSource(LPCTSTR)
{
    m_source.Close();
}

BOOL CImportGedcomDlg::ReadNextRecord(BOOL& error)
{
    return m_source.ReadRecord(*this, error);
}

CImportGedcomOptionsDlg::CImportGedcomOptionsDlg(CImportGedcomDlg& importDlg)
    : CImportOptionsDlg(IDD_IMPORT_GEDCOM_OPTIONS, importDlg)
{
    // Points the base at this dialog's own options, which OnOptions fills before the dialog opens
    // and reads after OK.
    m_pImportOptions = &m_options;
}

void InstallGedcomImport()
{
    // The dialog is modal, so a local object is enough: it lives until DoModal returns. The int
    // argument is not used.
    SetImportDialogRunner(ID_IMPORT_GEDCOM, [](CDatabaseDocument& document, int) {
        CImportGedcomDlg dialog(document, nullptr);
        dialog.DoModal();
    });
}
