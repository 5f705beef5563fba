#include "platform/base/DocTemplate.h"

#include "tests/platform/base/TextDocument.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(SingleDocTemplate, AFailedOpenKeepsTheFlagOrStartsANewDocument)
{
    const CScratchFolder folder;
    std::ofstream(folder / "short.cav", std::ios::binary) << std::string("\x05", 1); // length, no text
    auto quiet = CDocument::SetErrorReporter([](const CString&) {});
    struct Case
    {
        const char* name;
        BOOL running;
        BOOL modifiedAfter;
        int news;
    } cases[] = {
        {"missing.cav", TRUE, TRUE, 0}, // nothing was read: the flag it had comes back
        {"short.cav", TRUE, FALSE, 1},  // the contents were lost: a new document takes their place
        {"short.cav", FALSE, TRUE, 0},  // at start-up the template leaves it to the program
    };
    for (const Case& c : cases) {
        auto owned = std::make_unique<CTextDocument>();
        CTextDocument& doc = *owned;
        CSingleDocTemplate docTemplate(std::move(owned));
        doc.SetModifiedFlag(TRUE);
        const CString path = folder.Path(c.name);
        EXPECT_EQ(nullptr, docTemplate.OpenDocumentFile(path, c.running)) << c.name;
        EXPECT_EQ(c.modifiedAfter, doc.IsModified()) << c.name << c.running;
        EXPECT_EQ(c.news, doc.m_nNews) << c.name << c.running;
    }
    CDocument::SetErrorReporter(quiet);
}

TEST(SingleDocTemplate, NoPathRunsNewAndAnOpenedFileBecomesTheDocuments)
{
    const CScratchFolder folder;
    const CString path = folder.Path("herd.cav");
    {
        CTextDocument saved;
        saved.m_strText = "Agouti";
        ASSERT_TRUE(saved.OnSaveDocument(path));
    }
    CSingleDocTemplate docTemplate(std::make_unique<CTextDocument>());
    auto& doc = *static_cast<CTextDocument*>(docTemplate.GetDocument());
    EXPECT_EQ(&doc, docTemplate.OpenDocumentFile(nullptr));
    EXPECT_EQ(1, doc.m_nNews);
    doc.SetModifiedFlag(TRUE);
    EXPECT_EQ(&doc, docTemplate.OpenDocumentFile(path));
    EXPECT_EQ("Agouti", doc.m_strText);
    EXPECT_EQ("herd.cav", doc.GetTitle());
    EXPECT_FALSE(doc.IsModified());
}

} // namespace
