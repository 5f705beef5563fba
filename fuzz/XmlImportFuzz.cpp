// An XML interchange file through the XML import's reader and the import engine into a saved herd
// (FuzzImport.h): its encodings, nesting, records, groups and values by type, each case ending in
// records imported, in one message or in the run cancelled part-way.

#include "fuzz/FuzzImport.h"
#include "interchange/export/XmlExport.h"
#include "interchange/export/XmlExportSettings.h"
#include "interchange/import/xml/XmlContactServices.h"
#include "interchange/import/xml/XmlImportOptions.h"
#include "interchange/import/xml/XmlInterchangeReader.h"
#include "store/indexes/RecordScope.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

class CFuzzXmlImport : public CFuzzImportSession
{
public:
    // The base class is constructed before any member, so it is handed m_options before that
    // member's own constructor has run. The input is copied into m_bytes, which OpenSource later
    // reads instead of a file.
    CFuzzXmlImport(const BYTE* data, size_t size)
        : CFuzzImportSession(m_options, kHerdAnimals, size),
          m_services(CFuzzHerd::Get().Db().GetDocument(), m_options),
          m_bytes(reinterpret_cast<const char*>(data), size),
          m_source(CFuzzHerd::Get().Db().GetRegister(kHerdAnimals), m_services)
    {
    }
    void CopyOptions(CImportOptions& destination, const CImportOptions& source) override
    {
        // These casts are unchecked: both arguments must really be CImportRUROOptions, the type of
        // m_options.
        static_cast<CImportRUROOptions&>(destination)
            .CopyFrom(static_cast<const CImportRUROOptions&>(source));
    }
    CString OpenSource(LPCTSTR) override { return m_source.Open(m_options, MakeXmlMemorySource(m_bytes)); }
    void CloseSource(LPCTSTR) override { m_source.Close(); }
    BOOL ReadNextRecord(BOOL& error) override { return m_source.ReadRecord(*this, error); }

private:
    // Members are built in this order: m_services takes m_options, and m_source takes m_services,
    // so each must stay below what it depends on.
    CImportRUROOptions m_options;
    CXmlContactServices m_services;
    std::string m_bytes;
    CXmlInterchangeSource m_source;
};

} // namespace

void FuzzPrepare()
{
    CFuzzHerd::Get();
}

void FuzzOneInput(const BYTE* data, size_t size)
{
    CFuzzXmlImport import(data, size);
    CFuzzHerd::Get().Import(import);
}

// Returns three seeds: a generated herd exported to a temporary file and read back, then two
// handwritten documents.
std::vector<FuzzBytes> FuzzSeeds()
{
    namespace fs = std::filesystem;
    // The process id keeps fuzzers running side by side from overwriting each other's file.
    const fs::path file =
        fs::temp_directory_path() / ("pellidor-xml-fuzz-seed-" + std::to_string(::getpid()) + ".xml");
    {
        CHerdDatabase herd;
        CRegisterLinks links(herd.GetDocument().GetRegisterTable());
        // The links object dies with this block, so the earlier pointer is put back before then;
        // otherwise the global setting would dangle.
        CLinkedRecords* previous = GetLinkedRecords();
        SetLinkedRecords(&links);
        GenerateHerd(herd, {kMinHerdAnimals, 3});
        CXmlExportSettings settings;
        settings.m_strFile = CString::FromUtf8(file.string());
        CRecordIterator scope;
        scope.CRecordIteratorSet(&herd.GetRegister(kHerdAnimals).m_allocated);
        scope.m_pRegister = &herd.GetRegister(kHerdAnimals);
        RunXmlExport(settings, scope, nullptr);
        SetLinkedRecords(previous);
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // The stream is still open, but POSIX allows unlinking an open file, and its bytes are already
    // in memory.
    fs::remove(file);
    const std::string exported = bytes.str();
    std::vector<FuzzBytes> seeds;
    seeds.emplace_back(exported.begin(), exported.end());
    // A small one of each table with groups, and one in UTF-8.
    const std::string small =
        "<?xml version='1.0' encoding='ISO-8859-15'?><vozu version='2' source='pellidor'><data><t "
        "tid='1'><record>"
        "<f fid='500'>Rex \xA4</f><f fid='509'>20230415</f><f fid='611' format='%a.%b'>1.50</f><g><f "
        "fid='530'>R1</f>"
        "</g><f fid='506'>Sire</f></record></t><t tid='2'><record><f fid='201'>Mrs Ann Breeder</f><g>"
        "<f fid='206'>1 High St</f><f fid='211'>UK</f></g><f fid='213'>01632 "
        "960481</f></record></t></data></vozu>";
    // Both records carry another field after their group closes, so reading must return to record
    // level. Byte A4 is the euro sign in ISO-8859-15.
    seeds.emplace_back(small.begin(), small.end());
    const std::string utf8 =
        "<?xml version='1.0' encoding='UTF-8'?><vozu version='3'><data><t tid='1'><record>"
        "<f fid='500'>B\xC2\xA4\xE2\x80\x9C</f><f fid='804'>a&#013;b</f></record></t></data></vozu>";
    // Here C2 A4 decodes to U+00A4, the currency sign rather than the euro, E2 80 9C to a curly
    // quote, and &#013; to a carriage return inside a value.
    seeds.emplace_back(utf8.begin(), utf8.end());
    return seeds;
}
