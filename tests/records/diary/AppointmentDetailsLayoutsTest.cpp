// The Record Details layouts of appointments and tasks: the head every style shares, what each style
// adds, and the empty text of styles the type does not have.

#include "records/diary/AppointmentRecord.h"

#include <gtest/gtest.h>

namespace {

TEST(AppointmentDetailsLayouts, EachStyleHoldsTheHeadAndItsOwnGroups)
{
    const CAppointmentRecord appointment;
    const struct
    {
        int style;
        const char* holds;
        const char* lacks;
    } cases[] = {
        {0, "[m<History>]", "<Notes>"},           {1, "[m<OnlyAutoDeleteWhenDone>]", nullptr},
        {1, "<RavoShortTitledName>]", nullptr},   {2, "[m<Notes>]", "<RavoShortTitledName>"},
        {3, "[m<UserCount5>]", "<ReminderDate>"},
    };
    for (const auto& c : cases) {
        for (const int kind : {0, 1}) {
            const CString text = appointment.GetDetailsFormSpec(kind, c.style, 0);
            EXPECT_GE(text.Find("[m<PrettyRepeatPeriod>]"), 0) << c.style << kind;
            EXPECT_GE(text.Find("j<ContactFullName>"), 0) << c.style << kind;
            EXPECT_GE(text.Find(c.holds), 0) << c.holds << kind;
            if (c.lacks) {
                EXPECT_LT(text.Find(c.lacks), 0) << c.lacks << kind;
            }
        }
    }
    for (const int style : {-1, 4})
        EXPECT_STREQ(appointment.GetDetailsFormSpec(1, style, 0), "") << style;
}

} // namespace
