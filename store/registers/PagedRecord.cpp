#include "store/registers/PagedRecord.h"

#include "persist/ByteBuffer.h"
#include "platform/base/Exception.h"
#include "platform/base/File.h"
#include "store/records/Record.h"
#include "store/registers/Cluster.h"
#include "store/registers/Register.h"
#include "store/registers/TransactionHost.h"

#include <vector>

namespace {

void PutWord(BYTE* p, DWORD value)
{
    for (int i = 0; i < 4; ++i)
        p[i] = BYTE(value >> (8 * i));
}

DWORD GetWordAt(const BYTE* p)
{
    return DWORD(p[0]) | DWORD(p[1]) << 8 | DWORD(p[2]) << 16 | DWORD(p[3]) << 24;
}

void ReadExactly(CFile& file, void* buffer, UINT count)
{
    if (count && file.Read(buffer, count) != count)
        AfxThrowFileException(CFileException::endOfFile, -1, file.GetFilePath());
}

} // namespace

BOOL WritePagedRecord(CFile& file, const CRecord& record, CRegister& reg, DWORD& offset)
{
    CByteBuffer packed;
    record.PackValues(&reg, packed);
    const UINT backBytes = UINT(record.m_backReferences.GetSize()) * 4;
    std::vector<BYTE> entry(kPagedHeaderSize + backBytes + packed.GetSize());
    PutWord(&entry[0], DWORD(record.m_nRecordNumber));
    PutWord(&entry[4], record.m_nBackReferenceCount);
    PutWord(&entry[8], backBytes);
    PutWord(&entry[12], packed.GetSize());
    PutWord(&entry[16], record.m_wAttributes);
    for (UINT i = 0; i < backBytes / 4; ++i)
        PutWord(&entry[kPagedHeaderSize + 4 * i], record.m_backReferences[INT_PTR(i)]);
    if (packed.GetSize())
        std::copy(packed.GetData(), packed.GetData() + packed.GetSize(),
                  entry.begin() + kPagedHeaderSize + backBytes);

    ULONGLONG end = 0;
    try {
        end = file.Seek(0, CFile::end);
    } catch (CException&) {
        return FALSE;
    }
    // Offsets are 32-bit words: a file that would pass 4 GiB keeps the object in memory instead.
    if (end + entry.size() > 0xFFFFFFFFull) return FALSE;
    try {
        file.Write(entry.data(), UINT(entry.size()));
    } catch (CException& e) {
        if (CTransactionHost* pHost = reg.GetTransactionHost())
            pHost->ReportPagingWriteFailure(e.GetErrorMessage());
        try {
            file.SetLength(end);
        } catch (CException&) {
            // The torn tail is never read: no offset names it.
        }
        return FALSE;
    }
    offset = DWORD(end);
    return TRUE;
}

int ReadPagedRecordNumber(CFile& file, DWORD offset)
{
    file.Seek(LONGLONG(offset), CFile::begin);
    BYTE number[4];
    ReadExactly(file, number, sizeof number);
    return int(GetWordAt(number));
}

std::unique_ptr<CRecord> ReadPagedRecord(CFile& file, DWORD offset, CRegister& reg)
{
    const ULONGLONG length = file.GetLength();
    file.Seek(LONGLONG(offset), CFile::begin);
    BYTE header[kPagedHeaderSize];
    ReadExactly(file, header, kPagedHeaderSize);
    const int r = int(GetWordAt(&header[0]));
    const DWORD backBytes = GetWordAt(&header[8]);
    const DWORD packedBytes = GetWordAt(&header[12]);
    const DWORD attributes = GetWordAt(&header[16]);
    // Sizes are checked against the file before anything is allocated.
    const ULONGLONG body = ULONGLONG(offset) + kPagedHeaderSize;
    if (r < 0 || r > CRecordSet::kMaxRecordNumber || backBytes % 4 || attributes > 0xFFFF ||
        body + backBytes + packedBytes > length)
        AfxThrowFileException(CFileException::invalidFile, -1, file.GetFilePath());

    std::unique_ptr<CRecord> pRecord(reg.CreateRecordObject());
    pRecord->m_pCluster = reg.GetCluster(r / CCluster::kSlots);
    pRecord->m_nRecordNumber = r;
    pRecord->m_wAttributes = WORD(attributes);
    pRecord->m_nBackReferenceCount = GetWordAt(&header[4]);
    std::vector<BYTE> bytes(backBytes + packedBytes);
    ReadExactly(file, bytes.data(), UINT(bytes.size()));
    pRecord->m_backReferences.SetSize(INT_PTR(backBytes / 4));
    for (DWORD i = 0; i < backBytes / 4; ++i)
        pRecord->m_backReferences[INT_PTR(i)] = GetWordAt(&bytes[4 * i]);
    if (packedBytes && !pRecord->UnpackValues(&reg, bytes.data(), backBytes, packedBytes))
        AfxThrowFileException(CFileException::invalidFile, -1, file.GetFilePath());
    return pRecord;
}
