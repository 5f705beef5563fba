#include "lookupfiles/LoadedLookupDatabase.h"

#include "tests/lookupfiles/LookupFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class LoadedLookup : public LookupFixture
{
protected:
    LoadedLookup()
    {
        m_loaded.Open();
        LookupFieldRequest request;
        CLookupDatabase::InitFieldRequest(request, kBreedFull, nullptr);
        request.m_strOwnText = "Rex";
        EXPECT_TRUE(m_loaded.Edit([&](CLookupDatabase& copy) { return copy.AddRecord(1, &request); }));
    }

    static BOOL AddHimalayan(CLookupDatabase& copy)
    {
        LookupFieldRequest request;
        CLookupDatabase::InitFieldRequest(request, kBreedFull, nullptr);
        request.m_strOwnText = "Himalayan";
        return copy.AddRecord(1, &request);
    }

    CLoadedLookupDatabase m_loaded{[] { return std::make_unique<CTestBreedDatabase>(); }};
};

} // namespace

TEST_F(LoadedLookup, SavedChangeReplacesTheLoadedInstance)
{
    const CLookupDatabase* before = m_loaded.Get();
    ASSERT_TRUE(m_loaded.Edit(&AddHimalayan));
    CLookupDatabase* after = m_loaded.Get();
    EXPECT_NE(after, before);
    EXPECT_EQ(after->GetLookupRegister().GetRecordCount(), 2);
    EXPECT_FALSE(after->IsModified());
    EXPECT_EQ(after->GetPathName(), FilePath());
    CTestBreedDatabase reread;
    reread.Load();
    EXPECT_EQ(reread.GetLookupRegister().GetRecordCount(), 2);
}

TEST_F(LoadedLookup, AbandonedOrUnchangedCopiesLeaveTheLoadedInstance)
{
    const CLookupDatabase* before = m_loaded.Get();
    const std::string bytes = ReadBytes(FilePath());
    EXPECT_FALSE(m_loaded.Edit([](CLookupDatabase& copy) { return AddHimalayan(copy) && FALSE; }));
    EXPECT_FALSE(m_loaded.Edit([](CLookupDatabase&) { return TRUE; }));
    EXPECT_EQ(m_loaded.Get(), before);
    EXPECT_EQ(m_loaded.Get()->GetLookupRegister().GetRecordCount(), 1);
    EXPECT_EQ(ReadBytes(FilePath()), bytes);
    EXPECT_TRUE(m_ui.m_messages.empty());
}

TEST_F(LoadedLookup, AnUnsavedChangeLastsForTheRunAndTheUserIsToldItWillBeLost)
{
    const CLookupDatabase* before = m_loaded.Get();
    const std::string bytes = ReadBytes(FilePath());
    {
        const CFileFaultScope fault(CFileFault::rename, 1);
        EXPECT_TRUE(m_loaded.Edit(&AddHimalayan));
    }
    EXPECT_NE(m_loaded.Get(), before);
    EXPECT_EQ(m_loaded.Get()->GetLookupRegister().GetRecordCount(), 2);
    EXPECT_EQ(ReadBytes(FilePath()), bytes);
    ASSERT_FALSE(m_ui.m_messages.empty());
    EXPECT_EQ(m_ui.m_messages.back().m_text,
              "The change to the breed database could not be saved to its file. It is kept "
              "until the program ends and will then be lost.");
}
