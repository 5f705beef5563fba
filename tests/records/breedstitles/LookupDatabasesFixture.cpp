/*
 * Gives each test lookup files in a scratch folder and takes the databases down afterwards. The
 * constructor installs the store services and redirects the folder, so a derived fixture can open
 * a database in its own constructor.
 */
#include "tests/records/breedstitles/LookupDatabasesFixture.h"

#include "records/breedstitles/LookupDatabases.h"
#include "store/document/LookupDatabaseFiles.h"
#include "store/document/NamedListCollection.h"
#include "store/indexes/RecordIndex.h"

namespace {

void InstallStoreServices()
{
    // A static local is initialised once, so the services are installed a single time however many
    // fixtures are built.
    static const bool installed = [] {
        InstallNamedListCollections();
        InstallRecordIndexes();
        return true;
    }();
    (void)installed;
}

} // namespace

LookupDatabasesFixture::LookupDatabasesFixture()
{
    InstallStoreServices();
    SetLookupDataFolderForTests(m_folder.Path());
}

LookupDatabasesFixture::~LookupDatabasesFixture()
{
    // The databases are closed while the scratch folder still exists; the members are destroyed
    // only after this body.
    CloseLookupDatabases();
    SetLookupDataFolderForTests(nullptr);
}

std::vector<CString> LookupDatabasesFixture::Warnings() const
{
    std::vector<CString> texts;
    for (const auto& message : m_ui.m_messages)
        if (message.m_nStyle == kMessageBoxWarning) texts.push_back(message.m_text.c_str());
    return texts;
}
