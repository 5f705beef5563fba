/*
 * Checks how web and mail links are completed, encoded and handed over for opening. A recorder
 * takes the place of the user interface services, so the tests compare its two lists of targets
 * and messages. It has to be created before the first call that opens something, because its
 * constructor is what registers it.
 */
#include "values/WebLinks.h"

#include "persist/UiServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records what would be opened and shown instead of opening it.
class CLinkRecorder : public CUiServices
{
public:
    CLinkRecorder() { SetUiServices(this); }
    // Clears the registration so that no pointer to a destroyed recorder stays behind; an earlier
    // service is not put back.
    ~CLinkRecorder() override { SetUiServices(nullptr); }

    int ShowMessage(LPCTSTR text, UINT, UINT) override
    {
        m_messages.push_back(text);
        return 1;
    }
    int OpenWithDesktop(LPCTSTR target, BOOL isAddress) override
    {
        m_opened.push_back(target);
        // Checked here so that every target opened in these tests, web or mail, must be marked as
        // an address.
        EXPECT_TRUE(isAddress);
        return kOpenSucceeded;
    }

    std::vector<std::string> m_opened;
    std::vector<std::string> m_messages;
};

TEST(WebLinks, AddressesWithoutASchemeBecomeWebAddresses)
{
    EXPECT_EQ(MakeWebUrl(""), "");
    EXPECT_EQ(MakeWebUrl("example.org/x"), "http://example.org/x");
    EXPECT_EQ(MakeWebUrl("https://example.org"), "https://example.org");
    EXPECT_EQ(MakeWebUrl("ftp://example.org"), "ftp://example.org");
}

TEST(WebLinks, OnlyWebAddressesAreOpened)
{
    CLinkRecorder ui;
    EXPECT_TRUE(OpenWebPage("example.org/x"));
    // The scheme is recognised in any case, and the address is passed on with its capitals
    // unchanged.
    EXPECT_TRUE(OpenWebPage("HTTPS://example.org"));
    EXPECT_FALSE(OpenWebPage(""));
    // An empty address is refused without a message, unlike the two that follow.
    EXPECT_TRUE(ui.m_messages.empty());
    EXPECT_FALSE(OpenWebPage("file:///etc/passwd"));
    EXPECT_FALSE(OpenWebPage("javascript://x"));
    EXPECT_EQ(ui.m_opened, (std::vector<std::string>{"http://example.org/x", "HTTPS://example.org"}));
    // An assertion that ends the test, because the next line would index an empty list.
    ASSERT_EQ(ui.m_messages.size(), 2u);
    EXPECT_NE(ui.m_messages[0].find("file:///etc/passwd"), std::string::npos);
}

TEST(WebLinks, MailSubjectsAndAddressesAreEncoded)
{
    EXPECT_EQ(EncodeMailSubject("Litter 3/4"), "Litter%203%2f4");
    // The literal is split because \xE9a would be read as one escape with three digits.
    EXPECT_EQ(EncodeMailSubject("\xE9"
                                "a"),
              "%e9a");
    CLinkRecorder ui;
    SendMail("breeder@example.org", "Litter 3/4");
    SendMail("breeder@example.org", "");
    SendMail("", nullptr);
    // Encoding ?, =, & and the line break keeps the whole text one address, so no bcc field arises
    // from it. The percent sign becomes %25.
    SendMail("a@b.org?bcc=c@d.org&x=50%\r\n", "");
    EXPECT_EQ(ui.m_opened, (std::vector<std::string>{"mailto:breeder@example.org?subject=Litter%203%2f4",
                                                     "mailto:breeder@example.org", "mailto:",
                                                     "mailto:a@b.org%3fbcc%3dc@d.org%26x%3d50%25%0d%0a"}));
    EXPECT_EQ(EncodeMailAddress("O'Neil+cavies@b.c"), "O'Neil+cavies@b.c");
    EXPECT_EQ(EncodeMailAddress("a@b.c?attach=/etc/passwd"), "a@b.c%3fattach%3d%2fetc%2fpasswd");
    EXPECT_EQ(EncodeMailAddress("a b@c.d#top"), "a%20b@c.d%23top");
}

} // namespace
