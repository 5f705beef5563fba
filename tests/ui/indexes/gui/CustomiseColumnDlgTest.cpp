/*
 * Checks what CCustomColumn::Edit writes back to a column when its dialog is closed with OK or
 * with Cancel. A schema with a single text field, built on first use, supplies the label and name
 * that the dialog shows. The fixture attaches a register to a table with that schema and installs
 * the column dialog; each test then queues an action and calls Edit, which returns after the
 * action has closed the dialog. The last test leaves the fixture out to see Edit without a dialog.
 */
#include "ui/indexes/gui/CustomiseColumnDlg.h"

#include "platform/gui/Dialog.h"
#include "platform/gui/Wnd.h"
#include "resources/index_columns.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/RecordSchema.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

constexpr int kColumnName = 2;

// Exists so that the schema has a record class to name. Clone gives null, so this class is of no
// use to code that copies records.
class CColumnRecord : public CRecord
{
    DECLARE_DYNCREATE(CColumnRecord)
public:
    CColumnRecord();
    CRecord* Clone() const override { return nullptr; }
};

// Built once and never deleted, so the reference stays valid for every register and record that
// uses it.
const CRecordSchema& ColumnSchema()
{
    static CRecordSchema* schema = [] {
        auto* made = new CRecordSchema;
        // The parts are separated by newlines. The tests rely on two of them: "Pet name" is what
        // the dialog shows after "Field: ", and "Nm" is the column label.
        made->AddTextField(kColumnName, 0, "Name\nPet name\nNm\nName\n20", "");
        made->Finish();
        made->m_nRecordTag = 0x9E;
        made->m_nRecordVersion = 1;
        made->m_strTypeName = "Cavy";
        made->m_strPluralName = "cavies";
        // This only names the class. Creating a record here would call ColumnSchema again from its
        // constructor while the static is still being initialised.
        made->m_pRecordClass = RUNTIME_CLASS(CColumnRecord);
        return made;
    }();
    return *schema;
}

IMPLEMENT_DYNCREATE(CColumnRecord, CRecord)

CColumnRecord::CColumnRecord()
{
    m_pSchema = &ColumnSchema();
    SizeValueArrays();
}

class CustomiseColumn : public ::testing::Test
{
protected:
    CustomiseColumn()
    {
        reg.Attach(table, ColumnSchema());
        InstallColumnDialogs();
    }
    // The editor is set for the whole program and not for one fixture, so it is taken out again;
    // WithoutTheDialogEditChangesNothing depends on finding none.
    ~CustomiseColumn() override { SetCustomColumnEditor(nullptr); }

    // Runs Edit on the column while `act` works the dialog.
    BOOL EditWith(CCustomColumn& column, const std::function<void(CDialog*)>& act)
    {
        WhenDialogShows(act);
        return column.Edit(reg, nullptr);
    }

    // The table comes first so that it outlives the register attached to it.
    CRegisterTable table;
    CRegister reg;
    CMessageRecorder recorder;
};

TEST_F(CustomiseColumn, AFieldColumnShowsTheFieldsLabelAndTypingItBackKeepsFollowingIt)
{
    CCustomColumn column(kColumnName);
    std::string what, shownLabel;
    BOOL stringEnabled = TRUE;
    EXPECT_TRUE(EditWith(column, [&](CDialog* open) {
        what = ControlText(open, IDC_CUSTOMISE_COLUMN_WHAT).ToUtf8();
        shownLabel = ControlText(open, IDC_CUSTOMISE_COLUMN_LABEL).ToUtf8();
        stringEnabled = open->GetDlgItem(IDC_CUSTOMISE_COLUMN_STRING)->IsWindowEnabled();
        SaveShot(open, "customise_column_field");
        // The blanks are trimmed, which leaves "Nm", the field's own label. It is therefore stored
        // as no label, while "nm" in the second run differs in case and is kept as typed.
        open->SetDlgItemText(IDC_CUSTOMISE_COLUMN_LABEL, "  Nm ");
        ClickButton(open, IDOK);
    }));
    EXPECT_EQ(what, "Field: Pet name");
    EXPECT_EQ(shownLabel, "Nm");
    EXPECT_FALSE(stringEnabled);
    EXPECT_TRUE(column.m_strLabel.IsEmpty()) << "the field's own label is stored as none";

    EXPECT_TRUE(EditWith(column, [&](CDialog* open) {
        open->SetDlgItemText(IDC_CUSTOMISE_COLUMN_LABEL, "nm");
        ClickButton(open, IDOK);
    }));
    EXPECT_STREQ(column.m_strLabel, "nm") << "compared with case";
}

TEST_F(CustomiseColumn, ACustomColumnNeedsALabelAndATemplateAndCancelKeepsIt)
{
    CCustomColumn column;
    column.m_strLabel = "Custom";
    std::string what;
    std::vector<RecordedMessage> refusals;
    EXPECT_TRUE(EditWith(column, [&](CDialog* open) {
        what = ControlText(open, IDC_CUSTOMISE_COLUMN_WHAT).ToUtf8();
        // The template is still empty, so this OK is refused and the dialog stays open. The
        // messages are copied at once, before the second OK, which has a template and closes it.
        ClickButton(open, IDOK);
        refusals = recorder.Messages();
        open->SetDlgItemText(IDC_CUSTOMISE_COLUMN_STRING, " <Name> born ");
        ClickButton(open, IDOK);
    }));
    EXPECT_EQ(what, "Custom Column");
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0].text, "Please enter between 1 and 32767 characters.");
    // Only the blanks at the ends go; the one between the field and "born" stays.
    EXPECT_STREQ(column.m_strTemplate, "<Name> born");
    EXPECT_STREQ(column.m_strLabel, "Custom");

    EXPECT_FALSE(EditWith(column, [&](CDialog* open) {
        open->SetDlgItemText(IDC_CUSTOMISE_COLUMN_LABEL, "Other");
        ClickButton(open, IDCANCEL);
    }));
    EXPECT_STREQ(column.m_strLabel, "Custom");
}

// A plain TEST, so the fixture's constructor does not install the dialog. Edit then returns FALSE
// without waiting for anyone.
TEST(CustomiseColumnSeam, WithoutTheDialogEditChangesNothing)
{
    CRegisterTable table;
    CRegister reg;
    reg.Attach(table, ColumnSchema());
    CCustomColumn column(kColumnName);
    EXPECT_FALSE(column.Edit(reg, nullptr));
}

} // namespace
