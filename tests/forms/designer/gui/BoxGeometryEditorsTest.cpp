#include "forms/designer/gui/BoxGeometryEditors.h"

#include "forms/model/FrameStyle.h"

#include "platform/gui/PropertyPage.h"
#include "platform/gui/PropertySheet.h"
#include "resources/form_geometry.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

// Dialog 416 holding the four editors, as the general page holds them.
class CGeometryPage : public CPropertyPage
{
public:
    CGeometryPage()
        : CPropertyPage(IDD_BOX_GENERAL_PAGE),
          m_width(TRUE, IDC_WIDTH_KIND, IDC_WIDTH_AMOUNT, IDC_WIDTH_PERCENT, IDC_WIDTH_BOX, m_names, m_ids),
          m_height(FALSE, IDC_HEIGHT_KIND, IDC_HEIGHT_AMOUNT, IDC_HEIGHT_PERCENT, IDC_HEIGHT_BOX, m_names,
                   m_ids),
          m_x(TRUE, IDC_X_ANCHOR, IDC_X_BOX, IDC_X_SPACING_KIND, IDC_X_SPACING_AMOUNT, IDC_X_SPACING_PERCENT,
              IDC_X_SPACING_BOX, m_names, m_ids),
          m_y(FALSE, IDC_Y_ANCHOR, IDC_Y_BOX, IDC_Y_SPACING_KIND, IDC_Y_SPACING_AMOUNT, IDC_Y_SPACING_PERCENT,
              IDC_Y_SPACING_BOX, m_names, m_ids)
    {
        for (LPCTSTR name : {"Text", "Logo", "Picture"})
            m_names.Add(name);
        m_ids = {4, 7, 9};
    }

    BOOL OnInitDialog() override
    {
        CPropertyPage::OnInitDialog();
        m_width.Activate();
        m_height.Activate();
        m_x.Activate();
        m_y.Activate();
        return TRUE;
    }

    void DoDataExchange(CDataExchange* pDX) override
    {
        m_width.DoDataExchange(pDX);
        m_height.DoDataExchange(pDX);
        m_x.DoDataExchange(pDX);
        m_y.DoDataExchange(pDX);
    }

    // The user picks the entry of a choice combo.
    void Choose(int id, int index)
    {
        qobject_cast<QComboBox*>(GetDlgItem(id)->GetQWidget())->setCurrentIndex(index);
    }

    bool Shown(int id) { return GetDlgItem(id)->GetStyle() & WS_VISIBLE; }
    bool Enabled(int id) { return GetDlgItem(id)->IsWindowEnabled(); }
    CString Label(int id)
    {
        CString text;
        GetDlgItem(id)->GetWindow(GW_HWNDPREV)->GetWindowText(text);
        return text;
    }
    CString Selected(int id)
    {
        CComboBox* combo = static_cast<CComboBox*>(GetDlgItem(id));
        CString text;
        if (combo->GetCurSel() >= 0) combo->GetLBText(combo->GetCurSel(), text);
        return text;
    }

    CStringArray m_names;
    std::vector<int> m_ids;
    CBoxSizeEditor m_width;
    CBoxSizeEditor m_height;
    CBoxPositionEditor m_x;
    CBoxPositionEditor m_y;
};

class BoxGeometryEditors : public ::testing::Test
{
protected:
    void Open()
    {
        m_sheet.AddPage(&m_page);
        ASSERT_TRUE(m_sheet.Create());
    }
    void TearDown() override { m_sheet.DestroyWindow(); }

    CMessageRecorder m_messages;
    CGeometryPage m_page;
    CPropertySheet m_sheet{"Box Properties"};
};

TEST_F(BoxGeometryEditors, TheKindShowsOnlyTheControlsItNeeds)
{
    Open();
    SaveShot(&m_sheet, "box_general_page");
    struct Case
    {
        int kind;
        bool amount, percent, box;
    } cases[] = {{kSizeFixed, true, false, false},
                 {kSizePercentOfPage, false, true, false},
                 {kSizePercentOfBox, false, true, true}};
    for (const Case& c : cases) {
        m_page.Choose(IDC_WIDTH_KIND, c.kind);
        EXPECT_EQ(m_page.Shown(IDC_WIDTH_AMOUNT), c.amount) << c.kind;
        EXPECT_EQ(m_page.Shown(IDC_WIDTH_PERCENT), c.percent) << c.kind;
        EXPECT_EQ(m_page.Shown(IDC_WIDTH_BOX), c.box) << c.kind;
        EXPECT_EQ(m_page.Shown(IDC_WIDTH_BOX) ? m_page.Label(IDC_WIDTH_BOX) : CString("of box:"), "of box:");
    }
    EXPECT_EQ(m_page.Label(IDC_WIDTH_AMOUNT), "Amount:");
    EXPECT_EQ(m_page.Label(IDC_WIDTH_PERCENT), "Percentage:");
    m_page.Choose(IDC_WIDTH_KIND, kSizeFixed);
    EXPECT_FALSE(m_page.GetDlgItem(IDC_WIDTH_PERCENT)->GetWindow(GW_HWNDPREV)->GetStyle() & WS_VISIBLE);
}

TEST_F(BoxGeometryEditors, PercentagesAreRangeCheckedOnlyWhenTheKindUsesThem)
{
    m_page.m_width.m_spec.m_kind = kSizePercentOfPage;
    Open();
    m_page.SetDlgItemText(IDC_WIDTH_PERCENT, "150");
    m_page.SetDlgItemText(IDC_WIDTH_AMOUNT, "abc");
    EXPECT_FALSE(m_page.UpdateData(TRUE));
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"A percentage between 0% and 100% is expected. "});

    m_messages.Clear();
    m_page.Choose(IDC_WIDTH_KIND, kSizeFixed);
    m_page.SetDlgItemText(IDC_WIDTH_AMOUNT, "2");
    EXPECT_TRUE(m_page.UpdateData(TRUE));
    EXPECT_TRUE(m_messages.Texts().empty());
    EXPECT_EQ(m_page.m_width.m_spec.m_kind, kSizeFixed);
    EXPECT_EQ(m_page.m_width.m_spec.m_percent.Compare(MakePercent(150)), 0); // kept, unused
    EXPECT_EQ(m_page.m_width.m_spec.m_amount.Compare(MakeMeasurement(2)), 0);
}

TEST_F(BoxGeometryEditors, BoxChoosersStoreTheirBoxWhateverTheAnchor)
{
    m_page.m_y.m_spec.Set(kAnchorAfterBox, CBoxSizeSpec(), 9);
    Open();
    // A box naming no other shows the form's first box.
    EXPECT_EQ(m_page.Selected(IDC_X_BOX), "Text");
    EXPECT_EQ(m_page.Selected(IDC_WIDTH_BOX), "Text");
    EXPECT_EQ(m_page.Selected(IDC_Y_BOX), "Picture");
    EXPECT_FALSE(m_page.Enabled(IDC_X_BOX));
    EXPECT_TRUE(m_page.Shown(IDC_X_BOX));
    EXPECT_TRUE(m_page.Enabled(IDC_Y_BOX));
    m_page.Choose(IDC_X_ANCHOR, kAnchorAfterBox);
    EXPECT_TRUE(m_page.Enabled(IDC_X_BOX));
    m_page.Choose(IDC_X_ANCHOR, kAnchorPageStart);
    m_page.Choose(IDC_X_BOX, 1);
    ASSERT_TRUE(m_page.UpdateData(TRUE));
    EXPECT_EQ(m_page.m_x.m_spec.m_anchor, kAnchorPageStart);
    EXPECT_EQ(m_page.m_x.m_spec.m_refBoxId, 7);
    EXPECT_EQ(m_page.m_y.m_spec.m_refBoxId, 9);

    // A rename shows in every chooser, the selection kept.
    m_page.m_names[1] = "Emblem";
    m_page.m_x.RefreshBoxList();
    EXPECT_EQ(m_page.Selected(IDC_X_BOX), "Emblem");
}

} // namespace
