// The Ancestors page of a circular pedigree box's properties, in a sheet as the box's properties show it:
// the "Advanced" boxes and the texts they start from, the Custom Text dialog, the reset commands, the
// line thickness, and what the element takes on OK and on Cancel.

#include "pedigree/charts/gui/windows/CircularPedigreeConfigPage.h"

#include "forms/designer/gui/BoxPropertySheet.h"
#include "forms/model/DocForm.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "resources/circular_pedigree.h"
#include "resources/pedigree_forms.h"
#include "platform/gui/ComboBox.h"
#include "store/namedlists/NamedItemType.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/controls/gui/DialogControlsInstall.h"
#include "ui/dialogs/MyPropertySheet.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace circular_page {

// Compared as a whole with the recorded message, so it must match the dialog's wording to the
// letter, line breaks included.
constexpr LPCTSTR kNoCustomText =
    "You have not given any custom text or the text style.\n\nThis does not make sense!";

// Holds the element under test and the text styles around it. A test sets up m_element, calls Run
// to work on the page, and then looks at m_element, m_changed and m_messages.
class CircularPedigreeConfigPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallDialogControls();
        // The Custom Text dialog lists these two names, and the tests compare against that list.
        m_textStyles.m_items.SetAt("Default", "DejaVu Sans,10");
        m_textStyles.m_items.SetAt("Circular - Middle", "DejaVu Sans,12");
    }

    // Opens the element's page in a sheet, lets `act` work on it and closes the sheet with `button`; on
    // OK the element takes the page's settings as the box's properties do. The sheet's answer.
    INT_PTR Run(const std::function<void(CCircularPedigreeConfigPage&)>& act, int button = IDOK)
    {
        // Built anew in each call, so the page starts from the element as the test has just left
        // it.
        CCircularPedigreeConfigPage page(m_element, m_pTextStyles, 0);
        CMyPropertySheet sheet("Box Properties");
        sheet.AddPage(&page);
        // Registered before DoModal, which does not return until the sheet closes; the click after
        // act is what closes it.
        WhenDialogShows([&](CDialog* shown) {
            act(page);
            ClickButton(shown, button);
        });
        const INT_PTR result = sheet.DoModal();
        // After Cancel ApplyTo is not called, so the element and m_changed stay as they were.
        if (result == IDOK) m_changed = page.ApplyTo(m_element);
        return result;
    }

    CMessageRecorder m_messages;
    CCircularPedigreeElement m_element;
    CNamedItemType m_textStyles;
    // The database's text styles; none outside a database.
    CNamedItemType* m_pTextStyles = &m_textStyles;
    // What ApplyTo returned at the last OK.
    BOOL m_changed = FALSE;
};

TEST_F(CircularPedigreeConfigPageTest, AdvancedStartsFromWhatTheCentreAndTheRingWouldShow)
{
    m_element.m_table.m_nGenerations = 5;
    m_element.m_table.ApplyDefaultSizes();
    m_element.m_table.ApplyDefaultDetails(kColumnVariety);
    CString centreDesc;
    ASSERT_EQ(Run([&](CCircularPedigreeConfigPage& page) {
                  ClickButton(&page, IDC_CIRCULAR_CENTRE_ADVANCED);
                  // The box of ring n has the number IDC_CIRCULAR_ADVANCED + n - 1, so this ticks
                  // ring 3 and the next line ring 2.
                  ClickButton(&page, IDC_CIRCULAR_ADVANCED + 2);
                  ClickButton(&page, IDC_CIRCULAR_ADVANCED + 1);
                  // Copied while the page is open, as the control is gone once Run returns.
                  centreDesc = ControlText(&page, IDC_CIRCULAR_CENTRE_DESC);
                  SaveShot(page.GetParent(), "circular_pedigree_ancestors_page");
                  // Unticked again: the ring's details show.
                  ClickButton(&page, IDC_CIRCULAR_ADVANCED + 1);
                  EXPECT_STRNE(ControlText(&page, IDC_PEDIGREE_ROW_DESC + 4), "Custom");
              }),
              IDOK);
    EXPECT_STREQ(centreDesc, "Custom");
    // Bit 0 stands for the centre and bit n for ring n: 0x1 + 0x8 = 0x9. Ring 2 would add 0x4 had
    // its box stayed ticked.
    EXPECT_EQ(m_element.m_customMask, 0x9u);
    EXPECT_EQ(m_element.m_customMarkup[0].Left(4), "[\r\nj");
    EXPECT_EQ(m_element.m_customStyle[0], "Circular - Middle");
    EXPECT_EQ(m_element.m_customStyle[3], "Circular - 5G GG-P");
    CString expected;
    // Ring 3 takes its details from m_styles[2], one index lower than in m_customMarkup, because
    // the centre's style is kept apart in m_centreStyle.
    MakeDefaultRingTexts(3, 5, m_element.m_table.m_styles[2], expected, nullptr);
    EXPECT_EQ(m_element.m_customMarkup[3], expected);
    EXPECT_TRUE(m_changed);
}

TEST_F(CircularPedigreeConfigPageTest, ResetStylesUnticksEveryRingTheCentreIncluded)
{
    // 0x5 is bits 0 and 2, the centre and ring 2, so the reset has both kinds of box to untick.
    m_element.m_customMask = 0x5;
    m_element.m_customMarkup[0] = m_element.m_customMarkup[2] = "<Name>";
    m_element.m_customStyle[0] = m_element.m_customStyle[2] = "Default";
    // Read inside the sheet right after the reset: the centre first, then rings 1 to 3, which
    // makes four states.
    std::vector<UINT> after;
    ASSERT_EQ(Run([&](CCircularPedigreeConfigPage& page) {
                  ClickButton(&page, IDC_CIRCULAR_RESET_STYLES);
                  after.push_back(page.IsDlgButtonChecked(IDC_CIRCULAR_CENTRE_ADVANCED));
                  for (int ring = 1; ring <= 3; ++ring)
                      after.push_back(page.IsDlgButtonChecked(IDC_CIRCULAR_ADVANCED + ring - 1));
              }),
              IDOK);
    EXPECT_EQ(after, (std::vector<UINT>(4, BST_UNCHECKED)));
    EXPECT_EQ(m_element.m_customMask, 0u);
    // A fresh table given the default column style shows what the reset should leave in the
    // element, without fixed values in the test.
    CGenerationTextTable4 expected;
    expected.ApplyDefaultDetails(GetDefaultPedigreeColumnStyle());
    EXPECT_EQ(m_element.m_table.m_centreStyle, expected.m_centreStyle);
    EXPECT_EQ(m_element.m_table.m_styles[1], expected.m_styles[1]);
}

TEST_F(CircularPedigreeConfigPageTest, ThicknessZeroIsAcceptedAndLettersAreNot)
{
    std::vector<std::string> refused;
    ASSERT_EQ(Run([&](CCircularPedigreeConfigPage& page) {
                  page.SetDlgItemText(IDC_CIRCULAR_LINE_THICKNESS, "thick");
                  // This OK is refused and the sheet stays open, which lets the next lines enter a
                  // valid thickness before Run clicks OK again.
                  ClickButton(page.GetParent(), IDOK);
                  // Taken before "0" is entered, so the list holds just what the letters brought
                  // up.
                  refused = m_messages.Texts();
                  page.SetDlgItemText(IDC_CIRCULAR_LINE_THICKNESS, "0");
              }),
              IDOK);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_NE(refused[0].find("Invalid measurement"), std::string::npos) << refused[0];
    EXPECT_DOUBLE_EQ(m_element.m_table.m_lineThickness.ToDouble(), 0);
    EXPECT_TRUE(m_changed);
}

TEST_F(CircularPedigreeConfigPageTest, AnEmptyCustomTextIsRefusedAndCancelKeepsTheOldText)
{
    m_element.m_customMask = 0x2;
    m_element.m_customMarkup[1] = "<Name>";
    m_element.m_customStyle[1] = "Default";
    // A full copy to compare with at the end, since Cancel must leave every setting alone and not
    // just the text.
    const CCircularPedigreeElement original = m_element;
    std::vector<CString> seen;
    int opening = 0;
    ASSERT_EQ(Run(
                  [&](CCircularPedigreeConfigPage& page) {
                      // Handles each showing of the dialog in turn: true waits for another one,
                      // false ends the series. It is set before the click that opens the dialog.
                      WhileDialogsShow([&](CDialog* dialog) {
                          ++opening;
                          seen.push_back(ControlText(dialog, IDC_RING_TEXT));
                          if (opening == 1) {
                              // An empty text is refused, and the dialog comes again with the stored one.
                              dialog->SetDlgItemText(IDC_RING_TEXT, "");
                              ClickButton(dialog, IDOK);
                              return true;
                          }
                          // A valid new text that is then cancelled, so it must not reach even the
                          // page's own copy, checked below while the sheet is still open.
                          dialog->SetDlgItemText(IDC_RING_TEXT, "<RegNo>");
                          ClickButton(dialog, IDCANCEL);
                          return false;
                      });
                      ClickButton(&page, IDC_PEDIGREE_ROW_CHANGE);
                      EXPECT_EQ(page.m_customMarkup[1], "<Name>");
                  },
                  IDCANCEL),
              IDCANCEL);
    EXPECT_EQ(m_messages.Texts(), (std::vector<std::string>{kNoCustomText}));
    // With a single showing, front and back would be the same entry and the checks below would not
    // prove that the dialog came back.
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.front(), "<Name>");
    EXPECT_EQ(seen.back(), "<Name>");
    EXPECT_TRUE(m_element.IsEqual(&original));
}

// The background is one colour or gender-coded, chosen by a pair of radio buttons that show the chart's
// choice and enable the colours it uses.
TEST_F(CircularPedigreeConfigPageTest, SingleColourAndGenderCodedAreAPairOfRadioButtons)
{
    // Each pass starts from one choice and clicks the other, so both directions are covered:
    // starting from FALSE, the click turns gender coding on, enables the male colour and disables
    // the ancestor colour.
    for (const BOOL coded : {FALSE, TRUE}) {
        m_element.m_table.m_nGenderCoded = coded;
        ASSERT_EQ(Run([&](CCircularPedigreeConfigPage& page) {
                      EXPECT_EQ(page.IsDlgButtonChecked(IDC_PEDIGREE_SINGLE_COLOUR), coded ? 0u : 1u);
                      EXPECT_EQ(page.IsDlgButtonChecked(IDC_PEDIGREE_GENDER_CODED), coded ? 1u : 0u);
                      ClickButton(&page, coded ? IDC_PEDIGREE_SINGLE_COLOUR : IDC_PEDIGREE_GENDER_CODED);
                      EXPECT_EQ(page.IsDlgButtonChecked(IDC_PEDIGREE_SINGLE_COLOUR), coded ? 1u : 0u);
                      EXPECT_EQ(page.IsDlgButtonChecked(IDC_PEDIGREE_GENDER_CODED), coded ? 0u : 1u);
                      EXPECT_EQ(page.GetDlgItem(IDC_PEDIGREE_MALE_COLOUR)->IsWindowEnabled(), !coded);
                      EXPECT_EQ(page.GetDlgItem(IDC_PEDIGREE_ANCESTOR_COLOUR)->IsWindowEnabled(), coded);
                  }),
                  IDOK);
        // The element must now hold the opposite of what the pass started with.
        EXPECT_EQ(m_element.m_table.m_nGenderCoded, !coded);
    }
}

// The Custom Text dialog chooses the ring's style among the database's text styles, with "..." to edit
// them; outside a database it offers the ring's own style alone and "..." is off.
TEST_F(CircularPedigreeConfigPageTest, TheCustomTextStyleIsChosenAmongTheDatabasesTextStyles)
{
    m_element.m_customMask = 0x2;
    m_element.m_customMarkup[1] = "<Name>";
    m_element.m_customStyle[1] = "Default";
    for (const bool inDatabase : {true, false}) {
        m_pTextStyles = inDatabase ? &m_textStyles : nullptr;
        std::vector<CString> offered;
        // Starts as the opposite of the expected answer, so the check fails if the dialog never
        // shows.
        BOOL moreEnabled = !inDatabase;
        ASSERT_EQ(Run([&](CCircularPedigreeConfigPage& page) {
                      WhenDialogShows([&](CDialog* dialog) {
                          auto* styles = static_cast<CComboBox*>(dialog->GetDlgItem(IDC_RING_TEXT_STYLE));
                          for (int i = 0; styles && i < styles->GetCount(); ++i) {
                              CString name;
                              styles->GetLBText(i, name);
                              offered.push_back(name);
                          }
                          moreEnabled = dialog->GetDlgItem(IDC_RING_TEXT_STYLE_BUTTON)->IsWindowEnabled();
                          // Starting from -1 searches the whole list. Outside a database the
                          // selection is left alone, and OK must keep the ring's own style.
                          if (inDatabase) styles->SetCurSel(styles->FindStringExact(-1, "Circular - Middle"));
                          ClickButton(dialog, IDOK);
                      });
                      ClickButton(&page, IDC_PEDIGREE_ROW_CHANGE);
                  }),
                  IDOK)
            << inDatabase;
        EXPECT_EQ(moreEnabled, inDatabase);
        if (inDatabase) {
            // In alphabetical order, although SetUp adds "Default" first.
            EXPECT_EQ(offered, (std::vector<CString>{"Circular - Middle", "Default"}));
            EXPECT_EQ(m_element.m_customStyle[1], "Circular - Middle");
            // Both passes share the element, so the style is put back; otherwise the second pass
            // would start from "Circular - Middle".
            m_element.m_customStyle[1] = "Default";
        } else {
            EXPECT_EQ(offered, (std::vector<CString>{"Default"}));
            EXPECT_EQ(m_element.m_customStyle[1], "Default");
        }
        EXPECT_TRUE(m_messages.Texts().empty());
    }
}

// In design mode the box's properties show the page after General and Border, and OK gives the chart
// what it holds.
TEST(CircularPedigreeBoxProperties, TheAncestorsPageFollowsTheBoxsOwnPagesAndOkAppliesIt)
{
    InstallDialogControls();
    InstallCircularPedigreePages();
    CDocForm form;
    form.AddBox(std::make_unique<CCircularPedigreeElement>());
    // The form owns the box, so this reference holds as long as the form does.
    auto& chart = static_cast<CCircularPedigreeElement&>(*form.GetBox(0));
    CStringArray names;
    // The names and the numbers run in parallel, one entry for each box of the form; here there is
    // one.
    names.Add(chart.m_geometry.m_name);
    const std::vector<int> numbers = {chart.m_geometry.m_id};
    CString title;
    WhenDialogShows([&](CDialog* open) {
        // The cast goes by way of the common base CWnd, and is valid because the dialog that shows
        // here is the property sheet itself.
        auto* sheet = static_cast<CPropertySheet*>(static_cast<CWnd*>(open));
        CPropertyPage* last = sheet->GetPage(sheet->GetPageCount() - 1);
        title = last->GetTitle();
        // As in MFC, a page gets its window when it is first made active, so this has to come
        // before its controls are touched.
        sheet->SetActivePage(last);
        last->SetDlgItemText(IDC_CIRCULAR_LINE_THICKNESS, "0");
        ClickButton(open, IDOK);
    });
    EXPECT_TRUE(EditBoxProperties(chart, form, nullptr, -1, nullptr, "Card", form.ToText(), names, numbers));
    // The title keeps its ampersand, which marks the keyboard mnemonic.
    EXPECT_STREQ(title, "&Ancestors");
    EXPECT_DOUBLE_EQ(chart.m_table.m_lineThickness.ToDouble(), 0);
    // Takes the pages for kind 'c' away again, so that other tests do not find them installed.
    SetBoxKindPages('c', {});
}

} // namespace circular_page
