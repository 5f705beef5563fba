// One transaction that changes every one of 100,000 records of a register whose cache limit is 5,000,
// so that the pre-update objects beyond the limit go to the paging file. It reports the peak memory of
// the transaction against the register's file size (goal: under 3x), counted from the process: every
// byte malloc has handed out for the register as the transaction starts (its mapped cluster buffers
// included), plus the growth of the resident set until the transaction ends, which sees every
// allocation with the allocator's overhead. Its time is measured against packing the same 100,000
// changed records once.

#include "BenchMain.h"
#include "bench/ProcessMemory.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "store/records/Record.h"
#include "store/registers/Cluster.h"
#include "store/registers/PagingFile.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/registers/TransactionHost.h"
#include "store/schema/RecordSchema.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <malloc.h>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr int kRecords = 100000;
constexpr int kCacheLimit = 5000;
constexpr int kNameText = 2;
constexpr int kCountNumber = 393;

const CRecordSchema& TxnBenchSchema();

class CTxnBenchRecord : public CRecord
{
    DECLARE_DYNCREATE(CTxnBenchRecord)
public:
    CTxnBenchRecord()
    {
        m_pSchema = &TxnBenchSchema();
        SizeValueArrays();
    }
    CRecord* Clone() const override { return nullptr; }
};
IMPLEMENT_DYNCREATE(CTxnBenchRecord, CRecord)

struct CTxnBenchSchema
{
    CTxnBenchSchema()
    {
        schema.AddTextField(kNameText, 0, "N\nN\nN\nN\n20", "");
        schema.AddCountField(kCountNumber, 0, "C\nC\nC\nC\n4");
        schema.Finish();
        schema.m_nRecordTag = 0x9B;
        schema.m_nRecordVersion = 1;
        schema.m_strTypeName = "Cavy";
        schema.m_pRecordClass = RUNTIME_CLASS(CTxnBenchRecord);
    }
    CRecordSchema schema;
};

const CRecordSchema& TxnBenchSchema()
{
    static CTxnBenchSchema type;
    return type.schema;
}

// The document's part of a transaction: the paging file and the forced trim of every register.
class CBenchHost : public CTransactionHost
{
public:
    CFile* GetPagingFile() override { return m_paging.Open(); }
    void DiscardPagingFile() override { m_paging.Discard(); }
    void NoteRecordCommitted() override {}
    void SetModified() override {}
    BOOL IsUpdateLocked() const override { return FALSE; }
    void ReleaseLoadedClusters(BOOL release) override
    {
        for (int t = 0; t < m_pTable->GetCount(); ++t)
            m_pTable->GetAt(t)->ReleaseLoadedClusters(release);
    }

    CRegisterTable* m_pTable = nullptr;
    CPagingFile m_paging;
};

struct CTxnWorkload
{
    CTxnWorkload()
    {
        const size_t before = MallocInUse();
        table = std::make_unique<CRegisterTable>();
        host.m_pTable = table.get();
        table->SetTransactionHost(&host);
        reg = std::make_unique<CRegister>();
        reg->Attach(*table, TxnBenchSchema());
        for (int r = 0; r < kRecords; ++r) {
            CRecord* pRecord = reg->CreateRecordObject();
            pRecord->SetFieldText(kNameText, "Ann");
            pRecord->SetFieldNumber(kCountNumber, r);
            reg->m_allocated.Add(r);
            reg->PlaceRecord(CRegister::kAddRecord, r, pRecord);
        }
        PackAll();
        reg->SetCacheLimit(kCacheLimit);
        baseline = before;

        path = (std::filesystem::temp_directory_path() /
                ("pellidor-transactions-bench-" + std::to_string(::getpid()) + ".bin"))
                   .string();
        {
            CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
            CArchive ar(&file, CArchive::store);
            reg->Serialize(ar);
            ar.Close();
        }
        bytes = std::filesystem::file_size(path);
        std::filesystem::remove(path);
    }

    void PackAll()
    {
        for (int c = 0; c <= reg->GetHighestClusterIndex(); ++c)
            if (CCluster* pCluster = reg->GetCluster(c)) pCluster->Pack(reg->m_allocated.GetWord(c));
    }

    CBenchHost host;
    std::unique_ptr<CRegisterTable> table;
    std::unique_ptr<CRegister> reg;
    std::string path;
    size_t baseline = 0;
    uintmax_t bytes = 0;
};

CTxnWorkload& GetTxnWorkload()
{
    static CTxnWorkload workload;
    return workload;
}

void BM_ChangeEveryRecordInOneTransaction(benchmark::State& state)
{
    CTxnWorkload& w = GetTxnWorkload();
    int round = 0;
    size_t peak = 0, peakHeld = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // What the register holds as the transaction starts, then every page the process touches
        // beyond that until it ends.
        ::malloc_trim(0);
        const size_t held = MallocInUse() - w.baseline;
        ResetPeakResident();
        const size_t start = ResidentBytes();
        ++round;
        state.ResumeTiming();
        BeginTableTransaction(*w.table, 0);
        for (int r = 0; r < kRecords; ++r) {
            CRecord* pCopy = w.reg->BeginUpdate(r);
            pCopy->SetFieldNumber(kCountNumber, r + round);
            w.reg->CommitUpdate(pCopy);
        }
        EndTableTransaction(*w.table, TRUE, 0, TRUE);
        if (held + (PeakResidentBytes() - start) > peak) {
            peak = held + (PeakResidentBytes() - start);
            peakHeld = held;
        }
    }
    state.counters["bytes"] = double(w.bytes);
    state.counters["peak_per_file_byte"] = double(peak) / double(w.bytes);
    state.counters["held_at_start_per_file_byte"] = double(peakHeld) / double(w.bytes);
}
BENCHMARK(BM_ChangeEveryRecordInOneTransaction)->Unit(benchmark::kMillisecond);

void BM_PackEveryChangedRecordOnce(benchmark::State& state)
{
    CTxnWorkload& w = GetTxnWorkload();
    w.reg->SetCacheLimit(2 * kRecords);
    for (auto _ : state) {
        state.PauseTiming();
        for (int r = 0; r < kRecords; ++r) {
            CRecord* pRecord = w.reg->CreateRecordObject();
            pRecord->CopyFrom(*w.reg->GetRecord(r));
            delete w.reg->PlaceRecord(CRegister::kReplaceRecord, r, pRecord);
        }
        state.ResumeTiming();
        w.PackAll();
    }
    w.reg->SetCacheLimit(kCacheLimit);
    state.counters["records"] = kRecords;
}
BENCHMARK(BM_PackEveryChangedRecordOnce)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
