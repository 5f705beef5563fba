#include "tools/dbgen/HerdDatabase.h"

#include "platform/base/Archive.h"
#include "app/RecordTypes.h"
#include "platform/base/File.h"
#include "pedigree/charts/AncestorTreeInstall.h"
#include "records/genetics/engine/GeneticsFormsInstall.h"
#include "reports/ReportFormsInstall.h"
#include "store/document/DatabaseFileSave.h"
#include "store/document/NamedListCollection.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/RegisterLinks.h"

void InstallHerdDatabaseServices()
{
    static const bool installed = [] {
        // Before any record type is described, as the program does: the forms lists a new database
        // saves hold the report and genetics forms the types file then.
        InstallGeneticsForms();
        InstallReportForms();
        InstallAncestorTreeElement();
        InstallNamedListCollections();
        InstallRecordIndexes();
        return true;
    }();
    (void)installed;
}

void AttachHerdRegisters(CRegisterTable& table, CRegister (&registers)[kHerdRegisterCount])
{
    static_assert(kHerdRegisterCount == kRecordTypeCount && int(kHerdContacts) == kContactRecords &&
                  int(kHerdAnimals) == kAnimalRecords && int(kHerdMatings) == kMatingRecords &&
                  int(kHerdVaccinations) == kVaccinationRecords &&
                  int(kHerdTrialMatings) == kTrialMatingRecords && int(kHerdVets) == kVetRecords &&
                  int(kHerdAppointments) == kAppointmentRecords && int(kHerdAccounts) == kAccountingRecords &&
                  int(kHerdShows) == kShowRecords);
    for (int t = 0; t < kHerdRegisterCount; ++t)
        registers[t].Attach(table, RecordTypeSchema(t));
}

CHerdDatabase::CServices::CServices()
{
    InstallHerdDatabaseServices();
}

CHerdDatabase::CHerdDatabase()
{
    AttachHerdRegisters(m_document.GetRegisterTable(), m_registers);
    // As a new database's, the registers start with their types' defaults: the ready-made report and
    // export layouts among them.
    for (CRegister& reg : m_registers)
        reg.SetUpDefaults();
}

void CHerdDatabase::CreateStandardIndexes()
{
    // Keys read through links (parents', breeders' and owners' names) read this database's records
    // while the indexes are built, and nothing after, whichever way the building ends.
    struct CLinksInstalled
    {
        explicit CLinksInstalled(const CRegisterTable& table) : links(table) { SetLinkedRecords(&links); }
        ~CLinksInstalled() { SetLinkedRecords(nullptr); }
        CRegisterLinks links;
    } installed(m_document.GetRegisterTable());
    for (CRegister& reg : m_registers)
        MakeDefaultIndexes(reg);
}

void CHerdDatabase::Save(LPCTSTR path, int backupCount)
{
    SaveDatabaseFile(path, backupCount, FALSE, [this](CFile& file) {
        CArchive ar(&file, CArchive::store, CDocument::kArchiveBufferSize);
        ar.m_pDocument = &m_document;
        m_document.Serialize(ar);
        ar.Close();
    });
}

void CHerdDatabase::Open(LPCTSTR path)
{
    m_document.DeleteContents();
    CFile file(path, CFile::modeRead | CFile::shareDenyWrite);
    CArchive ar(&file, CArchive::load, CDocument::kArchiveBufferSize);
    ar.m_pDocument = &m_document;
    m_document.Serialize(ar);
    ar.Close();
}
