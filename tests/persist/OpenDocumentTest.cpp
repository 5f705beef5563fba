#include "persist/OpenDocument.h"

#include "tests/persist/RecordingUi.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(OpenDocument, HandsDocumentsToTheDesktop)
{
    CScratchFolder scratch;
    CRecordingUi ui;
    const CString letter = scratch.Write("letter.doc", "words");
    EXPECT_TRUE(OpenDocument(letter));
    EXPECT_TRUE(ShellOpenFile(letter));
    EXPECT_TRUE(ShellOpenFile("https://example.org/pedigree?id=1"));
    EXPECT_TRUE(ShellOpenFile("MAILTO:club@example.org"));
    EXPECT_EQ(ui.m_opened,
              (std::vector<std::string>{letter.Str(), letter.Str(), "https://example.org/pedigree?id=1",
                                        "MAILTO:club@example.org"}));
    EXPECT_TRUE(ui.m_messages.empty());
}

TEST(OpenDocument, NeverStartsAProgram)
{
    CScratchFolder scratch;
    CRecordingUi ui;
    const CString script = scratch.Write("notes.txt", "#!/bin/sh\nrm -rf ~\n");
    ::chmod(script.ToUtf8().c_str(), 0755);
    const CString named[] = {scratch.Write("setup.exe", "MZ"), scratch.Write("run.sh", "x"),
                             scratch.Write("launch.DESKTOP", "x"), scratch.Write("tool.py", "x")};
    EXPECT_FALSE(OpenDocument(script));
    for (const CString& file : named) {
        EXPECT_FALSE(OpenDocument(file)) << file;
        EXPECT_FALSE(ShellOpenFile(file)) << file;
    }
    for (LPCTSTR address : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/x", "http://",
                            "/usr/bin/xterm", "xterm"})
        EXPECT_FALSE(ShellOpenFile(address)) << address;
    EXPECT_TRUE(ui.m_opened.empty());
    ASSERT_FALSE(ui.m_messages.empty());
    EXPECT_EQ(ui.m_messages[0].m_text, "Cannot access file " + script.Str() +
                                           ".\n\nThe operating system denied access to the specified file.");
    EXPECT_EQ(ui.m_messages.back().m_text, "Cannot access file xterm.\n\nThe specified file was not found.");
}

TEST(OpenDocument, TellsWhyADocumentCannotBeOpened)
{
    CScratchFolder scratch;
    CRecordingUi ui;
    EXPECT_FALSE(OpenDocument(scratch.Write(".hidden.doc", "x"))); // hidden files do not count as existing
    ASSERT_EQ(ui.m_messages.size(), 1u);
    EXPECT_EQ(ui.m_messages[0].m_text, "Cannot access file " + scratch.Path(".hidden.doc").Str() +
                                           ".\n\nUnable to open the document.");
    EXPECT_EQ(ui.m_messages[0].m_nStyle, kMessageBoxWarning);

    ui.m_nOpenResult = kOpenNoAssociation;
    const CString pdf = scratch.Write("show.pdf", "%PDF");
    EXPECT_FALSE(OpenDocument(pdf));
    EXPECT_EQ(
        ui.m_messages.back().m_text.rfind("Unable to open Portable Document File " + pdf.Str() + ".\n\n", 0),
        0u);
    EXPECT_FALSE(OpenDocument(scratch.Write("help.chm", "x")));
    EXPECT_EQ(ui.m_messages.back().m_text.rfind("Unable to open Help File ", 0), 0u);
    const CString page = scratch.Write("index.html", "<html></html>");
    EXPECT_FALSE(OpenDocument(page));
    EXPECT_EQ(ui.m_messages.back().m_text.rfind("Unable to show the page " + page.Str() + ".\n\n", 0), 0u);
    EXPECT_NE(ui.m_messages.back().m_text.find("Install a web browser"), std::string::npos);
    EXPECT_FALSE(OpenDocument(scratch.Write("a.odt", "x")));
    EXPECT_NE(ui.m_messages.back().m_text.find("\n\nThere is no application associated"), std::string::npos);

    ReportShellExecuteError(77, "/x.doc");
    EXPECT_EQ(ui.m_messages.back().m_text, "Cannot access file /x.doc.\n\nA unknown error occurred.");
}
