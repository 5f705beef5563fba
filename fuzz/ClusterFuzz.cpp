// A register's cluster: the offset table and attribute words of 32 records and the packed entries they
// point into, then every slot unpacked, counted and packed again. In a file the offsets and the entries
// each sit behind a check value that a random change almost never matches, so the input here is the
// cluster's contents and the target stores them with their check values before reading them back.

#include "fuzz/FuzzArchive.h"
#include "fuzz/FuzzRegister.h"
#include "persist/IdArray.h"
#include "store/records/Record.h"
#include "store/registers/Cluster.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "tests/store/registers/RegisterFixtures.h"

#include <algorithm>

namespace {

// The stored offset widths: a byte, a word or a double word an offset.
constexpr size_t kOffsetSizes[] = {1, 2, 4};
constexpr WORD kBufferTag = 0xFD04;
constexpr WORD kBufferVersion = 0;
constexpr size_t kTableStart = 2 + 2; // the cluster's tag and format
constexpr size_t kCheckSize = 2;
constexpr size_t kBufferHeaderSize = 2 + 2 + 4; // the buffer's tag, version and size

size_t FixedPartSize(BYTE width)
{
    return 1 + kOffsetSizes[width] * CCluster::kOffsets + 2 * CCluster::kSlots;
}

// The input: the offset width (0 to 2), the offsets and attribute words in their stored form, then the
// bytes of the buffer.
FuzzBytes ClusterRecordOf(const BYTE* data, size_t size)
{
    const BYTE width = BYTE(data[0] % 3);
    const size_t fixed = std::min(size, FixedPartSize(width));
    return StoreFuzzArchive([&](CArchive& ar) {
        ar << CCluster::kTag << CCluster::kFormat;
        ar.BeginCheckRegion();
        ar << width;
        ar.Write(data + 1, UINT(fixed - 1));
        ar << ar.EndCheckRegion();
        ar << kBufferTag << kBufferVersion;
        ar.BeginCheckRegion();
        ar << DWORD(size - fixed);
        ar.Write(data + fixed, UINT(size - fixed));
        ar << ar.EndCheckRegion();
    });
}

// The cluster is not one of the register's own, but unpacking puts it at the front of the register's list
// of clusters in use: the register lets go of it before it is destroyed, however the reading ends.
class CForgetFuzzCluster
{
public:
    explicit CForgetFuzzCluster(CRegister& reg) : m_reg(reg) {}
    ~CForgetFuzzCluster() { m_reg.DeleteContents(); }
    CForgetFuzzCluster(const CForgetFuzzCluster&) = delete;
    CForgetFuzzCluster& operator=(const CForgetFuzzCluster&) = delete;

private:
    CRegister& m_reg;
};

} // namespace

void FuzzOneInput(const BYTE* data, size_t size)
{
    if (size == 0) return;
    const FuzzBytes record = ClusterRecordOf(data, size);
    CRegister& reg = FuzzRegister();
    const CIdArray links({kTestSireLinkId, kTestLineLinkId});
    {
        // As the register reads: a damaged entry refuses its record, the others unpack, and what was
        // read is written again when the register is saved.
        CCluster cluster(&reg, 0);
        CForgetFuzzCluster forget(reg);
        LoadFuzzArchive(record.data(), record.size(), [&](CArchive& ar) { cluster.Serialize(ar); });
        DWORD loaded = 0;
        for (int slot = 0; slot < CCluster::kSlots; ++slot) {
            cluster.CountBackReferences(slot, links);
            try {
                cluster.UnpackEntry(slot, TRUE);
                cluster.MarkChanged(slot);
                loaded |= DWORD(1) << slot;
            } catch (CException&) {
            }
        }
        cluster.Pack(loaded);
    }
    // As check and repair reads: every entry as far as it goes.
    CCluster cluster(&reg, 0);
    CForgetFuzzCluster forget(reg);
    LoadFuzzArchive(record.data(), record.size(), [&](CArchive& ar) { cluster.Serialize(ar); });
    for (int slot = 0; slot < CCluster::kSlots; ++slot)
        cluster.UnpackEntry(slot, FALSE);
}

std::vector<FuzzBytes> FuzzSeeds()
{
    std::vector<FuzzBytes> seeds;
    for (int count : {3, 17, 32}) {
        CRegisterTable table;
        CRegister reg;
        reg.Attach(table, TestRegisterSchema());
        FillTestRegister(reg, count);
        for (int r = 1; r < count; ++r)
            reg.GetRecord(r)->SetFieldLink(kTestSireLink, r - 1);
        CCluster* cluster = reg.GetCluster(0);
        cluster->Pack(reg.m_allocated.GetWord(0));
        const FuzzBytes stored = StoreFuzzArchive([&](CArchive& ar) { cluster->Serialize(ar); });
        // Back from the stored form to the input's: the check values and the buffer's header left out.
        const BYTE width = stored[kTableStart];
        const size_t fixedEnd = kTableStart + FixedPartSize(width);
        FuzzBytes seed(stored.begin() + long(kTableStart), stored.begin() + long(fixedEnd));
        seed.insert(seed.end(), stored.begin() + long(fixedEnd + kCheckSize + kBufferHeaderSize),
                    stored.end() - long(kCheckSize));
        seeds.push_back(seed);
    }
    return seeds;
}
