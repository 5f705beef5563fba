// Every text the program's resources hold speaks the breeder's terms: each placeholder of every string,
// dialog template, menu and property page title names a term of the started program's table, so that
// nothing reaches the screen as "~Genotype~".

#include "tests/app/gui/ProgramTest.h"
#include "platform/base/DialogTemplate.h"
#include "platform/base/MenuTemplate.h"
#include "platform/base/Resource.h"
#include "platform/gui/PropertyPage.h"
#include "platform/gui/WindowStyles.h"
#include "text/TermTable.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kStringsPerBlock = 16;
constexpr int kLongestString = 0x10000;
// The program's resource blob: a 16-byte header with the entry count at byte 8, then entries of 20
// bytes that start with the type and the name (0x80000000 set for a name given as text).
constexpr size_t kBlobHeaderSize = 16;
constexpr size_t kBlobEntrySize = 20;
constexpr size_t kBlobCountOffset = 8;
constexpr DWORD kBlobNamedFlag = 0x80000000;

DWORD BlobDword(const unsigned char* bytes)
{
    return DWORD(bytes[0]) | DWORD(bytes[1]) << 8 | DWORD(bytes[2]) << 16 | DWORD(bytes[3]) << 24;
}

// The numbers of the program's resources of a type that are named by number (string tables: their
// block numbers, each one more than its first string id over 16).
std::vector<WORD> NumberedResources(WORD type)
{
    unsigned long size = 0;
    const unsigned char* blob = PellidorResourceBlob(&size);
    std::vector<WORD> names;
    if (!blob || size < kBlobHeaderSize) return names;
    const DWORD count = BlobDword(blob + kBlobCountOffset);
    for (DWORD i = 0; i < count && kBlobHeaderSize + (i + 1) * kBlobEntrySize <= size; ++i) {
        const unsigned char* entry = blob + kBlobHeaderSize + i * kBlobEntrySize;
        const DWORD name = BlobDword(entry + 4);
        if (BlobDword(entry) == type && !(name & kBlobNamedFlag)) names.push_back(WORD(name));
    }
    // A resource in more than one language is walked once.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// The placeholders of a text whose names the term table does not hold ("name,N" takes a line of the
// term; "@" names a term given with the text), and a "~" without its partner.
std::vector<std::string> UnknownTerms(const CString& text)
{
    std::vector<std::string> unknown;
    const CNamedStringMap& terms = GetTermTable();
    const std::string whole = text.Str();
    for (size_t open = whole.find('~'); open != std::string::npos;) {
        const size_t close = whole.find('~', open + 1);
        if (close == std::string::npos) {
            unknown.push_back("a lone ~ at " + std::to_string(open));
            break;
        }
        std::string name = whole.substr(open + 1, close - open - 1);
        name = name.substr(0, name.find(','));
        CString value;
        if (name != "@" && !terms.Lookup(name.c_str(), value)) unknown.push_back("~" + name + "~");
        open = whole.find('~', close + 1);
    }
    return unknown;
}

const BYTE* ResourceBytes(WORD id, LPCTSTR type, DWORD& size)
{
    HRSRC found = FindResource(nullptr, MAKEINTRESOURCE(id), type);
    size = found ? SizeofResource(nullptr, found) : 0;
    return found ? static_cast<const BYTE*>(LockResource(LoadResource(nullptr, found))) : nullptr;
}

void CollectMenuTexts(const std::vector<CMenuTemplateItem>& items, const std::string& where,
                      std::vector<std::pair<std::string, CString>>& texts)
{
    for (const CMenuTemplateItem& item : items) {
        texts.emplace_back(where, item.m_strText);
        CollectMenuTexts(item.m_items, where + " > " + item.m_strText.Str(), texts);
    }
}

class ResourceTermsTest : public ProgramTest
{
};

TEST_F(ResourceTermsTest, EveryStringDialogMenuAndPageTitleNamesKnownTerms)
{
    ASSERT_TRUE(m_app.InitInstance());
    std::vector<std::pair<std::string, CString>> texts;
    std::vector<char> buffer(kLongestString);
    for (WORD block : NumberedResources(WORD(UINT_PTR(RT_STRING)))) {
        for (int i = 0; i < kStringsPerBlock; ++i) {
            const UINT id = UINT((block - 1) * kStringsPerBlock + i);
            const int length = LoadStringRaw(id, buffer.data(), int(buffer.size()));
            if (length > 0)
                texts.emplace_back("string " + std::to_string(id), CString(buffer.data(), length));
        }
    }
    int pages = 0;
    for (WORD id : NumberedResources(WORD(UINT_PTR(RT_DIALOG)))) {
        DWORD size = 0;
        const BYTE* bytes = ResourceBytes(id, RT_DIALOG, size);
        CDialogTemplate dialog;
        ASSERT_TRUE(bytes && dialog.Read(bytes, size)) << "dialog " << id;
        const std::string where = "dialog " + std::to_string(id);
        texts.emplace_back(where, dialog.m_strCaption);
        for (const CDialogTemplateItem& item : dialog.m_items)
            if (item.m_nTextOrdinal < 0)
                texts.emplace_back(where + " item " + std::to_string(item.m_nId), item.m_strText);
        // A child template with a caption is a property page: its caption is the tab's text.
        if ((dialog.m_dwStyle & WS_CHILD) && !dialog.m_strCaption.IsEmpty()) {
            ++pages;
            CPropertyPage page(id);
            EXPECT_EQ(page.GetTitle().Find('~'), -1) << where << " tab: " << page.GetTitle();
        }
    }
    for (WORD id : NumberedResources(WORD(UINT_PTR(RT_MENU)))) {
        DWORD size = 0;
        const BYTE* bytes = ResourceBytes(id, RT_MENU, size);
        CMenuTemplate menu;
        ASSERT_TRUE(bytes && menu.Read(bytes, size)) << "menu " << id;
        CollectMenuTexts(menu.m_items, "menu " + std::to_string(id), texts);
    }
    EXPECT_GT(texts.size(), 5000u) << "the resources were walked";
    EXPECT_GT(pages, 50);
    for (const auto& [where, text] : texts) {
        for (const std::string& unknown : UnknownTerms(text))
            ADD_FAILURE() << where << ": " << unknown << " in \"" << text << "\"";
        EXPECT_EQ(SubstitutedTerms(text).Find('~'), -1) << where;
    }
}

} // namespace
