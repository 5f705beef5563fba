/*
 * Runs the X and Y dialog with limits and results in inches but texts in millimetres, and checks
 * that OK is refused until both values are in range.
 */
#include "ui/listdialogs/XYMeasurementDlg.h"

#include "persist/PreferenceValues.h"
#include "resources/text_dialogs.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

namespace {

CFixedDecimal Inches(double x)
{
    CFixedDecimal value;
    value.FromDouble(x);
    return value;
}

} // namespace

TEST(XYMeasurementDlg, ShowsItsTextsAndKeepsBothValuesInRange)
{
    // A global setting, put back to 0 after the dialog so that later tests do not inherit
    // millimetres.
    MeasurementUnits = 1;
    CMessageRecorder messages;
    CXYMeasurementDlg dialog(IDD_XY_MEASUREMENT, nullptr, Inches(-10), Inches(10));
    dialog.m_strMessage = "Enter the amount to move all the fields by:";
    CString texts[4];
    WhenDialogShows([&](CDialog* open) {
        texts[0] = ControlText(open, IDC_XY_MESSAGE);
        texts[1] = ControlText(open, IDC_X_LABEL);
        texts[2] = ControlText(open, IDC_Y_LABEL);
        texts[3] = ControlText(open, IDC_X_EDIT);
        SaveShot(open, "xy_measurement_dialog");
        open->SetDlgItemText(IDC_X_EDIT, "25.4");
        open->SetDlgItemText(IDC_Y_EDIT, "300");
        ClickButton(open, IDOK); // 300 mm is beyond 10 inches: the dialog stays open
        // A second OK on the unchanged text is refused again, which gives the second of the two
        // expected messages.
        ClickButton(open, IDOK);
        // A unit typed with the number overrides the millimetres: -1 cm is -1 / 2.54, or
        // -0.39370079 inches.
        open->SetDlgItemText(IDC_Y_EDIT, "-1 cm");
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    MeasurementUnits = 0;
    EXPECT_STREQ(texts[0], "Enter the amount to move all the fields by:");
    EXPECT_STREQ(texts[1], "X:");
    EXPECT_STREQ(texts[2], "Y:");
    EXPECT_STREQ(texts[3], "0 mm");
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"A measurement between -254 mm and 254 mm is expected. ",
                                        "A measurement between -254 mm and 254 mm is expected. "}));
    // 25.4 was typed without a unit, so it is read as millimetres and comes back as 1 inch.
    EXPECT_EQ(dialog.m_x.Compare(Inches(1)), 0);
    EXPECT_EQ(dialog.m_y.ToText(), CString("-0.39370079"));
}
