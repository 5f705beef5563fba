/*
 * Checks that the menu texts of contact commands are found by command id with the user's own terms
 * in them: with "Cavy" set for "Animal", the command for an animal bred reads "Cavy Bred By...".
 */
#include "records/contacts/gui/ContactMenuTexts.h"
#include "resources/contacts.h"
#include "text/TermTable.h"
#include "ui/controls/gui/MenuCommandRegistry.h"

#include <gtest/gtest.h>

namespace {

TEST(ContactMenuTexts, TheContactCommandsShowTheirTextsInTheUsersWords)
{
    AddTerm("Animal", "Cavy", 0);
    AddTerm("Animals", "Cavies", 0);
    ASSERT_TRUE(InstallContactMenuTexts());
    CString text;
    ASSERT_TRUE(LookupMenuText(ID_CONTACT_SEND_MAIL, text));
    EXPECT_STREQ(text, "Send Mail Message...");
    ASSERT_TRUE(LookupMenuText(ID_CONTACT_ADD_ANIMAL_BRED, text));
    EXPECT_STREQ(text, "Cavy Bred By...");
    ASSERT_TRUE(LookupMenuText(ID_CONTACT_TAG_SHOW_RECORDS, text));
    EXPECT_STREQ(text, "Show Records Where This Contact Is The Class Judge");
}

} // namespace
