// The pedigree style panel on the text pedigree's dialog and on a dialog holding the HTML pedigree's
// controls: the rows in use, what saving does with generations beyond the rows, the rows' tooltips, the
// width checks and the colour switches.

#include "pedigree/forms/gui/PedigreeStylePanel.h"

#include "pedigree/forms/AncestorOptions.h"
#include "platform/base/Exception.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/WindowStyles.h"
#include "resources/pedigree_forms.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/controls/gui/DialogControlsInstall.h"
#include "ui/dialogs/MyDialog.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A modeless dialog around a panel, its controls from a resource or from a template built here.
class CPanelHostDlg : public CMyDialog
{
public:
    explicit CPanelHostDlg(CPedigreeStylePanel& panel) : m_panel(panel) {}
    // One exchange; false when it failed.
    bool Exchange(BOOL save)
    {
        CDataExchange dx(this, save);
        dx.m_pHintCtrl = GetHintCtrl();
        try {
            m_panel.Exchange(&dx, m_style);
        } catch (CUserException&) {
            return false;
        }
        return true;
    }
    BOOL RowEnabled(int row) { return GetDlgItem(IDC_PEDIGREE_ROW_LABEL + 4 * row)->IsWindowEnabled(); }
    std::vector<int> EnabledRows()
    {
        std::vector<int> rows;
        for (int row = 0; row < m_panel.Rows(); ++row)
            if (RowEnabled(row)) rows.push_back(row + 1);
        return rows;
    }

    CPedigreeStylePanel& m_panel;
    CGenerationTextTable2 m_style;

protected:
    BOOL OnInitDialog() override
    {
        m_panel.OnInit(this);
        const BOOL result = CMyDialog::OnInitDialog();
        m_panel.m_bLocked = FALSE;
        return result;
    }
};

// A style value that tells generation g's option set from the others'.
CStyleValue Marked(int g)
{
    CStyleValue value;
    value.SetBit(g, TRUE);
    return value;
}

// The HTML pedigree's panel controls: six rows with widths, the colours and the titles switch.
CDialogTemplate HtmlPanelTemplate()
{
    std::vector<CDialogTemplateItem> items = {
        TemplateItem(0x81, IDC_PEDIGREE_GENERATIONS, ES_NUMBER, 5, 5, 30, 12),
        TemplateItem(0x80, IDC_PEDIGREE_GENDER_CODED, BS_AUTOCHECKBOX, 5, 140, 80, 10, "Gender-coded b/g:"),
        TemplateItem(0x81, IDC_PEDIGREE_MALE_COLOUR, ES_READONLY, 90, 140, 50, 12),
        TemplateItem(0x80, IDC_PEDIGREE_MALE_COLOUR_BUTTON, BS_OWNERDRAW, 140, 140, 12, 12),
        TemplateItem(0x81, IDC_PEDIGREE_FEMALE_COLOUR, ES_READONLY, 160, 140, 50, 12),
        TemplateItem(0x80, IDC_PEDIGREE_FEMALE_COLOUR_BUTTON, BS_OWNERDRAW, 210, 140, 12, 12),
        TemplateItem(0x81, IDC_PEDIGREE_ANCESTOR_COLOUR, ES_READONLY, 90, 155, 50, 12),
        TemplateItem(0x80, IDC_PEDIGREE_ANCESTOR_COLOUR_BUTTON, BS_OWNERDRAW, 140, 155, 12, 12),
        TemplateItem(0x80, IDC_PEDIGREE_TITLES, BS_AUTOCHECKBOX, 5, 170, 80, 10, "Display titles"),
        TemplateItem(0x81, IDC_PEDIGREE_TITLE_BACKGROUND, ES_READONLY, 90, 170, 50, 12),
        TemplateItem(0x80, IDC_PEDIGREE_TITLE_BACKGROUND_BUTTON, BS_OWNERDRAW, 140, 170, 12, 12),
        TemplateItem(0x81, IDC_PEDIGREE_TITLE_COLOUR, ES_READONLY, 160, 170, 50, 12),
        TemplateItem(0x80, IDC_PEDIGREE_TITLE_COLOUR_BUTTON, BS_OWNERDRAW, 210, 170, 12, 12),
    };
    for (int row = 0; row < 6; ++row) {
        const short y = short(20 + 18 * row);
        items.push_back(TemplateItem(0x82, DWORD(IDC_PEDIGREE_ROW_LABEL + 4 * row), 0, 5, y, 60, 8, "Row:"));
        items.push_back(TemplateItem(0x81, DWORD(IDC_PEDIGREE_ROW_WIDTH + 4 * row), 0, 70, y, 30, 12));
        items.push_back(TemplateItem(0x82, DWORD(IDC_PEDIGREE_ROW_DESC + 4 * row), 0, 105, y, 100, 12));
        items.push_back(TemplateItem(0x80, DWORD(IDC_PEDIGREE_ROW_CHANGE + 4 * row), BS_PUSHBUTTON, 210, y,
                                     40, 12, "Change"));
    }
    CDialogTemplate dialog = MakeTemplate(WS_POPUP | WS_CAPTION, 260, 190, "HTML", {});
    for (const CDialogTemplateItem& item : items)
        dialog.m_items.push_back(item);
    return dialog;
}

class PedigreeStylePanelTest : public ::testing::Test
{
protected:
    void SetUp() override { InstallDialogControls(); }
    void TearDown() override
    {
        if (m_dialog.m_hWnd) m_dialog.DestroyWindow();
        if (m_htmlDialog.m_hWnd) m_htmlDialog.DestroyWindow();
    }
    void OpenText() { ASSERT_TRUE(m_dialog.Create(IDD_TEXT_PEDIGREE_CONFIG)); }

    CMessageRecorder m_messages;
    CPedigreeStylePanel m_text{PSP_NO_WIDTHS, 1,        16,     &GetAncestorOptionCatalogue(), 0,
                               "unused",      "unused", nullptr};
    CPedigreeStylePanel m_html{PSP_GENDER_COLOURS | PSP_TITLE_COLOURS | PSP_NO_AUTOMATIC,
                               1,
                               6,
                               &GetAncestorOptionCatalogue(),
                               0,
                               "width",
                               "widths",
                               nullptr};
    CPanelHostDlg m_dialog{m_text};
    CPanelHostDlg m_htmlDialog{m_html};
};

TEST_F(PedigreeStylePanelTest, TextTwelveGenerationsUseEightRowsAndTheRestTakeTheLastRowsSet)
{
    OpenText();
    CGenerationTextTable2& style = m_dialog.m_style;
    style.m_nGenerations = 12;
    for (int g = 0; g < 12; ++g) {
        style.m_styles[g] = Marked(g);
        style.m_widths[g].m_nWhole = 7;
    }
    ASSERT_TRUE(m_dialog.Exchange(FALSE));
    EXPECT_EQ(m_dialog.EnabledRows(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_STREQ(ControlText(&m_dialog, IDC_PEDIGREE_GENERATIONS), "12");

    ASSERT_TRUE(m_dialog.Exchange(TRUE));
    EXPECT_EQ(style.m_nGenerations, 12);
    for (int g = 0; g < 8; ++g)
        EXPECT_EQ(style.m_styles[g], Marked(g)) << g;
    for (int g = 8; g < 12; ++g) {
        EXPECT_EQ(style.m_styles[g], Marked(7)) << g;
        EXPECT_EQ(style.m_widths[g].Compare(CFixedDecimal()), 0) << g;
    }
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(PedigreeStylePanelTest, OnlyALastRowThatStandsForLaterGenerationsSaysAndBeyond)
{
    const CString textLast = m_text.RowHint(7);
    EXPECT_EQ(std::string(textLast).rfind("These are the details that are displayed for the ", 0), 0u);
    EXPECT_TRUE(textLast.Right(12) == " and beyond.") << LPCTSTR(textLast);
    EXPECT_TRUE(m_text.RowHint(6).Find("beyond") < 0);
    const CString htmlLast = m_html.RowHint(5);
    EXPECT_TRUE(htmlLast.Find("beyond") < 0) << LPCTSTR(htmlLast);
    EXPECT_TRUE(htmlLast.Right(1) == ".");
}

TEST_F(PedigreeStylePanelTest, HtmlWidthsMustEachBeOneToAHundredAndAddUpToAHundred)
{
    ASSERT_TRUE(m_htmlDialog.CreateIndirect(HtmlPanelTemplate()));
    m_htmlDialog.m_style.m_nGenerations = 3;
    ASSERT_TRUE(m_htmlDialog.Exchange(FALSE));
    struct Case
    {
        const char* widths[3];
        const char* refusal; // the start of the message, none when saved
    };
    const Case cases[] = {
        {{"20", "30", "40"},
         "The widths given here must add up to 100.\n(each width is expressed as a percentage of the total "
         "width available)"},
        {{"0", "60", "40"}, "A percentage between 1% and 100% is expected"},
        {{"30", "30", "40"}, nullptr},
    };
    for (const Case& c : cases) {
        m_messages.Clear();
        for (int row = 0; row < 3; ++row)
            m_htmlDialog.SetDlgItemText(IDC_PEDIGREE_ROW_WIDTH + 4 * row, c.widths[row]);
        const bool saved = m_htmlDialog.Exchange(TRUE);
        EXPECT_EQ(saved, c.refusal == nullptr) << c.widths[0];
        if (c.refusal) {
            ASSERT_EQ(m_messages.Texts().size(), 1u) << c.widths[0];
            EXPECT_EQ(m_messages.Texts()[0].rfind(c.refusal, 0), 0u) << m_messages.Texts()[0];
        }
    }
    EXPECT_EQ(m_htmlDialog.m_style.m_widths[2].m_nWhole, 40u);
}

TEST_F(PedigreeStylePanelTest, TypedGenerationsOutsideTheRangeLeaveTheRowsAsTheyWere)
{
    ASSERT_TRUE(m_htmlDialog.CreateIndirect(HtmlPanelTemplate()));
    m_htmlDialog.m_style.m_nGenerations = 5;
    ASSERT_TRUE(m_htmlDialog.Exchange(FALSE));
    EXPECT_EQ(m_htmlDialog.EnabledRows(), (std::vector<int>{1, 2, 3, 4, 5}));

    int generations = 0;
    for (const char* typed : {"7", "0", "", "2x"}) {
        m_htmlDialog.SetDlgItemText(IDC_PEDIGREE_GENERATIONS, typed);
        m_html.OnGenerationsChanged();
        EXPECT_FALSE(m_html.ReadGenerations(generations)) << typed;
        EXPECT_EQ(m_htmlDialog.EnabledRows(), (std::vector<int>{1, 2, 3, 4, 5})) << typed;
    }
    m_htmlDialog.SetDlgItemText(IDC_PEDIGREE_GENERATIONS, " 3 ");
    m_html.OnGenerationsChanged();
    EXPECT_TRUE(m_html.ReadGenerations(generations));
    EXPECT_EQ(generations, 3);
    EXPECT_EQ(m_htmlDialog.EnabledRows(), (std::vector<int>{1, 2, 3}));

    // While the owner initialises, a change does not reach the rows.
    m_html.m_bLocked = TRUE;
    m_htmlDialog.SetDlgItemText(IDC_PEDIGREE_GENERATIONS, "6");
    m_html.OnGenerationsChanged();
    EXPECT_EQ(m_htmlDialog.EnabledRows(), (std::vector<int>{1, 2, 3}));
}

TEST_F(PedigreeStylePanelTest, TheSwitchesEnableTheirColours)
{
    ASSERT_TRUE(m_htmlDialog.CreateIndirect(HtmlPanelTemplate()));
    CGenerationTextTable2& style = m_htmlDialog.m_style;
    style.m_nGenerations = 2;
    style.m_widths[0].m_nWhole = 50;
    style.m_widths[1].m_nWhole = 50;
    style.m_nGenderCoded = 1;
    style.m_nGenerationLabels = 0;
    style.m_maleBackground = 0x123456;
    ASSERT_TRUE(m_htmlDialog.Exchange(FALSE));
    auto enabled = [&](int nId) { return bool(m_htmlDialog.GetDlgItem(nId)->IsWindowEnabled()); };
    EXPECT_TRUE(enabled(IDC_PEDIGREE_MALE_COLOUR));
    EXPECT_TRUE(enabled(IDC_PEDIGREE_FEMALE_COLOUR));
    EXPECT_FALSE(enabled(IDC_PEDIGREE_ANCESTOR_COLOUR));
    EXPECT_FALSE(enabled(IDC_PEDIGREE_TITLE_BACKGROUND));
    EXPECT_FALSE(enabled(IDC_PEDIGREE_TITLE_COLOUR));

    m_htmlDialog.CheckDlgButton(IDC_PEDIGREE_GENDER_CODED, BST_UNCHECKED);
    m_html.OnGenderCodedChanged();
    m_htmlDialog.CheckDlgButton(IDC_PEDIGREE_TITLES, BST_CHECKED);
    m_html.OnLabelsChanged();
    EXPECT_FALSE(enabled(IDC_PEDIGREE_MALE_COLOUR));
    EXPECT_TRUE(enabled(IDC_PEDIGREE_ANCESTOR_COLOUR));
    EXPECT_TRUE(enabled(IDC_PEDIGREE_TITLE_BACKGROUND));

    style.m_maleBackground = 0;
    ASSERT_TRUE(m_htmlDialog.Exchange(TRUE));
    EXPECT_EQ(style.m_nGenderCoded, 0);
    EXPECT_EQ(style.m_nGenerationLabels, 1);
    EXPECT_EQ(style.m_maleBackground, 0x123456u);
}

} // namespace
