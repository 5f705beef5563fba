// The Details page of a details box's properties: the options kept while the custom style goes on and
// off, the custom texts started afresh from them, an empty custom text refused, Reset, and the box
// changed only when the page's details differ from its own.

#include "pedigree/charts/gui/windows/DetailsBoxPage.h"

#include "forms/model/CoverSheetElement.h"
#include "forms/model/DocForm.h"
#include "pedigree/charts/DetailsAreas.h"
#include "pedigree/charts/gui/windows/CustomTextButton.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/PropertySheet.h"
#include "resources/cover_sheets.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/controls/gui/DialogControlsInstall.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Used for the box's kind, for its default options and for generating the expected texts; these
// have to agree for the comparisons to mean anything.
constexpr int kCoverSheetLayout = 5;

// What the installed Custom Text editor does on each call, in turn; calls past the list cancel.
std::vector<std::function<BOOL(CTextAreas&)>> g_edits;
// Keeps a copy of the texts each call was handed, taken before the script changes them. Its size
// is also the number of calls so far, which ScriptedEditor uses to pick its step.
std::vector<CTextAreas> g_editorStarts;

// The call is recorded first, so the size is already 1 on the first call and step 0 runs. With two
// steps scripted, a third call finds 2 < 3 and returns FALSE, which stands for Cancel.
BOOL ScriptedEditor(CWnd*, LPCTSTR, CTextAreas& areas)
{
    g_editorStarts.push_back(areas);
    if (g_edits.size() < g_editorStarts.size()) return FALSE;
    return g_edits[g_editorStarts.size() - 1](areas);
}

// Holds a form with a single details box, which some tests edit through a page object alone and
// the last through the real property sheet. The editor script lives in globals, so the constructor
// clears it for each test.
class DetailsBoxPageTest : public ::testing::Test
{
protected:
    DetailsBoxPageTest()
    {
        InstallDialogControls();
        InstallDetailsBoxPage();
        SetCustomTextEditor(&ScriptedEditor);
        g_edits.clear();
        g_editorStarts.clear();
        auto box = std::make_unique<CCoverSheetElement>();
        box->m_elementSet.m_kind = kCoverSheetLayout;
        box->ResetContent();
        // The options go in after ResetContent, so they are what the box starts the test with.
        SetDefaultSubjectOptions(kCoverSheetLayout, kColumnVariety | kColumnInbreeding,
                                 box->m_elementSet.m_style);
        m_form.AddBox(std::move(box));
        m_names.Add("Details");
        // Names and numbers run in parallel, one entry per box. The number is read from the box
        // inside the form, since the local pointer has been moved from.
        m_numbers.push_back(m_form.GetBox(0)->m_geometry.m_id);
    }
    // The editor and the pages for 'd' are installed globally, so they are taken out again for
    // whatever test runs next.
    ~DetailsBoxPageTest() override
    {
        SetCustomTextEditor(nullptr);
        SetBoxKindPages('d', {});
    }
    CCoverSheetElement& Box() { return *static_cast<CCoverSheetElement*>(m_form.GetBox(0)); }
    // Asks the generator directly for the texts belonging to the options, as the yardstick for
    // what the page should have produced.
    CTextAreas Generated(const CStyleValue& options) const
    {
        CTextAreas areas;
        GenerateDetailsAreas(areas, kCoverSheetLayout, options);
        return areas;
    }

    CMessageRecorder m_messages;
    CDocForm m_form;
    CStringArray m_names;
    std::vector<int> m_numbers;
};

TEST_F(DetailsBoxPageTest, CustomStyleOnAndOffKeepsTheOptionsAndOnAgainStartsAfresh)
{
    CDetailsBoxPage page(Box().m_elementSet, nullptr);
    const CStyleValue options = page.m_details.m_style;
    page.SetCustom(TRUE);
    EXPECT_TRUE(page.m_details.m_ownAreas.IsEqual(Generated(options)));
    // A marker that the generator does not produce here: if switching the custom style off and on
    // kept old texts, the comparison after it would fail.
    page.m_details.m_ownAreas.SetArea(0, "Normal", "My own text");
    page.SetCustom(FALSE);
    EXPECT_EQ(page.m_details.m_custom, 0);
    EXPECT_EQ(page.m_details.m_style, options);
    page.SetCustom(TRUE);
    EXPECT_TRUE(page.m_details.m_ownAreas.IsEqual(Generated(options))) << "earlier edits dropped";

    // Reset: the custom style off and the usual details.
    page.m_details.m_style.Clear();
    page.OnReset();
    EXPECT_EQ(page.m_details.m_custom, 0);
    CStyleValue usual;
    // Reset goes to the default column style, not to the variety and inbreeding style the fixture
    // gave the box.
    SetDefaultSubjectOptions(kCoverSheetLayout, GetDefaultPedigreeColumnStyle2(), usual);
    EXPECT_EQ(page.m_details.m_style, usual);
}

TEST_F(DetailsBoxPageTest, AnEmptyCustomTextIsRefusedAndTheEditingStartsAgainFromTheStoredOne)
{
    CDetailsBoxPage page(Box().m_elementSet, nullptr);
    page.SetCustom(TRUE);
    const CTextAreas stored = page.m_details.m_ownAreas;
    // Two steps for one editing session: the first accepts with every text emptied, the second
    // accepts with a single field in area 1.
    g_edits = {[](CTextAreas& areas) {
                   for (CString& text : areas.m_texts)
                       text.Empty();
                   return TRUE;
               },
               [](CTextAreas& areas) {
                   areas.SetArea(1, "Normal", "<Name>");
                   return TRUE;
               }};
    page.EditCustomTexts();
    // One call of EditCustomTexts has to open the editor twice, because the first result is
    // refused. An ASSERT, since the second entry is read next.
    ASSERT_EQ(g_editorStarts.size(), 2u);
    EXPECT_TRUE(g_editorStarts[1].IsEqual(stored)) << "a fresh copy of the unchanged texts";
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_EQ(m_messages.Texts()[0], "You have not entered any custom data.\n\nThis does not make sense!");
    EXPECT_EQ(page.m_details.m_ownAreas.m_texts[1], "<Name>");

    // Cancel leaves the texts as they were.
    g_edits.clear();
    g_editorStarts.clear();
    const CTextAreas kept = page.m_details.m_ownAreas;
    // With the script cleared, the first call already finds no step (0 < 1) and cancels.
    page.EditCustomTexts();
    EXPECT_TRUE(page.m_details.m_ownAreas.IsEqual(kept));
}

TEST_F(DetailsBoxPageTest, BoxPropertiesOpenOnTheDetailsPageAndTheBoxTakesItOnOk)
{
    CString description, shownAfterTick;
    UINT active = 0;
    WhenDialogShows([&](CDialog* dialog) {
        auto* sheet = static_cast<CPropertySheet*>(static_cast<CWnd*>(dialog));
        CPropertyPage* page = sheet->GetActivePage();
        active = static_cast<CMyPropertyPage*>(page)->GetTemplateId();
        description = ControlText(page, IDC_DETAILS_BOX_DESCRIPTION);
        SaveShot(dialog, "details_box_page");
        ClickButton(page, IDC_DETAILS_BOX_CUSTOM);
        shownAfterTick = ControlText(page, IDC_DETAILS_BOX_DESCRIPTION);
        SaveShot(dialog, "details_box_page_custom");
        ClickButton(dialog, IDOK);
    });
    // Copied before the dialog runs, because the edit changes the box itself and the old options
    // are needed for comparison.
    const CStyleValue options = Box().m_elementSet.m_style;
    ASSERT_TRUE(
        EditBoxProperties(Box(), m_form, nullptr, -1, nullptr, "Cover", m_form.ToText(), m_names, m_numbers));
    EXPECT_EQ(active, UINT(IDD_DETAILS_BOX_PAGE));
    EXPECT_FALSE(description.IsEmpty());
    EXPECT_NE(description, "Custom");
    EXPECT_EQ(shownAfterTick, "Custom");
    EXPECT_EQ(Box().m_elementSet.m_custom, 1);
    EXPECT_EQ(Box().m_elementSet.m_style, options);
    EXPECT_TRUE(Box().m_elementSet.m_ownAreas.IsEqual(Generated(options)));

    // OK without a change leaves the box as it is.
    WhenDialogShows([](CDialog* dialog) { ClickButton(dialog, IDOK); });
    // The result is false although the custom style is still on from the first edit: what counts
    // is a difference from the box as it now stands.
    EXPECT_FALSE(
        EditBoxProperties(Box(), m_form, nullptr, -1, nullptr, "Cover", m_form.ToText(), m_names, m_numbers));
}

} // namespace
