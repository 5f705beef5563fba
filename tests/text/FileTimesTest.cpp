#include "text/FileTimes.h"

#include "tests/support/ScratchFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>

TEST(FileTimes, SetAndReadBackToTheNanosecond)
{
    CScratchFolder scratch;
    const CString path = scratch.Write("a.txt", "x");
    const CFileTime time = {1234567890, 987654321};
    ASSERT_TRUE(SetFileTimes(path, time));
    CFileTime read;
    ASSERT_TRUE(GetFileWriteTime(path, read));
    EXPECT_EQ(read, time);

    // Nothing, a folder, a pipe nobody writes (answered at once) and a device.
    for (const CString& other :
         {scratch.Path("missing"), scratch.Path(), scratch.Pipe("pipe"), CString("/dev/null")}) {
        EXPECT_FALSE(GetFileWriteTime(other, read)) << other.ToUtf8();
        EXPECT_FALSE(SetFileTimes(other, time)) << other.ToUtf8();
    }
}

TEST(FileTimes, FormatsTheLocalDateAndTimeOfDay)
{
    const char* oldZone = std::getenv("TZ");
    const std::string kept = oldZone ? oldZone : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    const CFileTime time = {1234567890, 0}; // 2009-02-13 23:31:30 UTC
    EXPECT_EQ(FormatFileTime(time), "13/02/2009, 23:31");
    SetLocalDateTimeFormatter([](int year, int month, int day, int hour, int minute) {
        CString text;
        text.Format("%04d-%02d-%02d %d.%02d", year, month, day, hour, minute);
        return text;
    });
    EXPECT_EQ(FormatFileTime(time), "2009-02-13 23.31");
    SetLocalDateTimeFormatter(nullptr);
    if (oldZone)
        ::setenv("TZ", kept.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}
