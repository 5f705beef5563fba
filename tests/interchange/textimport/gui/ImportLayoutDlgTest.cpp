// Text File Import Layout: the current and available fields, the checks of OK (fields filled twice,
// impossible and overlapping positions, an "Other:" character), "Ignore Field" added any number of
// times, and the mode switch showing positions.

#include "interchange/textimport/gui/ImportLayoutDlg.h"

#include "platform/gui/Button.h"
#include "records/animals/AnimalFields.h"
#include "resources/field_dialogs.h"
#include "resources/text_file_import.h"
#include "store/registers/Register.h"
#include "ui/schema/gui/FieldDialogsInstall.h"
#include "tests/interchange/import/ImportFixture.h"
#include "tests/support/ListBoxRows.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

namespace {

using namespace animal_fields;

CMyListBox& List(CDialog* dialog, int id)
{
    return *static_cast<CMyListBox*>(dialog->GetDlgItem(id));
}

class ImportLayoutDlgTest : public ::testing::Test
{
protected:
    ImportLayoutDlgTest() { InstallFieldDialogs(); }

    // Opens the dialog on the layout, lets `act` work in it, then presses OK; the dialog's answer.
    INT_PTR Run(std::function<void(CDialog*)> act)
    {
        CImportLayoutDlg dialog(m_db.Animals(), nullptr);
        dialog.m_layout.CopyFrom(m_layout);
        WhenDialogShows([&](CDialog* open) {
            act(open);
            ClickButton(open, IDOK);
            if (open->GetSafeHwnd() && open->IsWindowVisible()) ClickButton(open, IDCANCEL);
        });
        const INT_PTR answer = dialog.DoModal();
        if (answer == IDOK) m_layout.CopyFrom(dialog.m_layout);
        return answer;
    }
    std::string LastMessage() const
    {
        return m_messages.Texts().empty() ? std::string() : m_messages.Texts().back();
    }

    CImportDatabase m_db;
    CMessageRecorder m_messages;
    CImportLayout m_layout;
    CString m_name = m_db.Animals().GetFieldColumnLabel(kName);
};

TEST_F(ImportLayoutDlgTest, CurrentFieldsInOrderWithTheirPositionsAndTheRestAvailable)
{
    m_layout.m_bDelimited = FALSE;
    m_layout.AddFieldText("+;15;0;20;1;0,,");
    m_layout.AddFieldText("+;463;0;5;21;"); // history: never imported, dropped
    m_layout.AddFieldText("+;1;0;3;21;");
    CString current, available, currentDelimited;
    ASSERT_EQ(IDOK, Run([&](CDialog* open) {
                  current = ListBoxRows(List(open, IDC_TEXT_LAYOUT_CURRENT));
                  available = ListBoxRows(List(open, IDC_TEXT_LAYOUT_AVAILABLE));
                  SaveShot(open, "import_layout");
                  ClickButton(open, IDC_TEXT_LAYOUT_DELIMITED);
                  currentDelimited = ListBoxRows(List(open, IDC_TEXT_LAYOUT_CURRENT));
                  ClickButton(open, IDC_TEXT_LAYOUT_FIXED);
              }));
    EXPECT_EQ(m_name + ", Column 1, Width 20|Ignore Field, Column 21, Width 3", current);
    EXPECT_EQ(m_name + "|Ignore Field", currentDelimited);
    EXPECT_EQ(std::string::npos,
              std::string(LPCTSTR(available)).find(std::string("|") + LPCTSTR(m_name) + "|"));
    EXPECT_NE(std::string::npos, std::string(LPCTSTR(available)).find("Ignore Field"));
    // The stale field is gone from the layout; the others stand as they were.
    ASSERT_EQ(2, m_layout.m_fields.GetSize());
    EXPECT_EQ("+;15;0;20;1;0,,", m_layout.m_fields[0]);
    EXPECT_EQ("+;1;0;3;21;", m_layout.m_fields[1]);
    EXPECT_FALSE(m_layout.m_bDelimited);
}

TEST_F(ImportLayoutDlgTest, FixedWidthFieldsMayNeitherOverlapNorPassColumn2047)
{
    struct Case
    {
        std::vector<const char*> fields;
        BOOL accepted;
        const char* message;
    } cases[] = {
        {{"+;15;0;5;1;0,,", "+;16;0;3;5;0,,"}, FALSE, "The '%s' field overlaps with another field"},
        {{"+;15;0;5;1;0,,", "+;16;0;3;6;0,,"}, TRUE, ""},
        {{"+;15;0;48;2000;0,,"}, TRUE, ""},
        {{"+;15;0;49;2000;0,,"}, FALSE, "The '%s' field position is not valid"},
        {{"+;1;0;5;1;", "+;1;0;5;1;"}, TRUE, ""}, // ignored columns may overlap
    };
    for (const Case& c : cases) {
        m_layout.SetDefaults();
        m_layout.m_bDelimited = FALSE;
        for (const char* field : c.fields)
            m_layout.AddFieldText(field);
        m_messages.Clear();
        EXPECT_EQ(c.accepted ? IDOK : IDCANCEL, Run([](CDialog*) {})) << c.fields.back();
        if (c.accepted) continue;
        const CString label =
            m_db.Animals().GetFieldColumnLabel(CString(c.fields.back()).Find(";16;") > 0 ? 16 : 15);
        CString expected;
        expected.Format(c.message, LPCTSTR(label));
        EXPECT_EQ(std::string(expected) + ". ", LastMessage()) << c.fields.back();
    }
}

TEST_F(ImportLayoutDlgTest, DelimitedLayoutsTakeAnyPositionsButNoFieldTwiceAndOneOtherCharacter)
{
    m_layout.AddFieldText("+;15;0;1;1;0,,");
    m_layout.AddFieldText("+;331;0;1;1;0,,"); // the titled name fills the name too
    EXPECT_EQ(IDCANCEL, Run([](CDialog*) {}));
    CString duplicate;
    duplicate.Format("Duplicate field detected - %s.", LPCTSTR(m_name));
    EXPECT_EQ(std::string(duplicate), LastMessage());

    m_layout.SetDefaults();
    m_layout.AddFieldText("+;15;0;900;1500;0,,");
    m_layout.m_nDelimiter = CImportLayout::kOtherDelimiter;
    m_messages.Clear();
    EXPECT_EQ(IDCANCEL, Run([](CDialog*) {}));
    EXPECT_EQ("Please enter between 1 and 1 characters.", LastMessage());
    EXPECT_EQ(IDOK, Run([](CDialog* open) { open->SetDlgItemText(IDC_TEXT_LAYOUT_DELIMITER, " "); }));
    EXPECT_EQ(" ", m_layout.m_strDelimiter);
    EXPECT_EQ(CImportLayout::kOtherDelimiter, m_layout.m_nDelimiter);
}

TEST_F(ImportLayoutDlgTest, IgnoreFieldIsAddedForAnyNumberOfColumnsAndRemovedWithoutComingBack)
{
    CString available;
    ASSERT_EQ(IDOK, Run([&](CDialog* open) {
                  CMyListBox& list = List(open, IDC_TEXT_LAYOUT_AVAILABLE);
                  for (int pass = 0; pass < 3; ++pass) {
                      list.SetCurSel(list.FindStringExact(-1, "Ignore Field"));
                      ClickButton(open, IDC_TEXT_LAYOUT_ADD);
                  }
                  // The last one back: its row goes, the available list keeps its one entry.
                  ClickButton(open, IDC_TEXT_LAYOUT_REMOVE);
                  available = ListBoxRows(list);
              }));
    ASSERT_EQ(2, m_layout.m_fields.GetSize());
    EXPECT_EQ("+;1;0;1;1;", m_layout.m_fields[1]);
    size_t count = 0;
    for (size_t at = 0; (at = std::string(LPCTSTR(available)).find("Ignore Field", at)) != std::string::npos;
         ++at)
        ++count;
    EXPECT_EQ(1u, count);
}

TEST_F(ImportLayoutDlgTest, AFieldIsEditedWithItsColumnAndWidthOrItsTag)
{
    CIdArray ids;
    GetImportableFieldIds(ids, m_db.Animals());
    auto name = ParseImportLayoutField("+;15;0;20;3;0,,", m_db.Animals(), ids);
    ASSERT_TRUE(name);
    CString column;
    WhenDialogShows([&](CDialog* open) {
        column = ControlText(open, IDC_IMPORT_COLUMN);
        open->SetDlgItemText(IDC_IMPORT_WIDTH, "7");
        SaveShot(open, "import_field_column");
        ClickButton(open, IDOK);
    });
    EXPECT_TRUE(EditImportLayoutField(*name, CImportLayoutField::kFixedWidth, m_db.Animals(), nullptr));
    EXPECT_EQ("3", column);
    EXPECT_EQ(7, name->m_nWidth);

    auto ignore = ParseImportLayoutField("+;1;0;1;1;", m_db.Animals(), ids);
    ASSERT_TRUE(ignore);
    // Nothing to edit without a position or a tag: no dialog, and the field stands.
    EXPECT_TRUE(EditImportLayoutField(*ignore, 0, m_db.Animals(), nullptr));
    CString label;
    BOOL widthGone = FALSE;
    WhenDialogShows([&](CDialog* open) {
        label = ControlText(open, IDC_IMPORT_COLUMN_LABEL);
        widthGone = open->GetDlgItem(IDC_IMPORT_WIDTH) == nullptr;
        open->SetDlgItemText(IDC_IMPORT_COLUMN, "NAME");
        SaveShot(open, "import_field_tag");
        ClickButton(open, IDOK);
    });
    EXPECT_TRUE(EditImportLayoutField(*ignore, CImportLayoutField::kTagMode, m_db.Animals(), nullptr));
    EXPECT_EQ("GEDCOM Tag:", label);
    EXPECT_TRUE(widthGone);
    EXPECT_EQ("NAME", ignore->m_strTag);
}

} // namespace
