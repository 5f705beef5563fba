/*
 * Runs the dialog that edits one output field entry, both for a field of the register and for
 * custom text, and checks the label and output text that come back. A schema with a single field,
 * Name, backs the register. EditInDialog does the work for both tests: it registers an action,
 * opens the dialog through the item's own Edit, and gathers what the dialog showed and said in a
 * CDialogRun. The item is passed by reference, so a test can open it again and see how the earlier
 * result is shown.
 */
#include "ui/registers/gui/AdornedOutputFieldDlg.h"

#include "platform/gui/Dialog.h"
#include "resources/output_fields.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/RecordSchema.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

namespace {

constexpr int kOutputNameText = 2;

// Declared ahead because the two need each other: the record's constructor asks for the schema,
// and the schema names the record's runtime class.
const CRecordSchema& OutputFieldSchema();

class COutputFieldRecord : public CRecord
{
    DECLARE_DYNCREATE(COutputFieldRecord)
public:
    COutputFieldRecord()
    {
        m_pSchema = &OutputFieldSchema();
        // The schema has to be set first, as the arrays are sized to suit it.
        SizeValueArrays();
    }
    CRecord* Clone() const override { return nullptr; }
};
IMPLEMENT_DYNCREATE(COutputFieldRecord, CRecord)

struct COutputFieldType
{
    COutputFieldType()
    {
        schema.m_pRecordClass = RUNTIME_CLASS(COutputFieldRecord);
        schema.AddTextField(kOutputNameText, 0, "Name\nName\nName\nName\n20", "");
        schema.Finish();
    }
    CRecordSchema schema;
};

// Built on the first call and shared afterwards. The constructor of COutputFieldType must not
// create a record, since that would call this function again while the static is still being
// initialised.
const CRecordSchema& OutputFieldSchema()
{
    static COutputFieldType type;
    return type.schema;
}

// What the dialog showed when it opened, and what it said when OK was tried.
struct CDialogRun
{
    CString defaultCaption;
    BOOL labelEnabled = FALSE;
    BOOL outputEnabled = FALSE;
    std::vector<std::string> messages;
    bool closed = false;
};

// Opens the dialog on the item, chooses the label radio and types the texts, then tries OK.
CDialogRun EditInDialog(CCustomFieldItem& item, int radio, LPCTSTR label, LPCTSTR output)
{
    CRegisterTable table;
    CRegister reg;
    reg.Attach(table, OutputFieldSchema());
    InstallCustomFieldDialog();
    CMessageRecorder recorder;
    CDialogRun run;
    WhenDialogShows([&](CDialog* open) {
        // The opening state is read before the radio button is clicked, because the choice of
        // label may change which controls are enabled.
        open->GetDlgItemText(IDC_FIELD_DEFAULT_LABEL, run.defaultCaption);
        run.labelEnabled = open->GetDlgItem(IDC_FIELD_LABEL)->IsWindowEnabled();
        run.outputEnabled = open->GetDlgItem(IDC_FIELD_OUTPUT)->IsWindowEnabled();
        ClickButton(open, radio);
        open->SetDlgItemText(IDC_FIELD_LABEL, label);
        // A null output leaves the control as it opened, while an empty string clears it; the
        // tests use both.
        if (output) open->SetDlgItemText(IDC_FIELD_OUTPUT, output);
        run.closed = open->UpdateData(TRUE) != FALSE;
        // After a refusal the dialog is still open, and Cancel is needed to let Edit return.
        ClickButton(open, run.closed ? IDOK : IDCANCEL);
    });
    const BOOL confirmed = item.Edit(reg, nullptr);
    EXPECT_EQ(confirmed != FALSE, run.closed);
    run.messages = recorder.Texts();
    return run;
}

TEST(AdornedOutputFieldDlg, FieldTakesACustomLabelAndGivesItBackForTheDefault)
{
    CCustomFieldItem item;
    item.m_strName = "Name";
    // The spaces around the typed label are trimmed. The label box opens disabled because the item
    // has no label yet; on the second opening it has one, and the box is enabled.
    CDialogRun run = EditInDialog(item, IDC_FIELD_CUSTOM_LABEL, "  Cavy name ", nullptr);
    EXPECT_EQ(run.defaultCaption, "Use default label: \"Name\"");
    EXPECT_FALSE(run.labelEnabled);
    EXPECT_FALSE(run.outputEnabled);
    EXPECT_TRUE(run.closed);
    EXPECT_EQ(item.m_strLabel, "Cavy name");

    // The typed text is dropped when the default label is chosen, and the stored label becomes
    // empty.
    run = EditInDialog(item, IDC_FIELD_DEFAULT_LABEL, "ignored", nullptr);
    EXPECT_TRUE(run.labelEnabled);
    EXPECT_TRUE(run.closed);
    EXPECT_EQ(item.m_strLabel, "");
}

TEST(AdornedOutputFieldDlg, EmptyRequiredTextsKeepTheDialogOpen)
{
    CCustomFieldItem field;
    field.m_strName = "Name";
    // Three spaces trim to nothing, which is below the minimum of one character.
    CDialogRun run = EditInDialog(field, IDC_FIELD_CUSTOM_LABEL, "   ", nullptr);
    EXPECT_FALSE(run.closed);
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].find("Please enter between 1 and 32767 characters."), 0u) << run.messages[0];

    CCustomFieldItem text;
    // An item with an output text and no field name is a custom entry; its output box is enabled,
    // and its default label is "Custom".
    text.m_strOutput = "<Name>";
    run = EditInDialog(text, IDC_FIELD_DEFAULT_LABEL, "", "");
    EXPECT_EQ(run.defaultCaption, "Use default label: \"Custom\"");
    EXPECT_TRUE(run.outputEnabled);
    EXPECT_FALSE(run.closed);
    EXPECT_EQ(text.m_strOutput, "<Name>");
    // The new text is taken although this schema has no field called Sex.
    run = EditInDialog(text, IDC_FIELD_DEFAULT_LABEL, "", "<Name> (<Sex>)");
    EXPECT_TRUE(run.closed);
    EXPECT_EQ(text.m_strOutput, "<Name> (<Sex>)");
}

} // namespace
