// The archive against plain buffered stdio: about 100 MB of record-like items (scalars, texts,
// counts and blocks), each record inside a check region and every 1024 records inside an outer
// one, written to a temporary file and read back.

#include "BenchMain.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr size_t kTargetBytes = 100u << 20;
constexpr size_t kPoolSize = 4096;
constexpr size_t kRecordsPerGroup = 1024;
constexpr size_t kBlobEvery = 64;
constexpr size_t kBlobSize = 1024;

struct Record
{
    WORD tag;
    DWORD id;
    BYTE flags;
    LONG weight;
    double born;
    CString name;
    short litter;
};

struct Workload
{
    std::vector<Record> pool;
    std::vector<BYTE> blob;
    size_t records = 0;
    std::string path;
};

size_t RecordBytes(const Record& r)
{
    return 2 + 4 + 1 + 4 + 8 + 1 + size_t(r.name.GetLength()) + 2 + 2;
}

const Workload& GetWorkload()
{
    static const Workload workload = [] {
        Workload w;
        std::mt19937 random(2024);
        for (size_t i = 0; i < kPoolSize; ++i) {
            const int length = 5 + int(random() % 36);
            std::string name;
            for (int c = 0; c < length; ++c)
                name += char('a' + random() % 26);
            w.pool.push_back({WORD(random()), DWORD(random()), BYTE(random()), LONG(random()),
                              double(random()) / 7.0, CString(name), short(random())});
        }
        w.blob.resize(kBlobSize);
        for (BYTE& b : w.blob)
            b = BYTE(random());
        size_t total = 0;
        while (total < kTargetBytes) {
            total += RecordBytes(w.pool[w.records % kPoolSize]);
            if (w.records % kBlobEvery == 0) total += 2 + kBlobSize;
            if (w.records % kRecordsPerGroup == 0)
                total += 2; // the group's check word, written when the group ends
            ++w.records;
        }
        w.path = (std::filesystem::temp_directory_path() /
                  ("pellidor-archive-bench-" + std::to_string(::getpid()) + ".bin"))
                     .string();
        return w;
    }();
    return workload;
}

// ---------------------------------------------------------------------------------------------

void StoreAll(CArchive& ar, const Workload& w)
{
    for (size_t i = 0; i < w.records; ++i) {
        if (i % kRecordsPerGroup == 0) ar.BeginCheckRegion();
        const Record& r = w.pool[i % kPoolSize];
        ar.BeginCheckRegion();
        ar << r.tag << r.id << r.flags << r.weight << r.born << r.name << r.litter;
        ar << ar.EndCheckRegion();
        if (i % kBlobEvery == 0) {
            ar.WriteCount(DWORD(w.blob.size()));
            ar.Write(w.blob.data(), UINT(w.blob.size()));
        }
        if (i % kRecordsPerGroup == kRecordsPerGroup - 1 || i + 1 == w.records) ar << ar.EndCheckRegion();
    }
}

// Returns a sum over what was read, so that nothing is optimised away.
size_t LoadAll(CArchive& ar, const Workload& w)
{
    size_t sum = 0;
    Record r;
    std::vector<BYTE> blob(kBlobSize);
    for (size_t i = 0; i < w.records; ++i) {
        if (i % kRecordsPerGroup == 0) ar.BeginCheckRegion();
        ar.BeginCheckRegion();
        ar >> r.tag >> r.id >> r.flags >> r.weight >> r.born >> r.name >> r.litter;
        WORD computed = ar.EndCheckRegion();
        WORD stored;
        ar >> stored;
        if (stored != computed) throw std::runtime_error("check value differs");
        sum += r.id + size_t(r.name.GetLength());
        if (i % kBlobEvery == 0) {
            const DWORD count = ar.ReadCount();
            if (count != blob.size() || ar.Read(blob.data(), count) != count)
                throw std::runtime_error("bad block");
            sum += blob[7];
        }
        if (i % kRecordsPerGroup == kRecordsPerGroup - 1 || i + 1 == w.records) {
            computed = ar.EndCheckRegion();
            ar >> stored;
            if (stored != computed) throw std::runtime_error("group check value differs");
        }
    }
    return sum;
}

// The argument is the archive's buffer size; the program's load/save driver uses 4096.
void BM_Archive(benchmark::State& state)
{
    const Workload& w = GetWorkload();
    const int bufferSize = int(state.range(0));
    for (auto _ : state) {
        {
            CFile file(w.path.c_str(), CFile::modeCreate | CFile::modeWrite);
            CArchive ar(&file, CArchive::store, bufferSize);
            StoreAll(ar, w);
            ar.Close();
        }
        {
            CFile file(w.path.c_str(), CFile::modeRead);
            CArchive ar(&file, CArchive::load, bufferSize);
            benchmark::DoNotOptimize(LoadAll(ar, w));
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 2 * int64_t(std::filesystem::file_size(w.path)));
    std::filesystem::remove(w.path);
}

// ---------------------------------------------------------------------------------------------
// The same items in the same layout with fwrite and fread, one call per item (native byte order,
// which is the stored order on the machines we run on); check words are written as zeros and
// read without being compared.

template <class T> void Put(std::FILE* f, T value)
{
    std::fwrite(&value, sizeof value, 1, f);
}
template <class T> void Get(std::FILE* f, T& value)
{
    if (std::fread(&value, sizeof value, 1, f) != 1) throw std::runtime_error("short file");
}

void PutText(std::FILE* f, const CString& text)
{
    Put(f, BYTE(text.GetLength())); // the pool's texts are all shorter than 255
    std::fwrite(text.GetString(), 1, size_t(text.GetLength()), f);
}

void BM_StdioItems(benchmark::State& state)
{
    const Workload& w = GetWorkload();
    for (auto _ : state) {
        std::FILE* out = std::fopen(w.path.c_str(), "wb");
        for (size_t i = 0; i < w.records; ++i) {
            const Record& r = w.pool[i % kPoolSize];
            Put(out, r.tag), Put(out, r.id), Put(out, r.flags), Put(out, r.weight), Put(out, r.born);
            PutText(out, r.name);
            Put(out, r.litter), Put(out, WORD(0));
            if (i % kBlobEvery == 0) {
                Put(out, WORD(w.blob.size()));
                std::fwrite(w.blob.data(), 1, w.blob.size(), out);
            }
            if (i % kRecordsPerGroup == kRecordsPerGroup - 1 || i + 1 == w.records) Put(out, WORD(0));
        }
        std::fclose(out);

        std::FILE* in = std::fopen(w.path.c_str(), "rb");
        size_t sum = 0;
        Record r;
        std::vector<BYTE> blob(kBlobSize);
        std::string name;
        for (size_t i = 0; i < w.records; ++i) {
            WORD check;
            BYTE length;
            Get(in, r.tag), Get(in, r.id), Get(in, r.flags), Get(in, r.weight), Get(in, r.born),
                Get(in, length);
            name.resize(length);
            if (std::fread(name.data(), 1, length, in) != length) throw std::runtime_error("short file");
            r.name = CString(name);
            Get(in, r.litter), Get(in, check);
            sum += r.id + size_t(r.name.GetLength());
            if (i % kBlobEvery == 0) {
                WORD count;
                Get(in, count);
                if (std::fread(blob.data(), 1, count, in) != count) throw std::runtime_error("short file");
                sum += blob[7];
            }
            if (i % kRecordsPerGroup == kRecordsPerGroup - 1 || i + 1 == w.records) Get(in, check);
        }
        std::fclose(in);
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 2 * int64_t(std::filesystem::file_size(w.path)));
    std::filesystem::remove(w.path);
}

// The archive's own byte stream moved in pieces (the argument): the cost of the file alone. With
// 4096-byte pieces it makes the system calls that the archive's 4096-byte buffer makes.
void BM_StdioStream(benchmark::State& state)
{
    const size_t piece = size_t(state.range(0));
    const Workload& w = GetWorkload();
    std::vector<BYTE> stream;
    {
        CFile file(w.path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        StoreAll(ar, w);
        ar.Close();
    }
    stream.resize(size_t(std::filesystem::file_size(w.path)));
    std::vector<BYTE> back(stream.size());
    std::FILE* seed = std::fopen(w.path.c_str(), "rb");
    if (std::fread(stream.data(), 1, stream.size(), seed) != stream.size())
        throw std::runtime_error("short file");
    std::fclose(seed);

    for (auto _ : state) {
        std::FILE* out = std::fopen(w.path.c_str(), "wb");
        for (size_t at = 0; at < stream.size(); at += piece)
            std::fwrite(stream.data() + at, 1, std::min(piece, stream.size() - at), out);
        std::fclose(out);
        std::FILE* in = std::fopen(w.path.c_str(), "rb");
        for (size_t at = 0; at < back.size(); at += piece)
            std::fread(back.data() + at, 1, std::min(piece, back.size() - at), in);
        std::fclose(in);
        benchmark::DoNotOptimize(back.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 2 * int64_t(stream.size()));
    std::filesystem::remove(w.path);
}

} // namespace

BENCHMARK(BM_Archive)->Arg(4096)->Arg(64 * 1024)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_StdioItems)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_StdioStream)->Arg(4096)->Arg(64 * 1024)->Unit(benchmark::kMillisecond)->MinTime(3.0);

int main(int argc, char** argv)
{
    return RunBenchmarksWithMemory(argc, argv);
}
