#include "forms/designer/gui/LogoBoxPage.h"
#include "forms/designer/gui/PictureBoxPage.h"

#include "persist/PreferenceValues.h"
#include "platform/gui/PropertySheet.h"
#include "resources/dialogs_framework.h"
#include "resources/form_boxes.h"
#include "resources/text_areas.h"
#include "tests/pictures/BmpFixtures.h"
#include "ui/controls/gui/EditTextDlg.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

bool Shown(CWnd* page, int id)
{
    CWnd* control = page->GetDlgItem(id);
    return control && (control->GetStyle() & WS_VISIBLE);
}

bool Enabled(CWnd* page, int id)
{
    CWnd* control = page->GetDlgItem(id);
    return control && control->IsWindowEnabled();
}

// A 24-bit picture of a warm brown square with a cream band across its middle, written into the folder.
CString WriteSamplePicture(const CScratchFolder& folder)
{
    CBmpFixture bmp;
    bmp.m_nWidth = 64;
    bmp.m_nHeight = 48;
    bmp.m_nBits = 24;
    for (int y = 0; y < bmp.m_nHeight; ++y)
        for (int x = 0; x < bmp.m_nWidth; ++x) {
            const bool band = y > 18 && y < 30;
            for (BYTE channel : {BYTE(band ? 200 : 40), BYTE(band ? 230 : 80), BYTE(band ? 245 : 150)})
                bmp.m_pixels.push_back(channel);
        }
    const CString path = folder.Path("ravo.bmp");
    std::ofstream(path.ToUtf8(), std::ios::binary) << bmp.Bytes();
    return path;
}

class BoxPages : public ::testing::Test
{
protected:
    void TearDown() override { UseSimplifiedAnimalEntSheet = FALSE; }
};

} // namespace

TEST_F(BoxPages, SimplifiedAnimalSheetHidesTheNumberOnlyForTheFirstPicture)
{
    UseSimplifiedAnimalEntSheet = TRUE;
    for (int number : {1, 3}) {
        CPictureBox box;
        box.m_pictureSpec.m_pictureNumber = number;
        box.m_pictureSpec.m_label = "Sire: <ShortTitledName>";
        CPictureBoxPage page;
        page.SetBoxSettings(box);
        CPropertySheet sheet("Picture Box Properties");
        sheet.AddPage(&page);
        ASSERT_TRUE(sheet.Create());
        const bool multi = number != 1;
        EXPECT_EQ(bool(page.IsMultiPicture()), multi);
        EXPECT_EQ(Shown(&page, IDC_PICTURE_NUMBER), multi) << number;
        EXPECT_EQ(Shown(&page, IDC_PICTURE_NUMBER_SPIN), multi) << number;
        EXPECT_TRUE(Shown(&page, IDC_PICTURE_LABEL));
        EXPECT_EQ(ControlText(&page, IDC_PICTURE_LABEL), "Sire: <ShortTitledName>");
        CString note;
        page.GetDlgItemText(IDC_NOTE1, note);
        EXPECT_NE(note.Find(multi ? "space to store 4" : "Advanced"), -1) << LPCTSTR(note);
        EXPECT_EQ(note.Find('~'), -1);
        if (multi) SaveShot(&sheet, "picture_box_page");
        sheet.DestroyWindow();
    }
}

TEST_F(BoxPages, PreviewShowsTheRecordsPictureOfTheTypedNumber)
{
    CScratchFolder folder;
    CPictureBox box;
    box.m_pictureSpec.m_pictureNumber = 2;
    box.m_pictureSpec.m_label = "Portrait";
    CPictureBoxPage page;
    page.SetBoxSettings(box);
    page.m_fileNames[1] = WriteSamplePicture(folder);
    CPropertySheet sheet("Picture Box Properties");
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.Create());
    EXPECT_TRUE(page.m_preview.GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(page.m_preview.HasPicture());
    SaveShot(&sheet, "picture_box_page_preview");

    page.SetDlgItemText(IDC_PICTURE_NUMBER, "9");
    EXPECT_FALSE(page.m_preview.GetStyle() & WS_VISIBLE);
    page.SetDlgItemText(IDC_PICTURE_NUMBER, " 1 ");
    EXPECT_TRUE(page.m_preview.GetStyle() & WS_VISIBLE); // shown, though the record has no first picture
    EXPECT_FALSE(page.m_preview.HasPicture());
    page.SetDlgItemText(IDC_PICTURE_NUMBER, "2");
    EXPECT_TRUE(page.m_preview.HasPicture());
    sheet.DestroyWindow();
}

TEST_F(BoxPages, PictureNumberIsRefusedOutsideOneToFourAndALabelChangeApplies)
{
    CPictureBox box;
    CPictureBoxPage page;
    page.SetBoxSettings(box);
    CPropertySheet sheet("Picture Box Properties");
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.Create());
    {
        CMessageRecorder messages;
        page.SetDlgItemText(IDC_PICTURE_NUMBER, "5");
        EXPECT_FALSE(page.UpdateData(TRUE));
        EXPECT_EQ(messages.Texts().size(), 1u);
    }
    page.SetDlgItemText(IDC_PICTURE_NUMBER, "1");
    page.SetDlgItemText(IDC_PICTURE_LABEL, "Portrait");
    ASSERT_TRUE(page.UpdateData(TRUE));
    EXPECT_TRUE(ApplyPictureBoxPage(box, page));
    EXPECT_EQ(box.m_pictureSpec.m_label, "Portrait");
    EXPECT_FALSE(ApplyPictureBoxPage(box, page));
    sheet.DestroyWindow();
}

TEST_F(BoxPages, LogoPageEnablesTheControlsOfTheChosenSource)
{
    CLogoBoxPage page;
    CPropertySheet sheet("Logo Box Properties");
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.Create());
    EXPECT_TRUE(page.IsDlgButtonChecked(IDC_LOGO_DEFAULT));
    EXPECT_FALSE(Enabled(&page, IDC_LOGO_PICTURE_PATH));
    EXPECT_FALSE(Enabled(&page, IDC_AREA_TEXT_C));
    EXPECT_EQ(ControlText(&page, IDC_AREA_TEXT_C), "Sample custom logo");

    ClickButton(&page, IDC_LOGO_CUSTOM);
    for (int id : {IDC_AREA_TEXT_SW, IDC_AREA_JUSTIFY_N, IDC_AREA_LABEL_W})
        EXPECT_TRUE(Enabled(&page, id)) << id;
    // Outside a database there are no text styles to choose from.
    for (int id : {IDC_AREA_STYLE_E, IDC_AREA_STYLES_NW})
        EXPECT_FALSE(Enabled(&page, id)) << id;
    EXPECT_FALSE(Enabled(&page, IDC_LOGO_PICTURE_PATH));
    page.SetDlgItemText(IDC_AREA_TEXT_NE, "Hillcrest Cavies");
    ASSERT_TRUE(page.UpdateData(TRUE));
    EXPECT_EQ(page.m_spec.m_logoMode, CLogoSpec::kCustomLogo);
    EXPECT_EQ(page.m_spec.m_customAreas.m_texts[5], "Hillcrest Cavies");
    EXPECT_EQ(page.m_spec.m_customAreas.m_styleNames[0], "Logo");
    EXPECT_EQ(page.m_spec.m_customAreas.m_justifications[0], kJustifyCentre);
    SaveShot(&sheet, "logo_box_page_custom");

    // A double click opens an area's text in the larger window.
    CString shown;
    WhenDialogShows([&](CDialog* editor) {
        EXPECT_TRUE(dynamic_cast<CEditTextDlg*>(editor));
        editor->GetDlgItemText(CEditTextDlg::kEditId, shown);
        editor->SetDlgItemText(CEditTextDlg::kEditId, "Est. 1998");
        ClickButton(editor, IDOK);
    });
    page.m_controls.m_texts[2].SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(shown, "");
    EXPECT_EQ(ControlText(&page, IDC_AREA_TEXT_S), "Est. 1998");

    ClickButton(&page, IDC_LOGO_OTHER_PICTURE);
    EXPECT_TRUE(Enabled(&page, IDC_LOGO_PICTURE_PATH));
    EXPECT_FALSE(Enabled(&page, IDC_AREA_TEXT_C));
    CLogoBox box;
    EXPECT_TRUE(ApplyLogoBoxPage(box, page));
    EXPECT_EQ(box.m_logoSpec.m_customAreas.m_texts[5], "Hillcrest Cavies");
    sheet.DestroyWindow();
}

TEST_F(BoxPages, LogoPageRefusesAMissingPictureFileInPictureMode)
{
    CScratchFolder folder;
    const CString picture = folder.Path("club.jpg");
    std::ofstream(picture.ToUtf8()) << "picture";
    CLogoBoxPage page;
    page.m_spec.m_logoMode = CLogoSpec::kOtherPicture;
    page.m_spec.m_picturePath = folder.Path("missing.jpg");
    CPropertySheet sheet("Logo Box Properties");
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.Create());
    {
        CMessageRecorder messages;
        EXPECT_FALSE(page.UpdateData(TRUE));
        EXPECT_EQ(messages.Texts().size(), 1u);
    }
    page.SetDlgItemText(IDC_LOGO_PICTURE_PATH, picture);
    EXPECT_TRUE(page.UpdateData(TRUE));
    EXPECT_EQ(page.m_spec.m_picturePath, picture);

    // In the other modes a missing file is no fault, but a folder is.
    page.SetDlgItemText(IDC_LOGO_PICTURE_PATH, folder.Path("missing.jpg"));
    ClickButton(&page, IDC_LOGO_DEFAULT);
    EXPECT_TRUE(page.UpdateData(TRUE));
    page.SetDlgItemText(IDC_LOGO_PICTURE_PATH, folder.Path());
    {
        CMessageRecorder messages;
        EXPECT_FALSE(page.UpdateData(TRUE));
    }
    sheet.DestroyWindow();
}
