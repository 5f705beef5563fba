/*
 * Points the lookup code at a scratch folder and collects document error reports while a test
 * runs, then resets the folder and restores the earlier reporter. Its helpers add a record or
 * store a document in memory.
 */
#include "tests/lookupfiles/LookupFixtures.h"

#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "store/document/LookupDatabaseFiles.h"

LookupFixture::LookupFixture()
{
    InstallLookupTestServices();
    SetLookupDataFolderForTests(m_folder.Path());
    m_previousReporter =
        CDocument::SetErrorReporter([this](const CString& text) { m_reports.push_back(text); });
}

LookupFixture::~LookupFixture()
{
    // The reporter captures `this`, so it must be replaced before the fixture is gone.
    CDocument::SetErrorReporter(m_previousReporter);
    SetLookupDataFolderForTests(nullptr);
}

int LookupFixture::AddBreed(CLookupDatabase& db, std::initializer_list<std::pair<int, const char*>> texts)
{
    db.BeginUpdate(0);
    CRecord* record = db.GetLookupRegister().CreateRecord(nullptr, nullptr, 0, nullptr);
    for (const auto& [fieldId, text] : texts)
        record->SetFieldText(fieldId, text);
    const int r = record->m_nRecordNumber;
    db.GetLookupRegister().CommitNewRecord(record);
    db.EndUpdate(TRUE);
    return r;
}

std::vector<BYTE> LookupFixture::StoredBytes(CLookupDatabase& db)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.m_pDocument = &db;
        db.Serialize(ar);
        // Closing flushes the archive's buffer, so the file's data and length are complete below.
        ar.Close();
    }
    return std::vector<BYTE>(file.GetData(), file.GetData() + file.GetLength());
}
