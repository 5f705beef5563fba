/*
 * Checks that the installed diary menu texts can be looked up by command and carry the user's own
 * term for an animal.
 */
#include "records/diary/gui/DiaryMenuTexts.h"
#include "resources/diary.h"
#include "text/TermTable.h"
#include "ui/controls/gui/MenuCommandRegistry.h"

#include <gtest/gtest.h>

namespace {

TEST(DiaryMenuTexts, TheAppointmentCommandsShowTheirTextsInTheUsersWords)
{
    // The term is set before the texts are installed, so they contain Cavy.
    AddTerm("Animal", "Cavy", 0);
    ASSERT_TRUE(InstallDiaryMenuTexts());
    CString text;
    ASSERT_TRUE(LookupMenuText(ID_APPOINTMENT_MARK_COMPLETE, text));
    EXPECT_STREQ(text, "Mark Appointment/Task As Complete");
    ASSERT_TRUE(LookupMenuText(ID_APPOINTMENT_TAG_SAME_ANIMAL, text));
    EXPECT_STREQ(text, "Appointments/Tasks Concerning The Same Cavy");
}

} // namespace
