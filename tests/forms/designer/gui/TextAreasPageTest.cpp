// The texts of the text boxes in their properties: the nine compass areas of a custom text box on the
// Text Areas page and in the Custom Text dialog, and the one text of a contents box on the Contents
// page. Typed texts lose trailing white space, an over-long text is refused where it stands, the lists
// speak the user's spelling, and the box changes only on OK with a change.

#include "forms/designer/gui/BoxPropertySheet.h"
#include "forms/designer/gui/CustomTextDlg.h"
#include "forms/designer/gui/LogoBoxPage.h"
#include "forms/designer/gui/TextAreasPage.h"
#include "forms/model/DocForm.h"
#include "forms/model/TextBoxes.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Messages.h"
#include "platform/gui/PropertyPage.h"
#include "platform/gui/PropertySheet.h"
#include "resources/form_boxes.h"
#include "resources/text_areas.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/NamedListCollection.h"
#include "store/document/RegisterDatabase.h"
#include "store/namedlists/NamedItemType.h"
#include "store/registers/Register.h"
#include "tests/store/registers/RegisterFixtures.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "text/ShellValues.h"
#include "ui/drawing/SystemColours.h"

#include <gtest/gtest.h>

#include <memory>

namespace text_areas_page {

class CStylesDatabase : public CDatabaseDocument
{
public:
    CStylesDatabase()
    {
        m_register.Attach(GetRegisterTable(), TestRegisterSchema());
        CNamedItemType* styles = TextStyleListOf(&m_register);
        styles->m_items.SetAt("Default", "DejaVu Sans,10");
        styles->m_items.SetAt("Heading", "DejaVu Sans,14,Bold");
    }
    CRegister m_register;
};

CString ComboRows(CWnd* window, int id)
{
    auto* combo = static_cast<CComboBox*>(window->GetDlgItem(id));
    CString all, text;
    for (int i = 0; i < combo->GetCount(); ++i) {
        combo->GetLBText(i, text);
        all += (i ? "," : "") + text;
    }
    return all;
}

int ComboRow(CWnd* window, int id)
{
    return static_cast<CComboBox*>(window->GetDlgItem(id))->GetCurSel();
}

void ChooseRow(CWnd* window, int id, int row)
{
    auto* combo = static_cast<CComboBox*>(window->GetDlgItem(id));
    combo->SetCurSel(row);
    window->SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), LPARAM(combo->GetSafeHwnd()));
}

void ChooseText(CWnd* window, int id, LPCTSTR text)
{
    auto* combo = static_cast<CComboBox*>(window->GetDlgItem(id));
    ChooseRow(window, id, combo->FindStringExact(-1, text));
}

class TextAreasPageTest : public ::testing::Test
{
protected:
    TextAreasPageTest() : m_previousMaker(InstallNamedListCollections()) { RefreshSystemColours(); }
    ~TextAreasPageTest() override
    {
        AmericanEnglish = FALSE;
        CDocumentCollection::SetMaker(m_previousMaker);
    }

    // The box's properties with `act` on the sheet once it shows; TRUE when the box changed.
    BOOL Edit(CFormBox& box, const std::function<void(CPropertySheet&, CWnd& page)>& act)
    {
        CDocForm form;
        CStringArray names;
        names.Add(box.m_geometry.m_name);
        WhenDialogShows([&](CDialog* open) {
            auto* sheet = static_cast<CPropertySheet*>(static_cast<CWnd*>(open));
            act(*sheet, *sheet->GetActivePage());
        });
        return EditBoxProperties(box, form, &m_database->m_register, -1, nullptr, "Card", form.ToText(),
                                 names, {box.m_geometry.m_id});
    }

    const CDocumentCollection::Maker m_previousMaker;
    std::unique_ptr<CStylesDatabase> m_database = std::make_unique<CStylesDatabase>();
};

TEST_F(TextAreasPageTest, TypedAreasAreTakenTrimmedAtOkAndOkWithoutChangeLeavesTheBox)
{
    CTextBox box;
    box.m_geometry.m_name = "Notes";
    CString title;
    const BOOL changed = Edit(box, [&](CPropertySheet& sheet, CWnd& page) {
        title = static_cast<CPropertyPage&>(page).GetTitle();
        // A new box: Centre, North and South centred, the others left-justified, all "Default".
        EXPECT_EQ(ComboRows(&page, IDC_AREA_JUSTIFY_W), "Left Justified,Centre Justified,Right Justified");
        for (int id : {IDC_AREA_JUSTIFY_C, IDC_AREA_JUSTIFY_N, IDC_AREA_JUSTIFY_S})
            EXPECT_EQ(ComboRow(&page, id), 1) << id;
        for (int id : {IDC_AREA_JUSTIFY_E, IDC_AREA_JUSTIFY_NW, IDC_AREA_JUSTIFY_SE})
            EXPECT_EQ(ComboRow(&page, id), 0) << id;
        EXPECT_EQ(ComboRows(&page, IDC_AREA_STYLE_NE), "Default,Heading");
        EXPECT_EQ(ControlText(&page, IDC_AREA_STYLE_NE), "Default");
        page.SetDlgItemText(IDC_AREA_TEXT_NW, "Hillcrest Cavies  \r\n\r\n");
        page.SetDlgItemText(IDC_AREA_TEXT_C, "<Name>");
        page.SetDlgItemText(IDC_AREA_TEXT_SE, "  Est. 1998 ");
        ChooseRow(&page, IDC_AREA_JUSTIFY_SE, 2);
        ChooseText(&page, IDC_AREA_STYLE_C, "Heading");
        SaveShot(&sheet, "text_areas_page");
        ClickButton(&sheet, IDOK);
    });
    EXPECT_EQ(title, "&Text Areas");
    EXPECT_TRUE(changed);
    const CTextAreas& areas = box.m_contents.m_areas;
    EXPECT_EQ(areas.m_texts[6], "Hillcrest Cavies");
    EXPECT_EQ(areas.m_texts[0], "<Name>");
    EXPECT_EQ(areas.m_texts[7], "  Est. 1998"); // leading blanks are an indent, kept
    EXPECT_EQ(areas.m_justifications[7], kJustifyRight);
    EXPECT_EQ(areas.m_styleNames[0], "Heading");
    EXPECT_EQ(areas.m_styleNames[5], "Default");

    const CTextAreas before = areas;
    EXPECT_FALSE(Edit(box, [](CPropertySheet& sheet, CWnd&) { ClickButton(&sheet, IDOK); }));
    EXPECT_TRUE(areas.IsEqual(before));
    // A change followed by Cancel leaves the box as it was.
    EXPECT_FALSE(Edit(box, [](CPropertySheet& sheet, CWnd& page) {
        page.SetDlgItemText(IDC_AREA_TEXT_N, "Show Day");
        ClickButton(&sheet, IDCANCEL);
    }));
    EXPECT_EQ(areas.m_texts[1], "");
}

TEST_F(TextAreasPageTest, AnOverLongAreaStopsTheExchangeThereWithTheLengthMessage)
{
    AmericanEnglish = TRUE;
    CTextAreasPage page(&m_database->m_register);
    CPropertySheet sheet("Notes Box Properties");
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.Create());
    EXPECT_EQ(ComboRows(&page, IDC_AREA_JUSTIFY_C), "Left Justified,Center Justified,Right Justified");
    // Areas in area order: North (1) comes before East (3), which comes before North-East (5).
    page.SetDlgItemText(IDC_AREA_TEXT_N, "Show Day");
    page.SetDlgItemText(IDC_AREA_TEXT_E, CString('x', 32768));
    page.SetDlgItemText(IDC_AREA_TEXT_NE, "Hillcrest");
    {
        CMessageRecorder messages;
        EXPECT_FALSE(page.UpdateData(TRUE));
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_EQ(messages.Texts()[0], "Please enter between 0 and 32767 characters.");
    }
    EXPECT_EQ(page.m_areas.m_texts[1], "Show Day");
    EXPECT_EQ(page.m_areas.m_texts[5], "");
    page.SetDlgItemText(IDC_AREA_TEXT_E, CString('x', 32767));
    EXPECT_TRUE(page.UpdateData(TRUE));
    EXPECT_EQ(page.m_areas.m_texts[5], "Hillcrest");
    sheet.DestroyWindow();
}

TEST_F(TextAreasPageTest, ContentsPageChangesTheBoxOnlyWhenAValueChanged)
{
    CContentsBox box;
    box.m_geometry.m_name = "Details";
    box.m_format.m_text = "<FullTitledName>";
    EXPECT_FALSE(Edit(box, [](CPropertySheet& sheet, CWnd& page) {
        EXPECT_EQ(static_cast<CPropertyPage&>(page).GetTitle(), "&Contents");
        EXPECT_EQ(ControlText(&page, IDC_CONTENTS_TEXT), "<FullTitledName>");
        EXPECT_EQ(ControlText(&page, IDC_CONTENTS_POSITION), "North-West");
        EXPECT_EQ(ControlText(&page, IDC_CONTENTS_JUSTIFICATION), "Left Justified");
        EXPECT_EQ(ControlText(&page, IDC_CONTENTS_STYLE), "Default");
        EXPECT_EQ(ComboRows(&page, IDC_CONTENTS_POSITION),
                  "Centre,North,South,East,West,North-East,North-West,South-East,South-West");
        SaveShot(&sheet, "contents_page");
        ClickButton(&sheet, IDOK);
    }));
    EXPECT_TRUE(Edit(box, [](CPropertySheet& sheet, CWnd& page) {
        ChooseText(&page, IDC_CONTENTS_STYLE, "Heading");
        ClickButton(&sheet, IDOK);
    }));
    EXPECT_EQ(box.m_format.m_styleName, "Heading");
    EXPECT_EQ(box.m_format.m_text, "<FullTitledName>");

    EXPECT_TRUE(Edit(box, [](CPropertySheet& sheet, CWnd& page) {
        page.SetDlgItemText(IDC_CONTENTS_TEXT, "<Name>\r\n<Colour>  \r\n");
        ChooseRow(&page, IDC_CONTENTS_POSITION, 0);
        ChooseRow(&page, IDC_CONTENTS_JUSTIFICATION, 1);
        ClickButton(&page, IDC_CONTENTS_SIDEWAYS);
        ClickButton(&sheet, IDOK);
    }));
    EXPECT_EQ(box.m_format.m_text, "<Name>\r\n<Colour>");
    EXPECT_EQ(box.m_format.m_position, 0);
    EXPECT_EQ(box.m_format.m_justification, kJustifyCentre);
    EXPECT_EQ(box.m_format.m_sideways, 1);
    // The blank-line flag has no control: it travels unchanged.
    box.m_format.m_suppressBlankLines = 1;
    EXPECT_FALSE(Edit(box, [](CPropertySheet& sheet, CWnd&) { ClickButton(&sheet, IDOK); }));
    EXPECT_EQ(box.m_format.m_suppressBlankLines, 1);
}

TEST_F(TextAreasPageTest, CustomTextDialogGivesBackItsAreasOnlyOnOk)
{
    CTextAreas areas;
    areas.m_texts[1] = "Pedigree";
    CString caption;
    WhenDialogShows([&](CDialog* open) {
        open->GetWindowText(caption);
        EXPECT_EQ(ControlText(open, IDC_AREA_TEXT_N), "Pedigree");
        EXPECT_EQ(ControlText(open, IDC_AREA_STYLE_N), "Default");
        open->SetDlgItemText(IDC_AREA_TEXT_N, "Changed");
        ClickButton(open, IDCANCEL);
    });
    EXPECT_FALSE(EditCustomTextInDialog(nullptr, "Custom Text", areas));
    EXPECT_EQ(caption, "Custom Text");
    EXPECT_EQ(areas.m_texts[1], "Pedigree");

    WhenDialogShows([&](CDialog* open) {
        open->GetWindowText(caption);
        open->SetDlgItemText(IDC_AREA_TEXT_SW, "Bred by <Breeder>");
        ChooseText(open, IDC_AREA_STYLE_SW, "Heading");
        SaveShot(open, "custom_text");
        ClickButton(open, IDOK);
    });
    // A "%" in the caption shows as it stands.
    EXPECT_TRUE(EditCustomTextInDialog(nullptr, "100% Custom", areas));
    EXPECT_EQ(caption, "100% Custom");
    EXPECT_EQ(areas.m_texts[1], "Pedigree");
    EXPECT_EQ(areas.m_texts[8], "Bred by <Breeder>");
    EXPECT_EQ(areas.m_styleNames[8], "Heading");
}

TEST_F(TextAreasPageTest, LogoPageOffersTheDatabasesStylesWithTheirButtons)
{
    CLogoBoxPage page;
    page.m_pDatabase = m_database.get();
    page.m_spec.m_logoMode = CLogoSpec::kCustomLogo;
    CPropertySheet sheet("Logo Box Properties");
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.Create());
    for (int id : {IDC_AREA_STYLE_C, IDC_AREA_STYLES_C, IDC_AREA_STYLES_SW})
        EXPECT_TRUE(page.GetDlgItem(id)->IsWindowEnabled()) << id;
    // The sample logo's own style, which the database lacks, is offered beside the database's.
    EXPECT_EQ(ComboRows(&page, IDC_AREA_STYLE_C), "Default,Heading,Logo");
    EXPECT_EQ(ControlText(&page, IDC_AREA_STYLE_C), "Logo");
    ChooseText(&page, IDC_AREA_STYLE_C, "Heading");
    page.SetDlgItemText(IDC_AREA_TEXT_NW, "Hillcrest Cavies  ");
    SaveShot(&sheet, "logo_box_page_styles");
    ASSERT_TRUE(page.UpdateData(TRUE));
    EXPECT_EQ(page.m_spec.m_customAreas.m_styleNames[0], "Heading");
    EXPECT_EQ(page.m_spec.m_customAreas.m_texts[6], "Hillcrest Cavies");
    ClickButton(&page, IDC_LOGO_DEFAULT);
    EXPECT_FALSE(page.GetDlgItem(IDC_AREA_STYLES_C)->IsWindowEnabled());
    sheet.DestroyWindow();
}

} // namespace text_areas_page
