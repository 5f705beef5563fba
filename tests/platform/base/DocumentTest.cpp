#include "platform/base/Document.h"

#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "tests/platform/base/TextDocument.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class CRecordingView : public CDocumentView
{
public:
    void OnDocumentUpdate(CDocumentView* pSender, LPARAM lHint, CObject*) override
    {
        m_updates.push_back({pSender, lHint});
    }
    std::vector<std::pair<CDocumentView*, LPARAM>> m_updates;
};

class Document : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = CDocument::SetErrorReporter([this](const CString& text) { m_reports.push_back(text); });
    }
    void TearDown() override { CDocument::SetErrorReporter(m_previous); }
    CString Path(const char* name) const { return m_folder.Path(name); }
    std::string Bytes(const char* name) const { return ReadBytes(Path(name)); }
    size_t FileCount() const { return m_folder.Names().size(); }

    CScratchFolder m_folder;
    CDocument::Reporter m_previous;
    std::vector<CString> m_reports;
};

TEST_F(Document, SaveAndOpenRoundTripSetPathTitleAndModifiedFlag)
{
    CTextDocument saved;
    saved.m_strText = "Agouti";
    saved.SetModifiedFlag();
    ASSERT_TRUE(saved.OnSaveDocument(Path("herd.cav")));
    EXPECT_FALSE(saved.IsModified());

    CTextDocument opened;
    opened.m_strText = "stale";
    opened.SetModifiedFlag();
    ASSERT_TRUE(opened.OnOpenDocument(Path("herd.cav")));
    EXPECT_EQ(CString("Agouti"), opened.m_strText);
    EXPECT_EQ(Path("herd.cav"), opened.GetPathName());
    EXPECT_EQ(CString("herd.cav"), opened.GetTitle());
    EXPECT_FALSE(opened.IsModified());
    EXPECT_TRUE(m_reports.empty());
}

// A document that keeps what the open road told it of its reading.
class CProgressRecordingDocument : public CTextDocument
{
public:
    void OnReadProgress(int position, int total) override { m_steps.emplace_back(position, total); }
    std::vector<std::pair<int, int>> m_steps;
};

// The open road tells the document how far it has read, against the file's length, rising to the end:
// a large database shows its opening window's bar moving.
TEST_F(Document, OpeningTellsTheDocumentHowFarTheReadingHasCome)
{
    CTextDocument saved;
    saved.m_strText = CString('x', 200000);
    ASSERT_TRUE(saved.OnSaveDocument(Path("herd.cav")));
    const int length = int(std::filesystem::file_size(Path("herd.cav").ToUtf8()));

    CProgressRecordingDocument opened;
    ASSERT_TRUE(opened.OnOpenDocument(Path("herd.cav")));
    EXPECT_EQ(saved.m_strText, opened.m_strText);
    ASSERT_GE(opened.m_steps.size(), 2u);
    for (size_t n = 0; n < opened.m_steps.size(); ++n) {
        EXPECT_EQ(opened.m_steps[n].second, length) << n;
        if (n > 0) EXPECT_GT(opened.m_steps[n].first, opened.m_steps[n - 1].first) << n;
    }
    EXPECT_EQ(opened.m_steps.back().first, length);
}

TEST_F(Document, FailedOpenReportsAndLeavesContentsEmpty)
{
    std::ofstream(m_folder / "short.cav", std::ios::binary) << std::string("\x05", 1); // length, no text
    for (const char* name : {"missing.cav", "short.cav"}) {
        CTextDocument doc;
        doc.m_strText = "kept?";
        EXPECT_FALSE(doc.OnOpenDocument(Path(name))) << name;
        EXPECT_TRUE(doc.m_strText.IsEmpty()) << name;
        EXPECT_TRUE(doc.GetPathName().IsEmpty()) << name;
    }
    ASSERT_EQ(2u, m_reports.size());
    EXPECT_FALSE(m_reports[0].IsEmpty());
    EXPECT_FALSE(m_reports[1].IsEmpty());
}

TEST_F(Document, OpeningAPipeOrAFolderIsRefusedWithAMessage)
{
    for (const CString& path : {m_folder.Pipe("herd.cav"), m_folder.Path()}) {
        CTextDocument doc;
        EXPECT_FALSE(doc.OnOpenDocument(path)) << path.ToUtf8();
        EXPECT_FALSE(doc.IsModified()) << "nothing was read, so nothing was lost";
        ASSERT_EQ(m_reports.size(), 1u);
        EXPECT_EQ(m_reports[0], path + " is not a file: it is a folder, a device or a pipe.");
        m_reports.clear();
    }
}

TEST_F(Document, FailedSaveLeavesOldFileAndNoStrayFile)
{
    CTextDocument doc;
    doc.m_strText = "old";
    ASSERT_TRUE(doc.OnSaveDocument(Path("herd.cav")));
    const std::string oldBytes = Bytes("herd.cav");
    doc.m_strText = "new text";
    for (CFileFault fault : {CFileFault::write, CFileFault::flush, CFileFault::rename}) {
        doc.SetModifiedFlag();
        CFileFaultScope failing(fault, 1);
        EXPECT_FALSE(doc.OnSaveDocument(Path("herd.cav")));
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(oldBytes, Bytes("herd.cav"));
        EXPECT_EQ(1u, FileCount());
    }
    EXPECT_EQ(3u, m_reports.size());
}

TEST_F(Document, NewEmptiesContentsAndForgetsPath)
{
    CTextDocument doc;
    doc.SetPathName(Path("herd.cav"));
    doc.m_strText = "x";
    doc.SetModifiedFlag();
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_TRUE(doc.m_strText.IsEmpty());
    EXPECT_TRUE(doc.GetPathName().IsEmpty());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(Document, UpdateAllViewsSkipsSenderAndViewsLeaveOnEitherSideDying)
{
    CTextDocument doc;
    CRecordingView first, second;
    doc.AddView(&first);
    doc.AddView(&second);
    doc.UpdateAllViews(&first, 7);
    EXPECT_TRUE(first.m_updates.empty());
    ASSERT_EQ(1u, second.m_updates.size());
    EXPECT_EQ(&first, second.m_updates[0].first);
    EXPECT_EQ(7, second.m_updates[0].second);
    {
        CRecordingView passing;
        doc.AddView(&passing);
        EXPECT_EQ(3u, doc.GetViews().size());
    }
    EXPECT_EQ(2u, doc.GetViews().size());
    doc.OnCloseDocument();
    EXPECT_TRUE(doc.GetViews().empty());
    EXPECT_EQ(nullptr, first.GetDocument());

    auto owned = std::make_unique<CTextDocument>();
    owned->AddView(&first);
    owned.reset();
    EXPECT_EQ(nullptr, first.GetDocument());
}

} // namespace
