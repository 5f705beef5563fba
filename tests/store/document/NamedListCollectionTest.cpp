#include "store/document/NamedListCollection.h"

#include "persist/FileFormatException.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "resources/resource.h"
#include "store/document/DatabaseDocument.h"
#include "store/namedlists/DataFormat.h"
#include "store/namedlists/DocumentItemTypes.h"
#include "store/namedlists/NameListKinds.h"
#include "store/namedlists/NamedItemType.h"
#include "store/namedlists/VatCodeKind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

class NamedListCollections : public ::testing::Test
{
protected:
    void SetUp() override { m_previous = InstallNamedListCollections(); }
    void TearDown() override { CDocumentCollection::SetMaker(m_previous); }

    CDocumentCollection::Maker m_previous;
};

CNamedItemType& ListOf(const CRegistersDocument& doc, int n)
{
    return static_cast<CNamedListCollection*>(doc.GetItemType(n))->GetList();
}

std::vector<BYTE> StoredDatabase(CDatabaseDocument& doc)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        doc.Serialize(ar);
        ar.Close();
    }
    return std::vector<BYTE>(file.GetData(), file.GetData() + file.GetLength());
}

void LoadDatabase(CDatabaseDocument& doc, std::vector<BYTE> bytes)
{
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    doc.Serialize(ar);
}

std::string HexOfBytes(const std::vector<BYTE>& bytes, size_t from, size_t count)
{
    std::string hex;
    for (size_t i = from; i < from + count && i < bytes.size(); ++i) {
        char two[3];
        std::snprintf(two, sizeof two, "%02X", bytes[i]);
        hex += two;
    }
    return hex;
}

// The database header of a new database, before the registers document.
constexpr size_t kNewHeaderLength = 25;

void FillSomeLists(CDatabaseDocument& doc)
{
    ListOf(doc, kLabelSheetTypesList).SetItem("Avery L7160", "a1,1,a", 3);
    ListOf(doc, kVatCodesList).SetItem("Zero", "a1,1,a", 0);
    ListOf(doc, kThirdDecodingFormatsList).SetItem("Tattoo", "a1,2,b", 5);
    doc.GetAutoCompleteTerms().Add("Agouti");
    doc.GetNamedTexts().SetAt("Show", "Spring");
}

} // namespace

TEST_F(NamedListCollections, DocumentsHoldTheirListsInTableOrder)
{
    CDatabaseDocument database;
    ASSERT_EQ(kDocumentNamedListCount, database.GetItemTypeCount());
    EXPECT_EQ(database.GetItemType(kTextStylesList),
              database.GetOwnItemType(CDocumentCollection::kTextStyles));
    EXPECT_TRUE(ListOf(database, kVatCodesList).IsKindOf(RUNTIME_CLASS(CVatCodeKind)));
    EXPECT_TRUE(ListOf(database, kRegisteringBodiesList).IsKindOf(RUNTIME_CLASS(CRegisteringBodyKind)));
    EXPECT_TRUE(ListOf(database, kShowStatusesList).IsKindOf(RUNTIME_CLASS(CShowStatusKind)));
    EXPECT_EQ(CString("Expense Types"), ListOf(database, kExpenseTypesList).GetPluralName());
    EXPECT_EQ(CString("Formats"), ListOf(database, kThirdDecodingFormatsList).GetPluralName());
    // The three data format lists share their name; each is found as its own.
    for (const auto& [list, kind] : {std::pair{kFirstDecodingFormatsList, kPhoneFormats},
                                     std::pair{kSecondDecodingFormatsList, kAddressFormats},
                                     std::pair{kThirdDecodingFormatsList, kTextPedigreeFormats}}) {
        const auto* formats = dynamic_cast<CDataFormatKind*>(FindDocumentNamedList(&database, list));
        ASSERT_NE(formats, nullptr) << list;
        EXPECT_EQ(formats->GetListKind(), kind);
    }

    // A lookup database holds the registers lists alone.
    CRegistersDocument lookup;
    EXPECT_EQ(kRegistersNamedListCount, lookup.GetItemTypeCount());

    // Without the maker a database document holds no lists rather than lists out of order.
    CDocumentCollection::SetMaker(nullptr);
    CDatabaseDocument bare;
    EXPECT_EQ(0, bare.GetItemTypeCount());
}

TEST_F(NamedListCollections, EveryListBelongsToItsDocumentAndMarksItChanged)
{
    CDatabaseDocument database;
    for (const CDocumentNamedListEntry& entry : kDocumentNamedLists) {
        auto* level = dynamic_cast<CRegistersItemType*>(&ListOf(database, entry.list));
        ASSERT_NE(level, nullptr) << entry.plural;
        EXPECT_EQ(level->m_pOwner, &database) << entry.plural;
        EXPECT_EQ(bool(level->IsKindOf(RUNTIME_CLASS(CDatabaseItemType))), entry.databaseOnly)
            << entry.plural;
    }
    CRegistersDocument lookup;
    EXPECT_EQ(static_cast<CRegistersItemType&>(ListOf(lookup, kTextStylesList)).m_pOwner, &lookup);

    // Regaining the defaults is no change; a change made with the document as context is.
    database.SetModifiedFlag(FALSE);
    database.NotifyConfigChanged();
    EXPECT_FALSE(database.IsModified());
    ListOf(database, kPlacingsList).SetModified(0);
    EXPECT_FALSE(database.IsModified());
    ListOf(database, kPlacingsList).SetModified(DocumentContext(&database));
    EXPECT_TRUE(database.IsModified());
    ListOf(lookup, kLabelSheetTypesList).SetModified(DocumentContext(&lookup));
    EXPECT_TRUE(lookup.IsModified());
}

TEST_F(NamedListCollections, RoundTripKeepsEveryList)
{
    CDatabaseDocument saved;
    FillSomeLists(saved);
    const std::vector<BYTE> bytes = StoredDatabase(saved);
    // tag, format 7, collections present, 17 of them
    EXPECT_EQ("0CFD0700011100", HexOfBytes(bytes, kNewHeaderLength, 7));

    CDatabaseDocument loaded;
    LoadDatabase(loaded, bytes);
    CString text;
    EXPECT_TRUE(ListOf(loaded, kLabelSheetTypesList).m_items.Lookup("Avery L7160", text));
    EXPECT_EQ(3, ListOf(loaded, kLabelSheetTypesList).GetPicture("Avery L7160"));
    EXPECT_TRUE(ListOf(loaded, kVatCodesList).m_items.Lookup("Zero", text));
    EXPECT_EQ(5, ListOf(loaded, kThirdDecodingFormatsList).GetPicture("Tattoo"));
    EXPECT_EQ(0, ListOf(loaded, kExpenseTypesList).GetCount());
    EXPECT_EQ(bytes, StoredDatabase(loaded));
}

TEST_F(NamedListCollections, ListsOfALaterProgramAreReadAndDropped)
{
    CDatabaseDocument later;
    FillSomeLists(later);
    auto extra = std::make_unique<CNamedListCollection>();
    extra->GetList().SetItem("Unknown", "a1,1,a", 1);
    later.AddItemType(std::move(extra));
    const std::vector<BYTE> bytes = StoredDatabase(later);
    EXPECT_EQ("0CFD0700011200", HexOfBytes(bytes, kNewHeaderLength, 7));

    CDatabaseDocument loaded;
    LoadDatabase(loaded, bytes);
    ASSERT_EQ(kDocumentNamedListCount, loaded.GetItemTypeCount());
    EXPECT_EQ(5, ListOf(loaded, kThirdDecodingFormatsList).GetPicture("Tattoo"));
    // What follows the lists is read in its place.
    ASSERT_EQ(1, loaded.GetAutoCompleteTerms().GetSize());
    EXPECT_EQ(CString("Agouti"), loaded.GetAutoCompleteTerms()[0]);
    CString text;
    EXPECT_TRUE(loaded.GetNamedTexts().Lookup("Show", text));
    EXPECT_EQ("0CFD0700011100", HexOfBytes(StoredDatabase(loaded), kNewHeaderLength, 7));
}

// The same database as an older program wrote it: format 6, the lists without their check values.
std::vector<BYTE> WithoutListChecks(CDatabaseDocument& doc, std::vector<BYTE> bytes)
{
    constexpr size_t kFormatOffset = kNewHeaderLength + 2;
    constexpr size_t kCheckLength = 2;
    bytes[kFormatOffset] = 6;
    size_t at = kNewHeaderLength + 7;
    for (int n = 0; n < doc.GetItemTypeCount(); ++n) {
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            doc.GetItemType(n)->Serialize(ar);
            ar.Close();
        }
        at += size_t(file.GetLength());
        bytes.erase(bytes.begin() + long(at), bytes.begin() + long(at + kCheckLength));
    }
    return bytes;
}

TEST_F(NamedListCollections, AChangedByteInAStoredListIsRefusedWhereItsCheckValueIsStored)
{
    CDatabaseDocument saved;
    FillSomeLists(saved);
    ListOf(saved, kContactTitlesList).SetItem("Professor", "a1,1,a", 0);
    const std::vector<BYTE> bytes = StoredDatabase(saved);
    const std::vector<BYTE> old = WithoutListChecks(saved, bytes);
    const std::string name = "Professor";
    for (const std::vector<BYTE>& file : {bytes, old}) {
        std::vector<BYTE> damaged = file;
        const auto found = std::search(damaged.begin(), damaged.end(), name.begin(), name.end());
        ASSERT_NE(found, damaged.end());
        found[4] = 0xFF;
        const bool checked = file[kNewHeaderLength + 2] == 7;

        CDatabaseDocument loaded;
        if (checked) {
            try {
                LoadDatabase(loaded, damaged);
                ADD_FAILURE() << "the damaged list was read";
            } catch (CFileFormatException& e) {
                EXPECT_EQ(IDS_FILE_INVALID_REGISTER_DATA_ENCOUNTERED, e.m_nMessageId);
            }
            LoadDatabase(loaded, file);
        } else {
            // An older file has no check value to compare: it opens as it stands (the damaged name
            // no longer pairs with its picture, and the title is dropped unseen), and an undamaged
            // one is saved in the newest format.
            LoadDatabase(loaded, damaged);
            CString text;
            EXPECT_FALSE(ListOf(loaded, kContactTitlesList).m_items.Lookup("Professor", text));
            CDatabaseDocument converted;
            LoadDatabase(converted, file);
            EXPECT_EQ(bytes, StoredDatabase(converted));
        }
        EXPECT_EQ(5, ListOf(loaded, kThirdDecodingFormatsList).GetPicture("Tattoo"));
    }
}

TEST_F(NamedListCollections, RegisteringBodyNamesComeSorted)
{
    CDatabaseDocument doc;
    CNamedItemType& bodies = ListOf(doc, kRegisteringBodiesList);
    for (LPCTSTR name : {"NCS", "acba", "BCC"})
        bodies.SetItem(name, "a1,1,a", 0);
    CStringArray names;
    names.Add("stale");
    doc.GetRegisteringBodyNames(names);
    ASSERT_EQ(3, names.GetSize());
    EXPECT_EQ(CString("acba"), names[0]);
    EXPECT_EQ(CString("BCC"), names[1]);
    EXPECT_EQ(CString("NCS"), names[2]);

    CDocumentCollection::SetMaker(nullptr);
    CDatabaseDocument bare;
    bare.GetRegisteringBodyNames(names);
    EXPECT_EQ(0, names.GetSize());
}
