#include "ui/desktop/DesktopServices.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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

// A desktop that names no program for web pages (no browser installed) opens nothing and says so,
// rather than reporting a success that shows nothing.
TEST(DesktopServices, APageIsNotOpenedWhenTheDesktopNamesNoProgramForIt)
{
    CScratchFolder folder;
    const std::string tools = folder.Path("bin").ToUtf8();
    std::filesystem::create_directories(tools);
    {
        std::ofstream script(tools + "/xdg-mime");
        script << "#!/bin/sh\nexit 0\n";
    }
    std::filesystem::permissions(tools + "/xdg-mime", std::filesystem::perms::owner_all);
    std::ofstream(folder.Path("index.html").ToUtf8()) << "<html></html>";
    const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    const char* savedBrowser = std::getenv("BROWSER");
    const std::string browser = savedBrowser ? savedBrowser : "";
    ::setenv("PATH", tools.c_str(), 1);
    ::unsetenv("BROWSER");
    CDesktopUiServices services;
    EXPECT_EQ(services.OpenWithDesktop(folder.Path("index.html"), FALSE), kOpenNoAssociation);
    EXPECT_EQ(services.OpenWithDesktop("https://example.com/", TRUE), kOpenNoAssociation);
    ::setenv("PATH", savedPath.c_str(), 1);
    if (savedBrowser) ::setenv("BROWSER", browser.c_str(), 1);
}
