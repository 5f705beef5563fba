#include "text/ProcessMemory.h"
#include "text/ShellValues.h"
#include "text/SystemUtilities.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

TEST(ReplaceExtension, ReplacesTheLastExtensionOfTheName)
{
    const std::pair<LPCTSTR, LPCTSTR> cases[] = {
        {"cavies.2024.vdb", "cavies.2024.txt"},
        {"/data/cavies.vdb", "/data/cavies.txt"},
        {"/data.old/cavies", ""}, // a full stop of a folder is no extension
        {"cavies", ""},
        {"cavies.", "cavies.txt"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(ReplaceExtension(name, "txt"), expected) << name;
}

TEST(SystemUtilities, ShortPathNameRootAndEditLimit)
{
    CScratchFolder scratch;
    const CString path = scratch.Write("a file with blanks.pdf", "x");
    EXPECT_EQ(ShortPathName(path), path);
    EXPECT_EQ(ShortPathName(scratch.Path("missing")), "");
    EXPECT_DOUBLE_EQ(NthRoot(2, 0.25), 0.5);
    EXPECT_NEAR(NthRoot(3, 27.0), 3.0, 1e-12);
    EXPECT_EQ(MaxEditTextLength(), 4194304);
}

TEST(ProcessMemory, ReportsTheKernelsFiguresInWholeMegabytes)
{
    int resident, peakResident, virtualKb, peakVirtual;
    ASSERT_TRUE(GetProcessMemoryKb(resident, peakResident, virtualKb, peakVirtual));
    EXPECT_GT(resident, 0);
    EXPECT_GE(peakResident, resident);
    EXPECT_GE(peakVirtual, virtualKb);
    EXPECT_EQ(MemoryUsageText().Left(11), "Mem. Usage ");
    EXPECT_EQ(FormatMemoryUsageText(1, 1024, 1025, 0), "Mem. Usage 1Mb (max 1Mb) [virt: 2Mb (max 0Mb)]");
}

TEST(SpeedLevelForMemory, FollowsThePhysicalMemory)
{
    const std::pair<ULONGLONG, int> cases[] = {{0, 4},   {32, 0},  {33, 1},  {64, 1},  {65, 2},
                                               {256, 2}, {257, 3}, {512, 3}, {513, 4}, {16384, 4}};
    for (const auto& [megabytes, level] : cases)
        EXPECT_EQ(SpeedLevelForMemory(megabytes), level) << megabytes;
}
