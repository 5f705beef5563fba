#include "platform/base/DocTemplate.h"

#include "platform/base/Archive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// A document of one text that counts the New roads run on it.
class CTemplateTextDocument : public CDocument
{
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_strText;
        else
            ar >> m_strText;
    }
    BOOL OnNewDocument() override
    {
        ++m_nNews;
        return CDocument::OnNewDocument();
    }
    CString m_strText;
    int m_nNews = 0;
};

TEST(SingleDocTemplate, AFailedOpenKeepsTheFlagOrStartsANewDocument)
{
    const auto folder =
        std::filesystem::temp_directory_path() / ("pellidor-doctemplate-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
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
        auto owned = std::make_unique<CTemplateTextDocument>();
        CTemplateTextDocument& doc = *owned;
        CSingleDocTemplate docTemplate(std::move(owned));
        doc.SetModifiedFlag(TRUE);
        const CString path = CString::FromUtf8((folder / c.name).string());
        EXPECT_EQ(nullptr, docTemplate.OpenDocumentFile(path, c.running)) << c.name;
        EXPECT_EQ(c.modifiedAfter, doc.IsModified()) << c.name << c.running;
        EXPECT_EQ(c.news, doc.m_nNews) << c.name << c.running;
    }
    CDocument::SetErrorReporter(quiet);
    std::filesystem::remove_all(folder);
}

TEST(SingleDocTemplate, NoPathRunsNewAndAnOpenedFileBecomesTheDocuments)
{
    const auto folder =
        std::filesystem::temp_directory_path() / ("pellidor-doctemplate-open-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const CString path = CString::FromUtf8((folder / "herd.cav").string());
    {
        CTemplateTextDocument saved;
        saved.m_strText = "Agouti";
        ASSERT_TRUE(saved.OnSaveDocument(path));
    }
    CSingleDocTemplate docTemplate(std::make_unique<CTemplateTextDocument>());
    auto& doc = *static_cast<CTemplateTextDocument*>(docTemplate.GetDocument());
    EXPECT_EQ(&doc, docTemplate.OpenDocumentFile(nullptr));
    EXPECT_EQ(1, doc.m_nNews);
    doc.SetModifiedFlag(TRUE);
    EXPECT_EQ(&doc, docTemplate.OpenDocumentFile(path));
    EXPECT_EQ("Agouti", doc.m_strText);
    EXPECT_EQ("herd.cav", doc.GetTitle());
    EXPECT_FALSE(doc.IsModified());
    std::filesystem::remove_all(folder);
}

} // namespace
