// The measurements of standard controls that the probe dialog takes once.

#include "tests/support/ModalDialogs.h"

#include "platform/gui/Dialog.h"
#include "platform/gui/DialogUnits.h"
#include "resources/dialogs_framework.h"
#include "ui/dialogs/DialogMetricsProbe.h"

#include <QWidget>

#include <gtest/gtest.h>

TEST(DialogMetricsProbe, MeasuresRealControlsOnceAndUnseen)
{
    int dialogsSeen = 0;
    auto watch = WhileDialogsShow([&](CDialog*) {
        ++dialogsSeen;
        return true;
    });
    const int runsBefore = GetDialogMetricsProbeRuns();
    const CSize check = GetCheckBoxSize();
    EXPECT_EQ(GetDialogMetricsProbeRuns(), runsBefore + (runsBefore == 0 ? 1 : 0));
    GetTabFrameSize();
    EXPECT_EQ(GetDialogMetricsProbeRuns(), runsBefore + (runsBefore == 0 ? 1 : 0));
    PumpUntil([] { return false; }, 50);
    *watch = true;
    EXPECT_EQ(dialogsSeen, 0);

    // The probe's controls in the dialog font: a check box 10 units high and 2 units apart.
    const LONG units = GetDialogBaseUnits();
    const int unitY = HIWORD(DWORD(units));
    EXPECT_EQ(check.cx, check.cy);
    EXPECT_EQ(check.cy, MulDiv(10, unitY, 8));
    EXPECT_NEAR(GetCheckBoxGap(), MulDiv(2, unitY, 8), 1);
    EXPECT_EQ(GetEditHeight(), MulDiv(14, unitY, 8));
    EXPECT_GT(GetLabelOffset(), 0) << "the label sits two units below the edit's top";
    EXPECT_GT(GetOkTextExtent().cx, 0);
    EXPECT_GT(GetOkTextExtent().cy, 0);
    EXPECT_GT(GetGroupInsetLeft(), 0);
    EXPECT_GT(GetGroupInsetTop(), GetGroupInsetBottom()) << "the group's title lies above its contents";
    EXPECT_GT(GetTabInsetTop(), GetTabInsetLeft()) << "the tabs lie above the page area";
    EXPECT_GE(GetTabFrameSize().cx, 2 * GetTabInsetLeft());
}

// The probe is never seen, so a picture of it is made here for eyes to judge its layout (PELLIDOR_SHOTS);
// without one asked for, its template still builds and shows.
TEST(DialogMetricsProbe, PictureOfTheProbeLayout)
{
    CDialog probe;
    ASSERT_TRUE(probe.Create(IDD_DIALOG_METRICS));
    probe.ShowWindow(SW_SHOW);
    PumpPending();
    SaveShot(&probe, "metrics_probe");
    probe.DestroyWindow();
}
