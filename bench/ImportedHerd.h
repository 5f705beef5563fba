#pragma once
// The herd as a breeder has it after bringing it in from a genealogy program: the program-saved herd's
// GEDCOM file (HerdGedcom.h) imported through the program's GEDCOM import into a new database with the
// standard indexes, then saved. Written once per process into a private temporary folder, removed at
// exit.

#include "bench/HerdGedcom.h"
#include "bench/LinkedHerd.h"
#include "interchange/import/ImportDriver.h"
#include "interchange/import/ImportSession.h"
#include "interchange/import/gedcom/GedcomImport.h"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

// The GEDCOM import of a file's bytes into a database's animals, run without its dialog.
class CGedcomBenchImporter : public CImportSession
{
public:
    CGedcomBenchImporter(CHerdDatabase& db, const std::string& file)
        : CImportSession(db.GetDocument(), m_options, kHerdAnimals), m_file(file),
          m_source(db.GetRegister(kHerdAnimals))
    {
        m_bAutomaticMode = TRUE;
    }
    void CopyOptions(CImportOptions&, const CImportOptions&) override {}
    CString OpenSource(LPCTSTR) override { return m_source.OpenBytes(m_options, m_file); }
    void CloseSource(LPCTSTR) override { m_source.Close(); }
    BOOL ReadNextRecord(BOOL& error) override { return m_source.ReadRecord(*this, error); }

    CImportGedcomOptions m_options;
    const std::string& m_file;
    CGedcomSource m_source;
};

struct CImportedHerdWorkload
{
    CImportedHerdWorkload()
    {
        folder = std::filesystem::temp_directory_path() /
                 ("pellidor-imported-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        path = (folder / "imported.cav").string();
        {
            CLinkedHerd herd(EHerdStart::kEmpty);
            CGedcomBenchImporter importer(herd.database, HerdGedcom());
            added = RunImport(importer).m_nAdded;
            herd.database.Save(CString::FromUtf8(path));
        }
        bytes = std::filesystem::file_size(path);
    }
    ~CImportedHerdWorkload() { std::filesystem::remove_all(folder); }

    CString Path() const { return CString::FromUtf8(path); }

    std::filesystem::path folder;
    std::string path;
    uintmax_t bytes = 0;
    int added = 0;
};

inline CImportedHerdWorkload& GetImportedHerdWorkload()
{
    static CImportedHerdWorkload workload;
    return workload;
}
