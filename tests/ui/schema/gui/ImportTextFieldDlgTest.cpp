/*
 * Runs the dialog that edits a text field's import options and checks how its controls depend on
 * the field being multi-line. A test has the field type create the dialog, registers a callback
 * with WhenDialogShows and then calls DoModal, which blocks until the callback has closed the
 * dialog. The options travel in m_strOptions as three comma-separated parts: the number of the
 * chosen case button, the split text and the lookup file. The callback copies control states into
 * locals, and the checks on them follow once DoModal has returned.
 */
#include "ui/schema/gui/FieldDialogsInstall.h"
#include "ui/schema/gui/ImportTextFieldDlg.h"

#include "platform/gui/Wnd.h"
#include "resources/text_import.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/ScratchFolder.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"
#include "store/schema/FieldEditors.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr int kImportAddressField = 5;
constexpr int kImportNameField = 15;

const CRecordSchema& ImportTextSchema()
{
    static const std::unique_ptr<CRecordSchema> schema = [] {
        auto made = std::make_unique<CRecordSchema>();
        made->AddTextField(kImportAddressField, kFieldMultiLine, "Address\nAddress\nAddress\nAddress\n4", "");
        made->AddTextField(kImportNameField, 0, "Name\nName\nName\nName\n4", "");
        made->Finish();
        return made;
    }();
    return *schema;
}

std::unique_ptr<CImportTextFieldDlg> CreateFor(int fieldId, LPCTSTR options)
{
    CTextFieldType value;
    value.m_nFieldId = fieldId;
    std::unique_ptr<CFieldItemDlg> created(value.CreateFormatDialog(nullptr, ImportTextSchema()));
    // Ownership passes over only when the cast succeeds. Otherwise created still deletes the
    // dialog and the caller gets null, which is why the tests assert on the result first.
    std::unique_ptr<CImportTextFieldDlg> dialog(dynamic_cast<CImportTextFieldDlg*>(created.get()));
    if (dialog) created.release();
    if (dialog) {
        dialog->m_nFlags = CFieldItemDlg::kFixedWidth;
        dialog->m_strOptions = options;
    }
    return dialog;
}

bool ControlEnabled(CWnd* dialog, int id)
{
    return dialog->GetDlgItem(id)->IsWindowEnabled();
}

class ImportTextFieldDlgTest : public ::testing::Test
{
protected:
    ImportTextFieldDlgTest()
    {
        // The browse button draws the program's button image on the button face.
        RefreshSystemColours();
        CreateButtonImages();
        InstallFieldDialogs();
    }
    ~ImportTextFieldDlgTest() override { SetFieldDialogs(nullptr); }
};

TEST_F(ImportTextFieldDlgTest, AMultiLineFieldSplitsAndKeepsItsLookupUnused)
{
    auto dialog = CreateFor(kImportAddressField, "2,,old.txt");
    ASSERT_NE(dialog, nullptr);
    // These flags start as the opposite of what is expected, so a callback that never ran fails
    // the checks.
    bool splitOn = false, lookupOn = true, lowerChecked = false;
    CString caption;
    WhenDialogShows([&](CDialog* open) {
        open->GetWindowText(caption);
        splitOn = ControlEnabled(open, IDC_IMPORT_TEXT_SPLIT);
        // Joined with "or", so the later EXPECT_FALSE holds only if the edit box and the browse
        // button are both disabled.
        lookupOn = ControlEnabled(open, IDC_IMPORT_TEXT_LOOKUP) ||
                   ControlEnabled(open, IDC_IMPORT_TEXT_LOOKUP_BROWSE);
        lowerChecked = open->IsDlgButtonChecked(IDC_IMPORT_TEXT_CASE + 2) != 0;
        SaveShot(open, "import_text_field_multiline");
        // This moves the check mark without a click. Offset 4 within the six buttons becomes the
        // leading 4 of "4,|,old.txt", and the disabled lookup part comes through unchanged.
        open->CheckRadioButton(IDC_IMPORT_TEXT_CASE, IDC_IMPORT_TEXT_CASE + 5, IDC_IMPORT_TEXT_CASE + 4);
        open->SetDlgItemText(IDC_IMPORT_TEXT_SPLIT, "|");
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(dialog->DoModal(), IDOK);
    EXPECT_STREQ(caption, "Import Text Field");
    EXPECT_TRUE(splitOn);
    EXPECT_FALSE(lookupOn);
    EXPECT_TRUE(lowerChecked);
    EXPECT_STREQ(dialog->m_strOptions, "4,|,old.txt");
}

TEST_F(ImportTextFieldDlgTest, AOneLineFieldTakesOnlyAFileAsItsLookupTable)
{
    CScratchFolder scratch;
    const CString table = scratch.Write("breeds.txt", "Aby,Abyssinian\r\n");
    CMessageRecorder messages;
    struct Case
    {
        CString typed;
        bool accepted;
    };
    // The scratch folder exists but is a directory, so existence alone must not be enough;
    // breeds.txt inside it is a real file.
    const Case cases[] = {{scratch.Path(), false}, {table, true}};
    for (const auto& c : cases) {
        messages.Clear();
        auto dialog = CreateFor(kImportNameField, "0,,");
        ASSERT_NE(dialog, nullptr);
        bool splitOn = true, lookupOn = false;
        WhenDialogShows([&](CDialog* open) {
            splitOn = ControlEnabled(open, IDC_IMPORT_TEXT_SPLIT);
            lookupOn = ControlEnabled(open, IDC_IMPORT_TEXT_LOOKUP) &&
                       ControlEnabled(open, IDC_IMPORT_TEXT_LOOKUP_BROWSE);
            SaveShot(open, "import_text_field_one_line");
            open->SetDlgItemText(IDC_IMPORT_TEXT_LOOKUP, c.typed);
            ClickButton(open, IDOK);
            // A refused OK leaves the dialog open, so Cancel is needed to let DoModal return; the
            // accepted case has no message and is already closing.
            if (!messages.Texts().empty()) ClickButton(open, IDCANCEL);
        });
        EXPECT_EQ(dialog->DoModal(), c.accepted ? IDOK : IDCANCEL) << c.typed;
        EXPECT_FALSE(splitOn);
        EXPECT_TRUE(lookupOn);
        if (c.accepted) {
            EXPECT_TRUE(messages.Texts().empty());
            EXPECT_STREQ(dialog->m_strOptions, "0,," + table);
        } else {
            ASSERT_EQ(messages.Texts().size(), 1u);
            EXPECT_EQ(messages.Texts()[0], "File '" + std::string(c.typed) + "' is not a file.");
        }
    }
}

} // namespace
