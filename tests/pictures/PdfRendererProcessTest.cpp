/*
 * Checks how a PDF page is handed to an outside renderer: the argument list built for it, the
 * running of the child process with a time limit, and the search for the program in PATH. Small
 * shell scripts written to a scratch folder play the renderer, leaving files beside themselves
 * that show what the child received or which process it was. RunPdfRenderer answers with an error
 * text, which is empty on success.
 */
#include "pictures/PdfRendererProcess.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

namespace {

// An executable script standing in for the renderer.
CString WriteRendererScript(const CScratchFolder& folder, const std::string& body)
{
    const CString path = folder.Write("renderer", "#!/bin/sh\n" + body);
    // The script is started as a program, so it needs the execute permission besides its #! line.
    std::filesystem::permissions(folder / "renderer", std::filesystem::perms::owner_all);
    return path;
}

} // namespace

TEST(PdfRendererProcess, ArgumentsNameThePageResolutionDepthAndCap)
{
    CPdfPageRendering rendering;
    rendering.page = 4;
    rendering.resolutionX = 150;
    rendering.resolutionY = 75;
    rendering.bitsPerPixel = 8;
    // Page 4 counts from zero and becomes 5 as both first and last page, so one page is rendered.
    // The path with a space and a dash stays a single argument.
    EXPECT_EQ(PdfRendererArguments("pdftoppm", "/data/-o x.pdf", rendering, "/tmp/p/page"),
              (std::vector<std::string>{"pdftoppm",   "-f",    "5",     "-l",          "5",
                                        "-rx",        "150",   "-ry",   "75",          "-x",
                                        "0",          "-y",    "0",     "-W",          "32767",
                                        "-H",         "32767", "-gray", "-singlefile", "/data/-o x.pdf",
                                        "/tmp/p/page"}));
    rendering.bitsPerPixel = 1;
    // Place 17, counted from zero, is where "-gray" stood in the list above.
    EXPECT_EQ(PdfRendererArguments("r", "/a.pdf", rendering, "/o").at(17), "-mono");
    EXPECT_STREQ(PdfRendererOutputExtension(24), ".ppm");
}

TEST(PdfRendererProcess, ArgumentsReachTheChildUnreadByAShell)
{
    CScratchFolder folder;
    // The script writes each argument on its own line to a file named after itself, so the next
    // checks can tell one argument with spaces from several.
    const CString script = WriteRendererScript(folder, "printf '%s\\n' \"$@\" > \"$0.args\"\n");
    EXPECT_EQ(RunPdfRenderer({script.ToUtf8(), "$(touch hacked)", "a b;c"}, std::chrono::seconds(10)), "");
    EXPECT_EQ(ReadBytes(script + ".args"), "$(touch hacked)\na b;c\n");
    EXPECT_FALSE(PathExists(folder.Path("hacked")));
}

TEST(PdfRendererProcess, FailuresEndInAnErrorText)
{
    CScratchFolder folder;
    // 26 is the length of the expected beginning; the text after it is not compared.
    EXPECT_EQ(RunPdfRenderer({folder.Path("missing").ToUtf8()}, std::chrono::seconds(10)).Left(26),
              "Failed to create process: ");
    const CString failing = WriteRendererScript(folder, "exit 3\n");
    EXPECT_EQ(RunPdfRenderer({failing.ToUtf8()}, std::chrono::seconds(10)),
              "PDF page conversion failed - the renderer ended with status 3");
}

TEST(PdfRendererProcess, ARendererOverItsTimeIsEnded)
{
    CScratchFolder folder;
    // exec puts sleep in the shell's place under the same process number, so the number written is
    // that of the process still running when the time is up.
    const CString script = WriteRendererScript(folder, "echo $$ > \"$0.pid\"\nexec sleep 30\n");
    EXPECT_EQ(RunPdfRenderer({script.ToUtf8()}, std::chrono::seconds(1)),
              "Timed out whilst waiting for PDF page conversion");
    const int pid = std::atoi(ReadBytes(script + ".pid").c_str());
    // atoi gives 0 for a missing or empty file, and kill with 0 would ask about the test's own
    // process group.
    ASSERT_GT(pid, 0);
    // Signal 0 sends nothing and only asks whether the process exists. A child ended but not yet
    // waited for would still count, so this also needs it to have been collected.
    EXPECT_NE(::kill(pid, 0), 0) << "the child is gone";
}

// The renderer is looked for in the PATH's folders as named there: one named with the program's
// letters is searched, one with a letter it cannot spell (Łódź) is passed over, never read as the
// folder of its '?' name.
TEST(PdfRendererProcess, TheSearchPathTakesTheProgramsLettersAndPassesOverOthers)
{
    CScratchFolder folder;
    // The second name is written in two pieces because a 'd' right after \xB3 would be read as
    // another hex digit.
    for (const char* name : {"Z\xC3\xBCrich", "?\xC3\xB3"
                                              "d?"}) {
        std::filesystem::create_directories(folder / name);
        folder.Write(std::string(name) + "/pdfrender", "#!/bin/sh\n");
        std::filesystem::permissions(folder / name / "pdfrender", std::filesystem::perms::owner_all);
    }
    // This folder is not created, but its '?' look-alike above is and holds a program, so a hit
    // with this PATH would mean the name had been misread.
    const std::string polish = (folder / "\xC5\x81\xC3\xB3"
                                         "d\xC5\xBA")
                                   .string();
    const char* const path = std::getenv("PATH");
    // Copied before the changes, since setenv may make the pointer from getenv invalid.
    const std::string kept = path ? path : "";
    ::setenv("PATH", (polish + ":" + (folder / "Z\xC3\xBCrich").string()).c_str(), 1);
    EXPECT_EQ(FindPdfRenderer("pdfrender"), folder.Path("Z\xC3\xBCrich/pdfrender"));
    ::setenv("PATH", polish.c_str(), 1);
    EXPECT_EQ(FindPdfRenderer("pdfrender"), CString());
    ::setenv("PATH", kept.c_str(), 1);
}
