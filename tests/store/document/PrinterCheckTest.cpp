/*
 * These tests open a registers document and look at what happens to its printer/paper
 * configurations on the way in. The fixture saves a document with four texts under the names A to
 * D, and each test opens that file with or without a printer check installed and copies the
 * collection back out to compare it. Messages are caught by the recording UI. The check, the reset
 * request and the collection maker are global settings, so each must be put back after a test.
 */
#include "store/document/PrinterCheck.h"

#include "persist/TempFileName.h"
#include "platform/base/Archive.h"
#include "store/document/RegistersDocument.h"
#include "tests/persist/RecordingUi.h"
#include "text/NamedStringMap.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// A collection of named texts; its configuration step adds "Standard" when it is missing.
class CPrinterTestCollection : public CDocumentCollection
{
public:
    void RemoveAllItems() override { m_texts.RemoveAll(); }
    void NotifyConfigChanged() override
    {
        // Only the presence of the name matters here; the text that is looked up is not used.
        CString text;
        if (!m_texts.Lookup("Standard", text)) m_texts.SetAt("Standard", "standard");
    }
    void Serialize(CArchive& ar) override { m_texts.Serialize(ar); }
    CNamedStringMap* GetItemTexts() override { return &m_texts; }
    CNamedStringMap m_texts;
};

// The collection maker is swapped for the lifetime of this object. A document built without a
// maker has no collections, so the object must exist before the first document.
class CPrinterTestCollections
{
public:
    CPrinterTestCollections()
    {
        m_previous = CDocumentCollection::SetMaker(
            [](CDocumentCollection::EOwnCollection) { return std::make_unique<CPrinterTestCollection>(); });
    }
    ~CPrinterTestCollections() { CDocumentCollection::SetMaker(m_previous); }

private:
    CDocumentCollection::Maker m_previous;
};

// A default printer with which texts beginning "bad" do not work and "?" does not read.
class CTestPrinters : public CPrinterCheck
{
public:
    BOOL HasDefaultPrinter() override { return TRUE; }
    EConfigState TestConfiguration(LPCTSTR text) override
    {
        if (CString(text) == "?") return kConfigUnreadable;
        return CString(text).Left(3) == "bad" ? kConfigInvalid : kConfigValid;
    }
    // The prefix makes a reset visible, and the result no longer begins with "bad", so the same
    // check would now find it valid.
    CString ResetToDefaultPrinter(LPCTSTR text) override { return CString("default:") + text; }
};

// The sorted std::map makes comparisons independent of the order in which the named texts are
// walked. GetNextAssoc moves the position on, and a null position ends the loop.
std::map<std::string, std::string> PrinterTexts(CRegistersDocument& doc)
{
    auto* pCollection = doc.GetOwnItemType(CDocumentCollection::kPrinterPaperConfigs);
    std::map<std::string, std::string> texts;
    const CNamedStringMap& map = *pCollection->GetItemTexts();
    for (POSITION pos = map.GetStartPosition(); pos;) {
        CString name, text;
        map.GetNextAssoc(pos, name, text);
        texts[std::string(name)] = std::string(text);
    }
    return texts;
}

class PrinterCheck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitTempFolder();
        m_path = GetTempFolder() + "/printers.rdb";
        // No check is installed yet, so the bad texts reach the file as they stand.
        CRegistersDocument saved;
        CNamedStringMap& texts =
            *saved.GetOwnItemType(CDocumentCollection::kPrinterPaperConfigs)->GetItemTexts();
        texts.SetAt("A", "bad one");
        texts.SetAt("B", "bad two");
        texts.SetAt("C", "good");
        texts.SetAt("D", "?");
        ASSERT_TRUE(saved.OnSaveDocument(m_path));
    }
    void TearDown() override
    {
        // The check is a local of the test body and is already destroyed here, so the global
        // pointer must not outlive this call.
        SetPrinterCheck(nullptr);
        SetResetPrintersRequested(FALSE);
        std::remove(m_path.ToUtf8().c_str());
    }

    // As a member it is built before SetUp and destroyed after TearDown, and so covers every
    // document of the test.
    CPrinterTestCollections m_maker;
    CRecordingUi m_ui;
    CString m_path;
};

TEST_F(PrinterCheck, WithoutADefaultPrinterNothingIsTestedOrShown)
{
    CRegistersDocument doc;
    ASSERT_TRUE(doc.OnOpenDocument(m_path));
    EXPECT_EQ("bad one", PrinterTexts(doc)["A"]);
    EXPECT_TRUE(m_ui.m_messages.empty());
}

TEST_F(PrinterCheck, InvalidConfigurationsAreResetAndListedOnePerLine)
{
    CTestPrinters printers;
    SetPrinterCheck(&printers);
    CRegistersDocument doc;
    ASSERT_TRUE(doc.OnOpenDocument(m_path));
    auto texts = PrinterTexts(doc);
    EXPECT_EQ("default:bad one", texts["A"]);
    EXPECT_EQ("default:bad two", texts["B"]);
    EXPECT_EQ("good", texts["C"]);
    EXPECT_EQ("?", texts["D"]);
    ASSERT_EQ(1u, m_ui.m_messages.size());
    const CString message = m_ui.m_messages[0].m_text.c_str();
    // Position 0 means the message begins with this text. Which of A and B comes first is left
    // open, so each is looked for separately.
    EXPECT_EQ(0, message.Find("The following printer/paper configuration(s) were found to be invalid:\n- "));
    EXPECT_NE(-1, message.Find("\n- A"));
    EXPECT_NE(-1, message.Find("\n- B"));
    EXPECT_EQ(-1, message.Find("~AppName~"));

    // A secondary document is not validated.
    CRegistersDocument secondary;
    secondary.SetSecondary(TRUE);
    ASSERT_TRUE(secondary.OnOpenDocument(m_path));
    EXPECT_EQ("bad one", PrinterTexts(secondary)["A"]);
    EXPECT_EQ(1u, m_ui.m_messages.size());
}

TEST_F(PrinterCheck, ResetPrintersLeavesOnlyTheStandardConfigurations)
{
    CTestPrinters printers;
    SetPrinterCheck(&printers);
    SetResetPrintersRequested(TRUE);
    CRegistersDocument doc;
    ASSERT_TRUE(doc.OnOpenDocument(m_path));
    // Even the valid "good" is gone; "Standard" is what NotifyConfigChanged adds to the emptied
    // collection.
    EXPECT_EQ((std::map<std::string, std::string>{{"Standard", "standard"}}), PrinterTexts(doc));
    EXPECT_TRUE(m_ui.m_messages.empty());
}

} // namespace
