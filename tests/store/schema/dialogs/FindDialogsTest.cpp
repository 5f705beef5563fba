// Find and Find + Replace: the pane of the chosen field's kind composed inside the host.

#include "store/schema/dialogs/FieldDialogsInstall.h"
#include "store/schema/dialogs/FindDlg.h"

#include "platform/gui/ComboBox.h"
#include "platform/gui/Wnd.h"
#include "resources/field_dialogs.h"
#include "resources/find_dialogs.h"
#include "resources/text_field_dialogs.h"
#include "store/schema/DateField.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "text/gui/ButtonImages.h"
#include "text/gui/SystemColours.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kFindNameField = 96;
constexpr int kFindBornField = 378;
constexpr int kFindTagField = 132;

struct CFindSchema
{
    CFindSchema()
    {
        RefreshSystemColours();
        CreateButtonImages();
        const DWORD flags = kFieldSortable | kFieldSelectable;
        schema.AddTextField(kFindNameField, flags, "Name\nName\nName\nName\n20", nullptr);
        schema.AddDateField(kFindBornField, flags, "Born\nBorn\nBorn\nBorn\n10");
        schema.AddTextField(kFindTagField, flags | kFieldRequired, "Tag\nTag\nTag\nTag\n10", nullptr);
        schema.Finish();
    }
    CRecordSchema schema;
};

const CRecordSchema& FindSchema()
{
    static CFindSchema fixture;
    return fixture.schema;
}

// Selects the combo box entry of `fieldId` as the user would.
void ChooseField(CDialog* dialog, int comboId, int fieldId)
{
    auto* combo = static_cast<CComboBox*>(dialog->GetDlgItem(comboId));
    for (int i = 0; i < combo->GetCount(); ++i) {
        if (int(combo->GetItemData(i)) == fieldId) combo->SetCurSel(i);
    }
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(comboId, CBN_SELCHANGE), LPARAM(combo->m_hWnd));
}

class FindDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override { InstallFieldDialogs(); }
    void TearDown() override { SetFieldDialogs(nullptr); }
};

TEST_F(FindDialogsTest, AFieldVisitedAgainShowsItsPaneAsItWasLeft)
{
    CMessageRecorder messages;
    CFindDlg dialog(nullptr, FindSchema());
    BOOL datePaneShown = FALSE, textPaneGoneWithDate = FALSE;
    CString patternBack;
    WhenDialogShows([&](CDialog* open) {
        SaveShot(open, "find_text_pane");
        open->SetDlgItemText(IDC_TEXT_MATCH_PATTERN, "Smi");
        ChooseField(open, IDC_FIND_FIELD, kFindBornField);
        datePaneShown = open->GetDlgItem(IDC_DATE_MATCH_EDIT) != nullptr;
        textPaneGoneWithDate = open->GetDlgItem(IDC_TEXT_MATCH_PATTERN) == nullptr;
        SaveShot(open, "find_date_pane");
        ChooseField(open, IDC_FIND_FIELD, kFindNameField);
        patternBack = ControlText(open, IDC_TEXT_MATCH_PATTERN);
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(datePaneShown);
    EXPECT_TRUE(textPaneGoneWithDate);
    EXPECT_STREQ(patternBack, "Smi");
    ASSERT_NE(dialog.m_pCondition, nullptr);
    const auto* text = dynamic_cast<CTextFieldCondition*>(dialog.m_pCondition.get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->m_nFieldId, kFindNameField);
    EXPECT_STREQ(text->m_strPattern, "Smi");
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(FindDialogsTest, AnyValueAcceptsAnEmptyPatternAndDisablesThePane)
{
    CMessageRecorder messages;
    CFindDlg dialog(nullptr, FindSchema());
    BOOL patternEnabled = TRUE;
    WhenDialogShows([&](CDialog* open) {
        open->SetDlgItemText(IDC_TEXT_MATCH_PATTERN, "");
        ClickButton(open, IDC_MATCH_ANY);
        patternEnabled = open->GetDlgItem(IDC_TEXT_MATCH_PATTERN)->IsWindowEnabled();
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(patternEnabled);
    EXPECT_TRUE(messages.Texts().empty());
    ASSERT_NE(dialog.m_pCondition, nullptr);
    EXPECT_EQ(dialog.m_pCondition->m_nMode, CFieldCondition::kAnyValue);
}

} // namespace
