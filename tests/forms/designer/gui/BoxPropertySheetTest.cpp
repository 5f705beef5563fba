// The properties sheet of a box being designed: its pages by kind and the page it opens on, the box
// changed only by OK with a change, the dependency check of the General page, a rename seen at once
// in the sheet and in the form only after OK, and a form text that does not read.

#include "forms/designer/gui/BoxPropertySheet.h"

#include "forms/designer/gui/LogoBoxPage.h"
#include "forms/designer/gui/PictureBoxPage.h"
#include "forms/model/DocForm.h"
#include "forms/model/KeptBoxes.h"
#include "forms/model/PictureBoxes.h"
#include "forms/model/TextBoxes.h"
#include "platform/gui/ComboBox.h"
#include "resources/asks.h"
#include "resources/form_geometry.h"
#include "tests/forms/designer/gui/ChoiceClicks.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/drawing/SystemColours.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A form of a text box "A", a text box "B" whose width is half of A's, a picture box, a logo box and
// a merge-fields box.
void MakeForm(CDocForm& form)
{
    form.Clear();
    auto a = std::make_unique<CTextBox>();
    a->m_geometry.m_name = "A";
    const int aId = form.AddBox(std::move(a));
    auto b = std::make_unique<CTextBox>();
    b->m_geometry.m_name = "B";
    b->m_geometry.m_width.m_kind = kSizePercentOfBox;
    b->m_geometry.m_width.m_percent = MakePercent(50);
    b->m_geometry.m_width.m_refBoxId = aId;
    form.AddBox(std::move(b));
    form.AddBox(std::make_unique<CPictureBox>());
    form.AddBox(std::make_unique<CLogoBox>());
    form.AddBox(std::make_unique<CKeptMergeFieldsBox>());
}

// What the sheet showed when it opened.
struct SSheetSeen
{
    CString caption;
    std::vector<CString> titles;
    int active = -1;
};

void LookAtSheet(CDialog* open, SSheetSeen& seen)
{
    auto* sheet = static_cast<CPropertySheet*>(static_cast<CWnd*>(open));
    open->GetWindowText(seen.caption);
    seen.titles.clear();
    for (int i = 0; i < sheet->GetPageCount(); ++i)
        seen.titles.push_back(sheet->GetPage(i)->GetTitle());
    seen.active = sheet->GetActiveIndex();
}

CString ComboTexts(CWnd* page, int id)
{
    auto* combo = static_cast<CComboBox*>(page->GetDlgItem(id));
    CString all, text;
    for (int i = 0; i < combo->GetCount(); ++i) {
        combo->GetLBText(i, text);
        all += (i ? "," : "") + text;
    }
    return all;
}

class BoxPropertySheet : public ::testing::Test
{
protected:
    BoxPropertySheet()
    {
        RefreshSystemColours();
        MakeForm(m_form);
        for (int i = 0; i < m_form.GetBoxCount(); ++i) {
            m_names.Add(m_form.GetBox(i)->m_geometry.m_name);
            m_numbers.push_back(m_form.GetBox(i)->m_geometry.m_id);
        }
    }

    BOOL Edit(int index) { return Edit(index, m_form.ToText()); }
    BOOL Edit(int index, const CString& text)
    {
        return EditBoxProperties(*m_form.GetBox(index), m_form, nullptr, -1, nullptr, "Card", text, m_names,
                                 m_numbers);
    }

    CDocForm m_form;
    CStringArray m_names;
    std::vector<int> m_numbers;
};

TEST_F(BoxPropertySheet, EachKindOpensOnItsOwnPageBehindGeneralAndBorder)
{
    // The merge-fields box's own page stands in for the one its kind adds.
    const SBoxKindPages previous =
        SetBoxKindPages('z', {[](CFormBox&, CBoxPropertySheet& sheet) {
                                  sheet.AddPage(new CBoxPropertyPage(IDD_BOX_GENERAL_PAGE, nullptr));
                              },
                              {}});
    const struct
    {
        int index;
        const char* caption;
        std::vector<CString> titles;
        int active;
        const char* shot;
    } cases[] = {
        {0, "A Box Properties", {"&General", "&Border", "&Text Areas"}, 2, "box_properties_text_border"},
        {2, "Picture Box Properties", {"&General", "&Border", "Picture"}, 2, "box_properties_picture"},
        {3, "Logo Box Properties", {"&General", "&Border", "Logo"}, 2, "box_properties_logo"},
        {4, "Page Box Properties", {"&General", "&General"}, 1, nullptr},
    };
    for (const auto& c : cases) {
        SSheetSeen seen;
        WhenDialogShows([&](CDialog* open) {
            LookAtSheet(open, seen);
            if (c.shot) {
                auto* sheet = static_cast<CPropertySheet*>(static_cast<CWnd*>(open));
                SaveShot(open, c.shot);
                sheet->SetActivePage(0);
                SaveShot(open, (CString(c.shot) + "_general").GetString());
            }
            ClickButton(open, IDCANCEL);
        });
        EXPECT_FALSE(Edit(c.index)) << c.caption;
        EXPECT_EQ(seen.caption, c.caption);
        EXPECT_EQ(seen.titles, c.titles) << c.caption;
        EXPECT_EQ(seen.active, c.active) << c.caption;
    }
    SetBoxKindPages('z', previous);
}

TEST_F(BoxPropertySheet, OnlyOkWithAChangeChangesTheBox)
{
    const CString before = m_form.ToText();
    for (const int button : {IDOK, IDCANCEL}) {
        WhenDialogShows([&](CDialog* open) { ClickButton(open, button); });
        EXPECT_FALSE(Edit(0)) << button;
        EXPECT_EQ(m_form.ToText(), before) << button;
    }
    // Cancel after a change on the General and Border pages leaves the box as it was.
    for (const int button : {IDCANCEL, IDOK}) {
        WhenDialogShows([&](CDialog* open) {
            auto* sheet = static_cast<CPropertySheet*>(static_cast<CWnd*>(open));
            CWnd* general = sheet->GetPage(0);
            sheet->SetActivePage(0);
            ChooseByData(general, IDC_WIDTH_KIND, kSizeFixed);
            general->SetDlgItemText(IDC_WIDTH_AMOUNT, "2.5");
            general->CheckDlgButton(IDC_BOX_ALLOW_SPANNING, 1);
            ClickButton(open, button);
        });
        EXPECT_EQ(Edit(0), button == IDOK) << button;
        const CBoxGeometry& a = m_form.GetBox(0)->m_geometry;
        EXPECT_EQ(a.m_width.m_kind, button == IDOK ? kSizeFixed : kSizePercentOfPage);
        EXPECT_EQ(bool(a.m_allowPageSpanning), button == IDOK);
        if (button == IDOK) EXPECT_EQ(a.m_width.m_amount.Compare(MakeMeasurement(2.5)), 0);
    }
}

TEST_F(BoxPropertySheet, AWidthDependingOnItselfIsRefusedOnLeavingTheGeneralPage)
{
    CMessageRecorder messages;
    bool stillOpen = false;
    WhenDialogShows([&](CDialog* open) {
        auto* sheet = static_cast<CPropertySheet*>(static_cast<CWnd*>(open));
        sheet->SetActivePage(0);
        CWnd* general = sheet->GetPage(0);
        // A's width as a percentage of B, whose width is half of A's.
        ChooseByData(general, IDC_WIDTH_KIND, kSizePercentOfBox);
        general->SetDlgItemText(IDC_WIDTH_PERCENT, "80");
        ChooseByData(general, IDC_WIDTH_BOX, m_numbers[1]);
        ClickButton(open, IDOK);
        stillOpen = open->IsWindowVisible();
        ClickButton(open, IDCANCEL);
    });
    EXPECT_FALSE(Edit(0));
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0],
              "There are circular dependencies on the position or size of 'A' which mean "
              "they cannot be determined as it is.");
    EXPECT_EQ(m_form.GetBox(0)->m_geometry.m_width.m_kind, kSizePercentOfPage);
}

TEST_F(BoxPropertySheet, ARenameShowsAtOnceAndReachesTheFormOnlyOnOk)
{
    for (const int button : {IDCANCEL, IDOK}) {
        CString caption, label, widthBoxes;
        WhenDialogShows([&](CDialog* open) {
            auto* sheet = static_cast<CPropertySheet*>(static_cast<CWnd*>(open));
            sheet->SetActivePage(0);
            CWnd* general = sheet->GetPage(0);
            WhenDialogShows([](CDialog* rename) {
                rename->SetDlgItemText(IDC_TE_EDIT, "Heading %d");
                ClickButton(rename, IDOK);
            });
            ClickButton(general, IDC_BOX_RENAME);
            open->GetWindowText(caption);
            label = ControlText(general, IDC_BOX_NAME);
            widthBoxes = ComboTexts(general, IDC_WIDTH_BOX);
            ClickButton(open, button);
        });
        EXPECT_EQ(Edit(0), button == IDOK);
        EXPECT_EQ(caption, "Heading %d Box Properties");
        EXPECT_EQ(label, "Heading %d");
        EXPECT_EQ(widthBoxes, "Heading %d,B,Picture,Logo,Page");
        EXPECT_EQ(m_form.GetBox(0)->m_geometry.m_name, button == IDOK ? "Heading %d" : "A");
    }
}

TEST_F(BoxPropertySheet, AFormTextThatDoesNotReadShowsNoSheet)
{
    bool shown = false;
    const auto watch = WhenDialogShows(
        [&](CDialog* open) {
            shown = true;
            ClickButton(open, IDCANCEL);
        },
        300);
    CBoxPropertySheet sheet(m_form, nullptr, -1, nullptr, m_names, m_numbers);
    sheet.m_formText = "not a form";
    EXPECT_EQ(sheet.DoModal(), kBoxSheetNotShown);
    EXPECT_FALSE(Edit(0, "not a form"));
    *watch = true;
    EXPECT_FALSE(shown);
}

} // namespace
