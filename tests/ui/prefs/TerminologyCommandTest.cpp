/*
 * Runs the terminology command through its real dialog and checks what OK and Cancel leave behind
 * in the global term lists, the substitution table, the stored settings and the caller's save
 * flag. The fixture replaces the process-wide terminology with a single "Pen" term and puts the
 * old state back afterwards. A test registers its dialog action first and then calls
 * RunTerminologyCommand, which returns once that action has closed the dialog.
 */
#include "ui/prefs/TerminologyCommand.h"

#include "persist/Terminology.h"
#include "platform/base/AppProfile.h"
#include "platform/gui/Messages.h"
#include "resources/preferences.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "text/TermTable.h"
#include "ui/prefs/TerminologyDlg.h"

#include <gtest/gtest.h>

namespace {

class TerminologyCommand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AfxGetAppProfile().SetRegistryKey("Quilbo Ltd");
        AfxGetAppProfile().SetProfileName("Test");
        // These are copies of process-wide state, taken before the lines below alter it. TearDown
        // assigns them back, so the "Pen" term does not reach later tests in the same run.
        m_savedLists = GetTerminologyLists();
        m_savedSnapshot = GetDefaultTermSnapshot();
        m_savedTerms = GetTermTable();
        GetTerminologyLists() = CTerminologyLists();
        AddTerm("Pen", "Pen", 0);
        AddTerminologyListEntry("Pen", "Pen", "Where they live.", 0);
        GetDefaultTermSnapshot().SetAt("Pen", "Pen");
    }
    void TearDown() override
    {
        GetTerminologyLists() = m_savedLists;
        GetDefaultTermSnapshot() = m_savedSnapshot;
        GetTermTable() = m_savedTerms;
    }

    // Types the value into the dialog and closes it with the button.
    static void TypeAndClose(CDialog* dialog, LPCTSTR value, int button)
    {
        auto* terms = dynamic_cast<CTerminologyDlg*>(dialog);
        terms->m_value.SetWindowText(value);
        // The change notification is sent by hand so that the dialog's handler sees the new text
        // before the button closes it.
        terms->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TERM_VALUE, EN_CHANGE), LPARAM(terms->m_value.m_hWnd));
        // The box is ticked on the Cancel path too, so a flag still 0 there shows that the tick
        // was dropped.
        terms->CheckDlgButton(IDC_TERM_SAVE_WITH_DATABASE, 1);
        ClickButton(dialog, button);
    }

    CTempSettingsFolder m_settings;
    CTerminologyLists m_savedLists;
    CNamedStringMap m_savedSnapshot, m_savedTerms;
};

TEST_F(TerminologyCommand, OkAdoptsRegistersAndSavesTheTerms)
{
    CMessageRecorder recorder;
    int saveWithDatabase = 0;
    WhenDialogShows([](CDialog* dialog) { TypeAndClose(dialog, "Hutch 50%", IDOK); });
    EXPECT_TRUE(RunTerminologyCommand(nullptr, saveWithDatabase));
    // The percent sign has to survive adoption, substitution and storage unchanged.
    EXPECT_EQ(GetTerminologyLists().m_values[0], "Hutch 50%");
    EXPECT_EQ(SubstitutedTerms("~Pen~"), "Hutch 50%");
    // The value in memory is spoilt first, so only a reload of what OK saved can bring "Hutch 50%"
    // back.
    GetTerminologyLists().m_values[0] = "Pen";
    LoadTerminologyFromRegistry();
    EXPECT_EQ(GetTerminologyLists().m_values[0], "Hutch 50%");
    EXPECT_EQ(saveWithDatabase, 1);
    ASSERT_EQ(recorder.Texts().size(), 1u);
    EXPECT_NE(recorder.Texts()[0].find("changes in terminology"), std::string::npos);
}

TEST_F(TerminologyCommand, CancelChangesNothing)
{
    CMessageRecorder recorder;
    int saveWithDatabase = 0;
    WhenDialogShows([](CDialog* dialog) { TypeAndClose(dialog, "Hutch", IDCANCEL); });
    EXPECT_FALSE(RunTerminologyCommand(nullptr, saveWithDatabase));
    EXPECT_EQ(GetTerminologyLists().m_values[0], "Pen");
    EXPECT_EQ(saveWithDatabase, 0);
    EXPECT_TRUE(recorder.Texts().empty());
}

} // namespace
