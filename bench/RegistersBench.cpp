// A register of 100,000 records, each the worked example of the packed value block (two flags, a
// short text, a date and a number), saved through the archive to a temporary file and loaded back,
// through archives with the documents' buffer, against writing and reading the same number of bytes
// through plain 64 KB buffers (goal: within 2x).
// The load reports every byte malloc hands out for the loaded register against its file size (goal:
// under 3x), and one field is decoded straight from the packed entries of every record.

#include "BenchMain.h"
#include "platform/base/Archive.h"
#include "platform/base/Document.h"
#include "platform/base/File.h"
#include "store/records/Record.h"
#include "store/registers/Cluster.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/DateField.h"
#include "store/schema/FieldType.h"
#include "store/schema/IntField.h"
#include "store/schema/RecordSchema.h"
#include "bench/PlainFileIo.h"
#include "bench/ProcessMemory.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRecords = 100000;
constexpr int kFirstFlag = 383;
constexpr int kSecondFlag = 384;
constexpr int kNoteText = 2;
constexpr int kBornDate = 378;
constexpr int kCountNumber = 393;

const CRecordSchema& BenchSchema();

class CBenchRecord : public CRecord
{
    DECLARE_DYNCREATE(CBenchRecord)
public:
    CBenchRecord()
    {
        m_pSchema = &BenchSchema();
        SizeValueArrays();
    }
    CRecord* Clone() const override { return nullptr; }
};
IMPLEMENT_DYNCREATE(CBenchRecord, CRecord)

struct CBenchSchema
{
    CBenchSchema()
    {
        schema.AddChoiceField(kFirstFlag, 0, "F\nF\nF\nF\n4", nullptr, nullptr, -1, -1, -1);
        schema.AddChoiceField(kSecondFlag, 0, "G\nG\nG\nG\n4", nullptr, nullptr, -1, -1, -1);
        schema.AddTextField(kNoteText, 0, "N\nN\nN\nN\n20", "");
        schema.AddDateField(kBornDate, 0, "B\nB\nB\nB\n10");
        schema.AddCountField(kCountNumber, 0, "C\nC\nC\nC\n4");
        schema.Finish();
        schema.m_nRecordTag = 0x9C;
        schema.m_nRecordVersion = 2;
        schema.m_nLastPlainVersion = 0;
        schema.m_strTypeName = "Cavy";
        schema.m_pRecordClass = RUNTIME_CLASS(CBenchRecord);
    }
    CRecordSchema schema;
};

const CRecordSchema& BenchSchema()
{
    static CBenchSchema type;
    return type.schema;
}

struct CWorkload
{
    CWorkload()
    {
        table = std::make_unique<CRegisterTable>();
        reg = std::make_unique<CRegister>();
        reg->Attach(*table, BenchSchema());
        for (int r = 0; r < kRecords; ++r) {
            CRecord* pRecord = reg->CreateRecordObject();
            pRecord->SetFieldFlag(kFirstFlag, TRUE);
            pRecord->SetFieldText(kNoteText, "Ann");
            pRecord->SetFieldDate(kBornDate, CPartialDate(2005, 3, 7));
            pRecord->SetFieldNumber(kCountNumber, -5);
            reg->m_allocated.Add(r);
            reg->PlaceRecord(CRegister::kAddRecord, r, pRecord);
        }
        path = (std::filesystem::temp_directory_path() /
                ("pellidor-registers-bench-" + std::to_string(::getpid()) + ".bin"))
                   .string();
        Save(*reg);
        bytes = std::filesystem::file_size(path);
    }
    ~CWorkload() { std::filesystem::remove(path); }

    void Save(CRegister& r) const
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store, CDocument::kArchiveBufferSize);
        r.Serialize(ar);
        ar.Close();
    }
    void Load(CRegister& r) const
    {
        CFile file(path.c_str(), CFile::modeRead);
        CArchive ar(&file, CArchive::load, CDocument::kArchiveBufferSize);
        ar.m_bNewFormat = TRUE;
        r.Serialize(ar);
    }

    std::unique_ptr<CRegisterTable> table;
    std::unique_ptr<CRegister> reg;
    std::string path;
    uintmax_t bytes = 0;
};

CWorkload& GetWorkload()
{
    static CWorkload workload;
    return workload;
}

void BM_RegisterSave(benchmark::State& state)
{
    CWorkload& w = GetWorkload();
    for (auto _ : state)
        w.Save(*w.reg);
    state.counters["bytes"] = double(w.bytes);
}
BENCHMARK(BM_RegisterSave)->Unit(benchmark::kMillisecond);

void BM_PlainWrite(benchmark::State& state)
{
    CWorkload& w = GetWorkload();
    for (auto _ : state)
        PlainWrite(w.path, w.bytes, false);
    // The register's file is needed again by the loads.
    w.Save(*w.reg);
}
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);

void BM_RegisterLoad(benchmark::State& state)
{
    CWorkload& w = GetWorkload();
    CRegisterTable table;
    CRegister reg;
    reg.Attach(table, BenchSchema());
    // The memory the loaded register holds, measured once outside the timed loads.
    const size_t before = MallocInUse();
    w.Load(reg);
    const size_t used = MallocInUse() - before;
    for (auto _ : state) {
        state.PauseTiming();
        reg.DeleteContents();
        state.ResumeTiming();
        w.Load(reg);
    }
    state.counters["bytes"] = double(w.bytes);
    state.counters["memory_per_file_byte"] = double(used) / double(w.bytes);
}
BENCHMARK(BM_RegisterLoad)->Unit(benchmark::kMillisecond);

void BM_PlainRead(benchmark::State& state)
{
    CWorkload& w = GetWorkload();
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainRead(w.path));
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

void BM_GetStoredFieldValue(benchmark::State& state)
{
    CWorkload& w = GetWorkload();
    for (auto _ : state) {
        long long sum = 0;
        for (int r = 0; r < kRecords; ++r) {
            std::unique_ptr<CFieldType> value(w.reg->GetStoredFieldValue(r, kCountNumber));
            sum += static_cast<const CIntFieldType*>(value.get())->m_nNumber;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["records"] = kRecords;
}
BENCHMARK(BM_GetStoredFieldValue)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
