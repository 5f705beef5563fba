/*
 * Asks twice for the same left report to be shown and records the message boxes: a single box
 * means the second call found nothing more to show. Its text must name the kept file before
 * quoting the report.
 */
#include "app/gui/CrashReportStart.h"

#include "tests/support/MessageRecorder.h"
#include "tests/support/ScratchFolder.h"
#include "ui/dialogs/MessageBoxButtons.h"

#include <gtest/gtest.h>

TEST(CrashReportStart, TheLeftReportShowsOnceAsAnError)
{
    CScratchFolder scratch;
    scratch.Write("unshown.txt", "pellidor caused a SIGFPE (arithmetic error) at 0000000000401000\n");
    CMessageRecorder recorder;
    ShowUnshownCrashReport(scratch.Path("unshown.txt"), "/state/pellidor.err");
    ShowUnshownCrashReport(scratch.Path("unshown.txt"), "/state/pellidor.err");
    ASSERT_EQ(recorder.Messages().size(), 1u);
    const RecordedMessage& box = recorder.Messages()[0];
    EXPECT_NE(box.text.find("kept in /state/pellidor.err.\n\npellidor caused a SIGFPE"), std::string::npos)
        << box.text;
    // Masked because the type can carry button bits too.
    EXPECT_EQ(box.type & MB_ICONERROR, MB_ICONERROR);
}
