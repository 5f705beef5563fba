#include "ui/desktop/DesktopServices.h"

#include <gtest/gtest.h>

TEST(DesktopServices, ClipboardTextGoesThroughTheDesktopClipboardUpToItsFirstZero)
{
    CDesktopUiServices services;
    SetUiServices(&services);
    const char bytes[] = "Caf\xE9 line\r\nnext\0hidden";
    EXPECT_EQ(services.SetClipboardData(nullptr, kClipboardAnsiText, bytes, sizeof bytes), ClipboardDone);
    std::string data;
    BOOL present = FALSE;
    EXPECT_TRUE(services.GetClipboardData(kClipboardAnsiText, data, present));
    EXPECT_TRUE(present);
    EXPECT_EQ(data, "Caf\xE9 line\r\nnext");
    SetUiServices(nullptr);
}

TEST(DesktopServices, AnAddressThatIsNoUrlIsNotOpened)
{
    CDesktopUiServices services;
    EXPECT_EQ(services.OpenWithDesktop("http://exa mple.com/%zz", TRUE), kOpenNoAssociation);
}
