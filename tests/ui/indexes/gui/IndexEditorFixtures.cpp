/*
 * Builds one record schema and a register over it, and works the list boxes and nested dialogs of
 * the index editors by code. The schema is shared by every fixture object, while the field and
 * column dialogs are installed when a CEditorRegister is made and taken out when it is destroyed,
 * so the editors can open them only while one is alive. The tests call an Answer function before
 * the click that opens the dialog, because that click does not return until the modal dialog has
 * closed.
 */
#include "tests/ui/indexes/gui/IndexEditorFixtures.h"

#include "platform/gui/Dialog.h"
#include "resources/field_dialogs.h"
#include "resources/find_dialogs.h"
#include "resources/index_columns.h"
#include "ui/indexes/gui/CustomiseColumnDlg.h"
#include "store/records/Record.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/FieldEditors.h"
#include "store/schema/RecordSchema.h"
#include "ui/schema/gui/FieldDialogsInstall.h"
#include "tests/support/ModalDialogs.h"
#include "ui/controls/gui/ListCtrlHelper.h"
#include "ui/controls/gui/MyListBox.h"

namespace {

class CEditorRecord : public CRecord
{
    DECLARE_DYNCREATE(CEditorRecord)
public:
    CEditorRecord();
    CRecord* Clone() const override { return nullptr; }
};

IMPLEMENT_DYNCREATE(CEditorRecord, CRecord)

CEditorRecord::CEditorRecord()
{
    m_pSchema = &EditorSchema();
    SizeValueArrays();
}

constexpr DWORD kOffered = kFieldSortable | kFieldSelectable | kFieldColumn;

} // namespace

const CRecordSchema& EditorSchema()
{
    // Built on the first call and never deleted, so registers and records may keep pointers to it
    // until the program ends.
    static CRecordSchema* schema = [] {
        auto* made = new CRecordSchema;
        // The tests find the second part, "Pet name", in the lists of sort and match fields, and
        // the third, "Nm", in the list of columns.
        made->AddTextField(kEditorName, kOffered, "Name\nPet name\nNm\nName\n20", "");
        made->AddTextField(kEditorColour, kOffered, "Colour\nCoat colour\nCol\nColour\n20", "");
        made->AddTextField(kEditorNotes, kFieldSortable | kFieldSelectable, "Notes\nNotes\nNts\nNotes\n40",
                           "");
        // Carries the same sort and select flags as Notes, so only the hidden flag can keep it out
        // of the editors' lists.
        made->AddTextField(kEditorHidden, kFieldSortable | kFieldSelectable | kFieldHidden,
                           "Secret\nSecret\nSec\nSecret\n20", "");
        made->Finish();
        made->m_nRecordTag = 0x9D;
        made->m_nRecordVersion = 1;
        made->m_strTypeName = "Cavy";
        made->m_strPluralName = "cavies";
        made->m_pRecordClass = RUNTIME_CLASS(CEditorRecord);
        return made;
    }();
    return *schema;
}

CEditorRegister::CEditorRegister()
{
    reg.Attach(table, EditorSchema());
    InstallFieldDialogs();
    InstallColumnDialogs();
}

CEditorRegister::~CEditorRegister()
{
    SetFieldDialogs(nullptr);
    SetCustomColumnEditor(nullptr);
}

std::vector<std::string> ListRows(CMyListBox& list)
{
    CListCtrlHelper helper(&list, nullptr);
    std::vector<std::string> rows;
    for (int row = 0; row < helper.GetCount(); ++row)
        rows.push_back(helper.GetText(row).ToUtf8());
    return rows;
}

void SelectRow(CMyListBox& list, const char* text)
{
    CListCtrlHelper helper(&list, nullptr);
    for (int row = 0; row < helper.GetCount(); ++row) {
        // The loop runs on after a match, and a text that matches no row leaves the selection as
        // it was.
        if (helper.GetText(row) == text) helper.SetCurSel(row);
    }
    list.m_enabler.Update();
}

void AnswerComparison(bool ascending, bool ok)
{
    // The values are captured by copy because the dialog shows after this function has returned.
    WhenDialogShows([ascending, ok](CDialog* open) {
        ClickButton(open, ascending ? IDC_COMPARISON_ASCENDING : IDC_COMPARISON_DESCENDING);
        // A cancelled answer has still clicked a direction first, so the editor must ignore a
        // choice that was made before Cancel.
        ClickButton(open, ok ? IDOK : IDCANCEL);
    });
}

void AnswerMatchAnyValue(bool ok)
{
    WhenDialogShows([ok](CDialog* open) {
        ClickButton(open, IDC_MATCH_ANY);
        ClickButton(open, ok ? IDOK : IDCANCEL);
    });
}

void AnswerCustomiseColumn(const char* label, const char* templateText)
{
    WhenDialogShows([label, templateText](CDialog* open) {
        open->SetDlgItemText(IDC_CUSTOMISE_COLUMN_LABEL, label);
        open->SetDlgItemText(IDC_CUSTOMISE_COLUMN_STRING, templateText);
        ClickButton(open, IDOK);
    });
}
