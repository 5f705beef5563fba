#include "ui/desktop/DesktopServices.h"

#include "persist/ClipboardText.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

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

// An import reads the clipboard in UTF-8, every letter as the desktop holds it, so that it can count
// those the program cannot keep; single-byte text put there by the program reads back converted.
TEST(DesktopServices, ClipboardTextReadsInUtf8WithTheDesktopsOwnLetters)
{
    CDesktopUiServices services;
    SetUiServices(&services);
    QGuiApplication::clipboard()->setText(QString::fromUtf8("\xC5\x81ucja\nWi\xC5\x9Bniewska \xD0\x91"));
    std::string data;
    BOOL present = FALSE;
    EXPECT_TRUE(services.GetClipboardData(kClipboardUtf8Text, data, present));
    EXPECT_TRUE(present);
    EXPECT_EQ(data, "\xC5\x81ucja\r\nWi\xC5\x9Bniewska \xD0\x91");
    std::string text;
    ASSERT_TRUE(GetClipboardUtf8Text(text));
    EXPECT_EQ(text, data);

    const char bytes[] = "Caf\xE9";
    ASSERT_EQ(services.SetClipboardData(nullptr, kClipboardAnsiText, bytes, sizeof bytes), ClipboardDone);
    ASSERT_TRUE(GetClipboardUtf8Text(text));
    EXPECT_EQ(text, "Caf\xC3\xA9");
    SetUiServices(nullptr);
}

// A text of names as a file wrote them (an import's summary) goes on the clipboard with every letter as
// it stands, up to its first zero.
TEST(DesktopServices, Utf8TextGoesOnTheClipboardWithEveryLetter)
{
    CDesktopUiServices services;
    SetUiServices(&services);
    CopyUtf8TextToClipboard(nullptr, "\xD0\x96\xD0\xBE\xD1\x80\xD0\xB0 \xF0\x9F\x90\xB9\nZ\xC3\xBCrich");
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "\xD0\x96\xD0\xBE\xD1\x80\xD0\xB0 \xF0\x9F\x90\xB9\nZ\xC3\xBCrich");
    const char bytes[] = "Z\xC3\xBCrich\0hidden";
    EXPECT_EQ(services.SetClipboardData(nullptr, kClipboardUtf8Text, bytes, sizeof bytes), ClipboardDone);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "Z\xC3\xBCrich");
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
