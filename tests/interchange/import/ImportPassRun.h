#pragma once
// One pass over the import tests' database, driven record by record as the progress dialog's Add
// command drives it, inside a transaction that the pass commits when it ends.

#include "interchange/import/ImportPass.h"
#include "store/document/RegistersDocument.h"
#include "tests/interchange/import/ImportFixture.h"

#include <memory>

class CPassRun
{
public:
    CPassRun(CImportDatabase& db, int recordType, BOOL automatic)
        : m_db(db), m_importer(db.Document(), recordType)
    {
        m_importer.m_bAutomaticMode = automatic;
        db.Document().BeginUpdate(0);
        m_pass = std::make_unique<CImportPass>(m_importer);
    }
    ~CPassRun() { End(); }

    // Hands the record over and imports it; a record that stays is dropped before the next one.
    BOOL Import(const CPreparedRecord& record)
    {
        m_importer.Hand(record);
        const BOOL imported = m_pass->ImportCurrentRecord();
        m_pass->ClearCurrentRecord();
        return imported;
    }
    // Starts the next pass in the same transaction.
    void NextPass() { m_pass = std::make_unique<CImportPass>(m_importer); }
    // Runs the link pass and commits.
    void End()
    {
        if (!m_pass) return;
        m_pass->LinkRecords();
        m_pass.reset();
        m_db.Document().EndUpdate(TRUE);
    }
    CImportPass& Pass() { return *m_pass; }
    CStandInImporter& Importer() { return m_importer; }
    CImportOptions& Options() { return m_importer.m_options; }

private:
    CImportDatabase& m_db;
    CStandInImporter m_importer;
    std::unique_ptr<CImportPass> m_pass;
};
