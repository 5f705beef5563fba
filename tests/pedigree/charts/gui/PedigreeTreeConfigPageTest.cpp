// The Ancestors page of a tree box's properties, in a sheet as the box's properties show it: the
// sideways columns' range, the "Advanced" boxes and their custom texts, the reset commands, and what
// the element takes on OK and on Cancel.

#include "pedigree/charts/gui/windows/PedigreeTreeConfigPage.h"

#include "pedigree/charts/AncestorTemplates.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "resources/pedigree_charts.h"
#include "resources/pedigree_forms.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/controls/gui/DialogControlsInstall.h"
#include "ui/dialogs/MyPropertySheet.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kGreatGrandparents = 2;

int RowChange(int row)
{
    return IDC_PEDIGREE_ROW_CHANGE + 4 * row;
}
int RowDesc(int row)
{
    return IDC_PEDIGREE_ROW_DESC + 4 * row;
}

// What the Custom Text dialog does on each opening: the areas it is given, changed, and OK or Cancel.
std::vector<CTextAreas> g_editorSeen;
std::function<BOOL(CTextAreas&)> g_editorAction;

BOOL FakeCustomTextEditor(CWnd*, LPCTSTR caption, CTextAreas& areas)
{
    EXPECT_STREQ(caption, "Custom Text");
    g_editorSeen.push_back(areas);
    return g_editorAction(areas);
}

class PedigreeTreeConfigPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallDialogControls();
        m_element.m_style.m_nGenerations = 4;
        m_element.m_style.ApplyToColumns(kColumnVariety);
        m_element.m_style.ResetWidths();
        g_editorSeen.clear();
        SetCustomTextEditor(FakeCustomTextEditor);
    }
    void TearDown() override { SetCustomTextEditor(nullptr); }

    // Opens the element's page in a sheet, lets `act` work on it and closes the sheet with `button`;
    // on OK the element takes the page's settings as the box's properties do. The sheet's answer.
    INT_PTR Run(const std::function<void(CPedigreeTreeConfigPage&)>& act, int button = IDOK)
    {
        CPedigreeTreeConfigPage page(m_element);
        CMyPropertySheet sheet("Box Properties");
        sheet.AddPage(&page);
        WhenDialogShows([&](CDialog* shown) {
            act(page);
            ClickButton(shown, button);
        });
        const INT_PTR result = sheet.DoModal();
        if (result == IDOK) m_changed = page.ApplyTo(m_element);
        return result;
    }

    CMessageRecorder m_messages;
    CPedigreeTreeElement m_element;
    BOOL m_changed = FALSE;
};

TEST_F(PedigreeTreeConfigPageTest, SidewaysColumnsMayNotExceedTheGenerations)
{
    std::vector<std::string> refused;
    ASSERT_EQ(Run([&](CPedigreeTreeConfigPage& page) {
                  page.SetDlgItemText(IDC_TREE_SIDEWAYS, "5");
                  ClickButton(page.GetParent(), IDOK);
                  refused = m_messages.Texts();
                  page.SetDlgItemText(IDC_TREE_SIDEWAYS, "4");
              }),
              IDOK);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].rfind("Please enter an integer between 0 and 4", 0), 0u) << refused[0];
    EXPECT_EQ(m_element.m_style.m_sidewaysColumns, 4);
    EXPECT_TRUE(m_changed);
}

TEST_F(PedigreeTreeConfigPageTest, AdvancedOnBracketsStartsFromAllDetailsInTheCentreAndUntickingShowsTheStyle)
{
    m_element.m_style.m_gridStyle = kGridBracketed;
    CString ticked, unticked, described;
    ASSERT_EQ(Run([&](CPedigreeTreeConfigPage& page) {
                  described = ControlText(&page, RowDesc(kGreatGrandparents));
                  ClickButton(&page, IDC_TREE_ADVANCED + kGreatGrandparents);
                  ticked = ControlText(&page, RowDesc(kGreatGrandparents));
                  SaveShot(page.GetParent(), "pedigree_tree_ancestors_page");
                  EXPECT_TRUE(page.HasCustomText(kGreatGrandparents));
                  const CTextAreas& text = page.m_customTexts[kGreatGrandparents];
                  CTextAreas expected;
                  GenerateGenerationText(expected, kGreatGrandparents, 4,
                                         m_element.m_style.m_styles[kGreatGrandparents], kGridBracketed);
                  EXPECT_TRUE(text.IsEqual(expected));
                  EXPECT_FALSE(text.m_texts[0].IsEmpty());
                  EXPECT_LT(text.m_texts[0].Find("GenderAsAncestor"), 0) << LPCTSTR(text.m_texts[0]);
                  for (int area = 1; area < kTextAreaCount; ++area)
                      EXPECT_TRUE(text.m_texts[area].IsEmpty()) << area;
                  ClickButton(&page, IDC_TREE_ADVANCED + kGreatGrandparents);
                  unticked = ControlText(&page, RowDesc(kGreatGrandparents));
              }),
              IDOK);
    EXPECT_STREQ(ticked, "Custom");
    EXPECT_STREQ(unticked, described);
    EXPECT_FALSE(described.IsEmpty());
    // The text stays with the element, unused and not written.
    EXPECT_EQ(m_element.m_customTextMask, 0u);
    EXPECT_FALSE(m_element.m_customTexts[kGreatGrandparents].AllTextsEmpty());
    EXPECT_FALSE(m_changed);
}

TEST_F(PedigreeTreeConfigPageTest, ResetStylesUnticksEveryAdvancedBoxAndRestoresTheColumnStyle)
{
    m_element.m_customTextMask = 0x5;
    m_element.m_customTexts[0].SetArea(0, "Default", "<Name>");
    m_element.m_customTexts[2].SetArea(0, "Default", "<Name>");
    m_element.m_style.m_styles[1].Clear();
    std::vector<UINT> before, after;
    ASSERT_EQ(Run([&](CPedigreeTreeConfigPage& page) {
                  for (int row = 0; row < 4; ++row)
                      before.push_back(page.IsDlgButtonChecked(IDC_TREE_ADVANCED + row));
                  ClickButton(&page, IDC_TREE_RESET_STYLES);
                  for (int row = 0; row < 4; ++row)
                      after.push_back(page.IsDlgButtonChecked(IDC_TREE_ADVANCED + row));
              }),
              IDOK);
    EXPECT_EQ(before, (std::vector<UINT>{BST_CHECKED, BST_UNCHECKED, BST_CHECKED, BST_UNCHECKED}));
    EXPECT_EQ(after, (std::vector<UINT>(4, BST_UNCHECKED)));
    EXPECT_EQ(m_element.m_customTextMask, 0u);
    CStyleValue variety;
    SetDefaultAncestorOptions(kColumnVariety, 1, 4, variety);
    EXPECT_EQ(m_element.m_style.m_styles[1], variety);
    EXPECT_TRUE(m_changed);
}

TEST_F(PedigreeTreeConfigPageTest, TheResetCommandsWaitForAValidGenerationCount)
{
    std::vector<BOOL> enabled;
    ASSERT_EQ(Run(
                  [&](CPedigreeTreeConfigPage& page) {
                      for (const char* typed : {"9", "2", "5"}) {
                          page.SetDlgItemText(IDC_PEDIGREE_GENERATIONS, typed);
                          enabled.push_back(page.GetDlgItem(IDC_TREE_RESET_STYLES)->IsWindowEnabled() &&
                                            page.GetDlgItem(IDC_TREE_RESET_WIDTHS)->IsWindowEnabled());
                      }
                      ClickButton(&page, IDC_TREE_RESET_WIDTHS);
                  },
                  IDCANCEL),
              IDCANCEL);
    EXPECT_EQ(enabled, (std::vector<BOOL>{FALSE, FALSE, TRUE}));
}

TEST_F(PedigreeTreeConfigPageTest, AnEmptyCustomTextIsRefusedAndCancelKeepsTheElementAsItWas)
{
    m_element.m_customTextMask = 0x1;
    m_element.m_customTexts[0].SetArea(0, "Default", "<Name>");
    const CPedigreeTreeElement original = m_element;
    int opening = 0;
    g_editorAction = [&](CTextAreas& areas) {
        ++opening;
        for (CString& text : areas.m_texts)
            text.Empty();
        if (opening == 2) areas.SetArea(1, "Default", "<RegNo>");
        return TRUE;
    };
    CTextAreas stored;
    ASSERT_EQ(Run(
                  [&](CPedigreeTreeConfigPage& page) {
                      ClickButton(&page, RowChange(0));
                      stored = page.m_customTexts[0];
                      ClickButton(&page, IDC_TREE_ADVANCED + 3);
                  },
                  IDCANCEL),
              IDCANCEL);
    ASSERT_EQ(g_editorSeen.size(), 2u);
    // The second opening starts again from the stored text, not from the refused one.
    EXPECT_TRUE(g_editorSeen[1].IsEqual(original.m_customTexts[0]));
    EXPECT_EQ(m_messages.Texts(),
              (std::vector<std::string>{
                  "You have not given any data for this generation.\n\nThis does not make sense!"}));
    EXPECT_STREQ(stored.m_texts[1], "<RegNo>");
    EXPECT_TRUE(m_element.IsEqual(&original));
}

} // namespace
