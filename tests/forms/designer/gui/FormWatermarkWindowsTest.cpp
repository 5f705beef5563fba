// The Watermark page and dialog of a form's page set-up: the values taken on OK only, their ranges, the
// memory question for a page too large for the picture cache, the controls a picture can use, and the
// spelling of the choices.

#include "forms/designer/gui/FormWatermarkWindows.h"
#include "forms/designer/gui/PageSetupWindows.h"

#include "forms/model/DocForm.h"
#include "pictures/SharedPictureCache.h"
#include "platform/gui/ComboBox.h"
#include "resources/form_watermark.h"
#include "text/ShellValues.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/dialogs/MessageBoxButtons.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/drawing/SystemColours.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The picture cache limit, the spelling preference and the settings editor are global, so the
// destructor puts the first two back and clears the third. The tests can then run in any order.
struct FormWatermarkWindows : ::testing::Test
{
    FormWatermarkWindows()
    {
        RefreshSystemColours();
        // The pictures of the places, the browse and colour buttons, as the program has them.
        CreateButtonImages();
        InstallPageSetupWindows();
        // A machine of 256 MB: 64 MB of pictures.
        CSharedGdiCache::SetLimitBytes(CSharedGdiCache::LimitForMemory(256));
    }
    ~FormWatermarkWindows() override
    {
        SetDocFormSettingsEditor(nullptr);
        CSharedGdiCache::SetLimitBytes(previousLimit);
        AmericanEnglish = previousSpelling;
    }

    // The Watermark dialog over the form, `act` working on it before OK; whether the form took it. The
    // dialog is cancelled when OK left it open.
    BOOL RunDialog(CDocForm& form, const std::function<void(CDialog*)>& act, BOOL isForm = TRUE)
    {
        // The callback must be in place before Edit is called, because Edit is modal and returns
        // only once the dialog has closed.
        WhenDialogShows([&](CDialog* open) {
            open->GetWindowText(caption);
            act(open);
            ClickButton(open, IDOK);
            // A dialog still visible after OK has refused its values. It is ended here, or Edit
            // would never return and the test would hang.
            stayedOpen = open->IsWindowVisible();
            if (stayedOpen) open->EndDialog(IDCANCEL);
        });
        // The low bit marks a form as against a template. With it the caption reads "Watermark",
        // without it "Template - Watermark".
        return form.Edit(nullptr, "", FALSE, 0, (isForm ? 1 : 0) | 0x2000);
    }

    // Member initialisers run before the constructor's body, so this holds the limit as it was
    // before the fixture set its own.
    int64_t previousLimit = CSharedGdiCache::GetLimitBytes();
    BOOL previousSpelling = AmericanEnglish;
    // This and stayedOpen are what the latest RunDialog saw. A further run overwrites them, so
    // check them before the next one.
    CString caption;
    bool stayedOpen = false;
};

// Setting the selection from code sends the dialog no change notification, so this suits values
// that are read on OK, not controls that others must follow at once.
void Choose(CDialog* open, int id, int index)
{
    static_cast<CComboBox*>(open->GetDlgItem(id))->SetCurSel(index);
}

// The index is one of the kWatermark or kColours constants, so the lists must keep their rows in
// the order of those constants.
CString ListItem(CDialog* open, int id, int index)
{
    CString text;
    static_cast<CComboBox*>(open->GetDlgItem(id))->GetLBText(index, text);
    return text;
}

TEST_F(FormWatermarkWindows, TheDialogChangesTheFormOnlyOnOk)
{
    CMessageRecorder messages{IDOK};
    CDocForm form;
    EXPECT_TRUE(RunDialog(form, [](CDialog* open) {
        // Picking the field code as the source is what makes m_watermarkFromFile 0 below.
        open->CheckRadioButton(IDC_WATERMARK_FROM_FIELD_CODE, IDC_WATERMARK_FROM_FILE,
                               IDC_WATERMARK_FROM_FIELD_CODE);
        open->SetDlgItemText(IDC_WATERMARK_FIELD_CODE, "<PictureFileName1>");
        open->SetDlgItemText(IDC_WATERMARK_MAGNIFICATION, "250%");
        open->SetDlgItemText(IDC_WATERMARK_FADE, "40%");
        Choose(open, IDC_WATERMARK_ALIGN, kWatermarkSouthEast);
        Choose(open, IDC_WATERMARK_TILING, kWatermarkTiledWhole);
        open->CheckDlgButton(IDC_WATERMARK_BLEED, BST_CHECKED);
    }));
    EXPECT_EQ(caption, "Watermark");
    EXPECT_TRUE(messages.Texts().empty()) << messages.Texts()[0];
    EXPECT_EQ(form.m_settings.m_watermarkFromFile, 0);
    EXPECT_EQ(form.m_settings.m_watermarkFieldCode, "<PictureFileName1>");
    EXPECT_EQ(form.m_settings.m_magnification.FormatPercent(), "250%");
    EXPECT_EQ(form.m_settings.m_fade.FormatPercent(), "40%");
    EXPECT_EQ(form.m_settings.m_watermarkAlign, kWatermarkSouthEast);
    EXPECT_EQ(form.m_settings.m_watermarkTiling, kWatermarkTiledWhole);
    EXPECT_TRUE(form.m_settings.m_bleed);

    CDocForm untouched;
    // RunDialog always presses OK, so the cancelled case sets up its own callback.
    WhenDialogShows([](CDialog* open) {
        open->SetDlgItemText(IDC_WATERMARK_MAGNIFICATION, "250%");
        ClickButton(open, IDCANCEL);
    });
    EXPECT_FALSE(untouched.Edit(nullptr, "", FALSE, 0, 0x2000));
    // Comparing with a newly made form covers every setting IsEqual looks at, not only the
    // magnification that was typed.
    EXPECT_TRUE(untouched.m_settings.IsEqual(CDocForm().m_settings));

    CDocForm templateForm;
    // The result is left unread, since this run is only after the caption.
    RunDialog(
        templateForm, [](CDialog*) {}, FALSE);
    EXPECT_EQ(caption, "Template - Watermark");
}

TEST_F(FormWatermarkWindows, ValuesOutOfRangeOrUnreadableKeepTheDialogOpen)
{
    struct Case
    {
        int id;
        const char* text;
        const char* message;
    };
    // Most numbers lie one step outside a range whose edge is shown to pass further down: 501% is
    // refused where 500% is taken for the fade, 0 dpi where 1 dpi is taken.
    const Case cases[] = {
        {IDC_WATERMARK_MAGNIFICATION, "0%", "percentage between"},
        {IDC_WATERMARK_MAGNIFICATION, "501%", "percentage between"},
        {IDC_WATERMARK_FADE, "fade", "Invalid percentage"},
        {IDC_WATERMARK_FADE, "501%", "percentage between"},
        {IDC_WATERMARK_DPI, "1201", ""},
        {IDC_WATERMARK_DPI, "0", ""},
        {IDC_WATERMARK_SHIFT_X, "left", "Invalid measurement"},
    };
    for (const Case& c : cases) {
        // A recorder and a form for each row, so that the count of exactly one message belongs to
        // that row alone.
        CMessageRecorder messages{IDOK};
        CDocForm form;
        // FALSE follows from the refusal: OK leaves the dialog open, RunDialog then cancels it,
        // and the form is not changed.
        EXPECT_FALSE(RunDialog(form, [&](CDialog* open) { open->SetDlgItemText(c.id, c.text); })) << c.text;
        EXPECT_TRUE(stayedOpen) << c.text;
        ASSERT_EQ(messages.Texts().size(), 1u) << c.text;
        EXPECT_NE(messages.Texts()[0].find(c.message), std::string::npos) << messages.Texts()[0];
    }
    // The edges of the ranges pass; so does a shift to the left.
    CMessageRecorder messages{IDOK};
    CDocForm form;
    EXPECT_TRUE(RunDialog(form, [](CDialog* open) {
        open->SetDlgItemText(IDC_WATERMARK_MAGNIFICATION, "1%");
        open->SetDlgItemText(IDC_WATERMARK_FADE, "500%");
        open->SetDlgItemText(IDC_WATERMARK_DPI, "1");
        open->SetDlgItemText(IDC_WATERMARK_SHIFT_X, "-0.5 in");
    }));
    EXPECT_TRUE(messages.Texts().empty()) << messages.Texts()[0];
    EXPECT_EQ(form.m_settings.m_dpi, 1);
    // Only the sign is checked, so the test does not depend on the unit the shift is kept in.
    EXPECT_LT(form.m_settings.m_shiftX.ToDouble(), 0);
}

TEST_F(FormWatermarkWindows, APageTooLargeForThePictureCacheIsAskedAboutNoByDefault)
{
    AmericanEnglish = FALSE;
    // Returns the action for RunDialog. It captures by value because the parameters of settle are
    // gone by the time the dialog opens.
    const auto settle = [](const char* dpi, BOOL onScreenToo) {
        return [=](CDialog* open) {
            open->SetDlgItemText(IDC_WATERMARK_DPI, dpi);
            Choose(open, IDC_WATERMARK_PRINT_COLOURS, kColoursFull);
            Choose(open, IDC_WATERMARK_SCREEN_COLOURS, kColoursBlackWhite);
            open->CheckDlgButton(IDC_WATERMARK_SCREEN_USES_PRINT, onScreenToo ? BST_CHECKED : BST_UNCHECKED);
        };
    };
    {
        CMessageRecorder messages{IDNO};
        CDocForm form;
        EXPECT_FALSE(RunDialog(form, settle("600", TRUE)));
        EXPECT_TRUE(stayedOpen);
        ASSERT_EQ(messages.Messages().size(), 1u);
        const RecordedMessage& asked = messages.Messages()[0];
        EXPECT_EQ(asked.caption, "Printer PDF Memory Overhead");
        // A4 at 600 dpi is about 4961 by 7016 pixels. At 3 bytes each that is some 104.4 million
        // bytes, or 99.6 when divided by 1048576, well over the 64 MB limit the fixture sets.
        // Searching backwards from position 0 finds the words only at the very start, so this is a
        // "starts with" test.
        EXPECT_EQ(asked.text.rfind("This would require 99.6Mb memory for a single A4 page.", 0), 0u)
            << asked.text;
        // The mask keeps only the default button bits of the message box type. The second button
        // of a Yes and No question is No.
        EXPECT_EQ(asked.type & 0x0F00, MB_DEFBUTTON2);
    }
    {
        CMessageRecorder messages{IDYES};
        CDocForm form;
        // At one bit a pixel the screen's page takes about 4 MB, far below the limit, while the
        // printer's still takes 99.6. Answering Yes lets the dialog close with 600 dpi.
        EXPECT_TRUE(RunDialog(form, settle("600", FALSE)));
        // The screen's black and white page at 600 dpi is small: only the printer is asked about.
        EXPECT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(form.m_settings.m_dpi, 600);
    }
    {
        CMessageRecorder messages{IDNO};
        CDocForm form;
        // Half the resolution needs a quarter of the memory, about 24.9 MB, so no question comes
        // even when the screen uses the print settings.
        EXPECT_TRUE(RunDialog(form, settle("300", TRUE)));
        EXPECT_TRUE(messages.Texts().empty()) << messages.Texts()[0];
    }
    // 256 MB gives a quarter, 64 MB, but 16 MB gives 8 and not 4, so a plain quarter is not the
    // rule for small machines.
    EXPECT_EQ(CSharedGdiCache::LimitForMemory(16), 8 * 1048576);
}

TEST_F(FormWatermarkWindows, TheFieldCodeOpensEveryPictureControlAndAMissingFileClosesThem)
{
    CMessageRecorder messages{IDOK};
    CDocForm form;
    // The path is set for both rounds. With the field code as the source the missing file does not
    // matter; with the file as the source it leaves no picture for the controls to work on.
    form.m_settings.m_watermarkFile = "/nowhere/crest.bmp";
    const int pictureControls[] = {IDC_WATERMARK_COLOUR, IDC_WATERMARK_FADE, IDC_WATERMARK_TRANSPARENT,
                                   IDC_WATERMARK_DPI};
    for (const BOOL fromFile : {FALSE, TRUE}) {
        form.m_settings.m_watermarkFromFile = fromFile;
        std::vector<bool> enabled;
        bool fieldCode = false;
        RunDialog(form, [&](CDialog* open) {
            for (const int id : pictureControls)
                enabled.push_back(open->GetDlgItem(id)->IsWindowEnabled());
            fieldCode = open->GetDlgItem(IDC_WATERMARK_FIELD_CODE)->IsWindowEnabled();
            // Cancelling keeps the dialog from writing to the form, so the second round differs
            // from the first only in the source set at its start.
            ClickButton(open, IDCANCEL);
        });
        EXPECT_EQ(enabled, std::vector<bool>(4, !fromFile)) << fromFile;
        EXPECT_EQ(fieldCode, !fromFile);
    }
}

TEST_F(FormWatermarkWindows, TheChoicesFollowTheSpellingPreference)
{
    CMessageRecorder messages{IDOK};
    // The preference is set before the dialog opens, since a new dialog is opened for each
    // spelling and its lists are read as they were filled.
    for (const BOOL american : {FALSE, TRUE}) {
        AmericanEnglish = american;
        CString centre, full, screenFull;
        std::vector<int> alignImages;
        CDocForm form;
        RunDialog(form, [&](CDialog* open) {
            centre = ListItem(open, IDC_WATERMARK_ALIGN, kWatermarkCentre);
            // If the control is not a CMyComboBox the pointer is null, the loop does not run, and
            // the empty image list fails the comparison below instead of crashing here.
            auto* align = dynamic_cast<CMyComboBox*>(open->GetDlgItem(IDC_WATERMARK_ALIGN));
            for (int row = 0; align && row < align->GetCount(); ++row)
                alignImages.push_back(align->GetItemImage(row));
            full = ListItem(open, IDC_WATERMARK_PRINT_COLOURS, kColoursFull);
            screenFull = ListItem(open, IDC_WATERMARK_SCREEN_COLOURS, kColoursFull);
            // Only the British round takes the picture, as the American one would save under the
            // same name.
            if (!american) SaveShot(open, "form_watermark");
            ClickButton(open, IDCANCEL);
        });
        EXPECT_EQ(centre, american ? "Center" : "Centre");
        // Each place beside its picture.
        EXPECT_EQ(alignImages, (std::vector<int>{68, 69, 70, 71, 72, 73, 74, 75, 76}));
        EXPECT_EQ(full, american ? "Full Color" : "Full Colour");
        EXPECT_EQ(screenFull, full);
    }
}

} // namespace
