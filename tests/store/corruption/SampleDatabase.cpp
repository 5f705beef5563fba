#include "SampleDatabase.h"

#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "store/document/NamedListCollection.h"
#include "store/indexes/IndexItemList.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/schema/TextField.h"
#include "tests/store/registers/RegisterFixtures.h"
#include "values/PartialDate.h"

CSampleCollections::CSampleCollections() : m_previous(InstallNamedListCollections()) {}

CSampleCollections::~CSampleCollections()
{
    CDocumentCollection::SetMaker(m_previous);
}

CSampleDatabase::CSampleDatabase()
{
    // As the program does at start-up, so that stored indexes can be read.
    InstallRecordIndexes();
    m_register.Attach(GetRegisterTable(), TestRegisterSchema());
}

void CSampleDatabase::Fill(int count)
{
    for (int r = 0; r < count; ++r) {
        CRecord* pRecord = AddTestRecord(m_register, r);
        pRecord->SetFieldFlag(kTestFlag, r % 3 == 0);
        pRecord->SetFieldDate(kTestDate, CPartialDate(2000 + r / 40, 1 + r % 12, 1 + r % 28));
        // Parents come from earlier records, so the links form generations.
        if (r >= 10) pRecord->SetFieldLink(kTestSireLink, r / 2);
        if (r % 7 == 0 && r > 0) pRecord->SetFieldLink(kTestLineLink, r - 1);
    }
    CIndexItemList keys;
    CFieldItem* key = CTextFieldType().CreateItem(kTestText);
    key->SetAscending(TRUE);
    keys.m_items.Add(key);
    m_register.AddIndex(new CRecordIndex("byname", "By name", &m_register, keys, CIndexConditionList(TRUE),
                                         CRecordIndex::kOrdinary, nullptr, TRUE,
                                         CRecordIndex::kUserIndexImage),
                        0);
    GetAutoCompleteTerms().Add("Agouti");
    GetAutoCompleteTerms().Add("Dalmatian");
    GetNamedTexts().SetAt("Show", "Spring");
}

std::vector<BYTE> CSampleDatabase::StoredBytes()
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.m_pDocument = this;
    Serialize(ar);
    ar.Close();
    return std::vector<BYTE>(file.GetData(), file.GetData() + file.GetLength());
}

void CSampleDatabase::LoadBytes(const std::vector<BYTE>& bytes)
{
    DeleteContents();
    CMemFile file(const_cast<BYTE*>(bytes.data()), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    ar.m_pDocument = this;
    Serialize(ar);
    ar.Close();
}

int CSampleDatabase::Browse()
{
    int records = 0;
    for (int r = 0; r < CRecordIndex::kNoRecord; ++r) {
        if (!m_register.HasRecord(r)) continue;
        m_register.GetRecord(r);
        m_register.GetRecordName(r);
        ++records;
    }
    return records;
}

std::vector<BYTE> MakeSampleDatabaseFile(int count)
{
    CSampleDatabase sample;
    sample.Fill(count);
    return sample.StoredBytes();
}
