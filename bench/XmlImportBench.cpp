// The XML interchange import against the parsing under it: the program-saved herd of 100,000 animals (or
// PELLIDOR_BENCH_ANIMALS) exported by the XML export with its breeders and owners, then imported into an
// empty database, against parsing the same bytes with Expat and empty handlers. Goal: within 10x.

#include "BenchMain.h"
#include "bench/GeneratedDatabase.h"
#include "bench/LinkedHerd.h"
#include "interchange/export/XmlExport.h"
#include "interchange/export/XmlExportSettings.h"
#include "interchange/import/ImportDriver.h"
#include "interchange/import/ImportSession.h"
#include "interchange/import/xml/XmlContactServices.h"
#include "interchange/import/xml/XmlImportOptions.h"
#include "interchange/import/xml/XmlInterchangeReader.h"
#include "store/indexes/RecordScope.h"

#include <benchmark/benchmark.h>
#include <expat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

// The exported herd's bytes, made once.
const std::string& ExportedHerd()
{
    // Both benchmarks use this one string, so they work on identical bytes. If the export leaves
    // no file, the string is empty, and Expat then rejects it for want of a root element.
    static const std::string bytes = [] {
        namespace fs = std::filesystem;
        // The process id keeps two runs at the same time from writing to one file.
        const fs::path file =
            fs::temp_directory_path() / ("pellidor-xml-bench-" + std::to_string(::getpid()) + ".xml");
        {
            CLinkedHerd opened;
            CHerdDatabase& herd = opened.database;
            CXmlExportSettings settings;
            settings.m_strFile = CString::FromUtf8(file.string());
            CRecordIterator scope;
            // The iterator is given pointers into the open herd, so the herd has to outlive the
            // export; the enclosing block closes it only afterwards, before the file is read back.
            scope.CRecordIteratorSet(&herd.GetRegister(kHerdAnimals).m_allocated);
            scope.m_pRegister = &herd.GetRegister(kHerdAnimals);
            RunXmlExport(settings, scope, nullptr);
        }
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        fs::remove(file);
        return text.str();
    }();
    return bytes;
}

class CXmlBenchImporter : public CImportSession
{
public:
    explicit CXmlBenchImporter(CHerdDatabase& db)
        : CImportSession(db.GetDocument(), m_options, kHerdAnimals), m_services(db.GetDocument(), m_options),
          m_source(db.GetRegister(kHerdAnimals), m_services)
    {
        m_bAutomaticMode = TRUE;
    }
    void CopyOptions(CImportOptions&, const CImportOptions&) override {}
    CString OpenSource(LPCTSTR) override
    {
        // The path is ignored: the document comes from the string in memory, so reading the XML
        // file from disk is no part of the timed import.
        return m_source.Open(m_options, MakeXmlMemorySource(ExportedHerd()));
    }
    void CloseSource(LPCTSTR) override { m_source.Close(); }
    BOOL ReadNextRecord(BOOL& error) override { return m_source.ReadRecord(*this, error); }

    CImportRUROOptions m_options;
    // Members are initialised in the order of declaration, whatever the constructor's list says.
    // This one has to stay above m_source, whose constructor receives it.
    CXmlContactServices m_services;
    CXmlInterchangeSource m_source;
};

// Expat calls this for an encoding it does not know itself, and would stop with an error without
// it. Each byte maps to the code point of the same number, so no entry announces a multi-byte
// sequence and convert can stay null.
int XMLCALL Latin9(void*, const XML_Char*, XML_Encoding* info)
{
    for (int c = 0; c < 256; ++c)
        info->map[c] = c;
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}
// With handlers set, even empty ones, Expat still has to prepare names, attributes and text for
// delivery, so that work is in the baseline.
void XMLCALL NoStart(void*, const XML_Char*, const XML_Char**) {}
void XMLCALL NoEnd(void*, const XML_Char*) {}
void XMLCALL NoText(void*, const XML_Char*, int) {}

void BM_ParseWithEmptyHandlers(benchmark::State& state)
{
    const std::string& bytes = ExportedHerd();
    constexpr size_t kBlock = 65536;
    for (auto _ : state) {
        XML_Parser parser = XML_ParserCreate(nullptr);
        XML_SetUnknownEncodingHandler(parser, Latin9, nullptr);
        XML_SetElementHandler(parser, NoStart, NoEnd);
        XML_SetCharacterDataHandler(parser, NoText);
        bool ok = true;
        // The last block may be short: 150,000 bytes go in as 65,536, 65,536 and 18,928. A failed
        // block ends the loop.
        for (size_t at = 0; ok && at < bytes.size(); at += kBlock) {
            const size_t size = std::min(kBlock, bytes.size() - at);
            ok = XML_Parse(parser, bytes.data() + at, int(size), XML_FALSE) == XML_STATUS_OK;
        }
        // The empty final call tells Expat that the input is over; a document cut off before its
        // root element closes fails only here.
        ok = ok && XML_Parse(parser, nullptr, 0, XML_TRUE) == XML_STATUS_OK;
        XML_ParserFree(parser);
        if (!ok) state.SkipWithError("did not parse");
    }
    state.counters["animals"] = BenchAnimals();
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_ParseWithEmptyHandlers)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_XmlImportIntoAnEmptyDatabase(benchmark::State& state)
{
    // Called for its side effect: otherwise the first use would be in OpenSource, and generating
    // the export would count as import time.
    ExportedHerd();
    for (auto _ : state) {
        state.PauseTiming();
        auto database = std::make_unique<CLinkedHerd>(EHerdStart::kEmpty);
        CXmlBenchImporter importer(database->database);
        state.ResumeTiming();
        const CImportResult result = RunImport(importer);
        state.PauseTiming();
        if (result.m_nOutcome != kImportCommitted) state.SkipWithError("not imported");
        database.reset();
        // The check of the outcome and the closing of the database are left out of the time, but
        // the timer has to run again when the iteration ends.
        state.ResumeTiming();
    }
    state.counters["animals"] = BenchAnimals();
}
// The fixed count keeps the library from repeating the import to reach its minimum time.
BENCHMARK(BM_XmlImportIntoAnEmptyDatabase)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
