#include "store/registers/PagingFile.h"

#include <cerrno>

namespace {

struct CArmedPagingFault
{
    CPagingFault m_kind = CPagingFault::read;
    int m_nCountdown = 0; // 0: disarmed
    bool m_bLasting = false;
    bool m_bStruck = false;
};
CArmedPagingFault g_armedPagingFault;
int g_nPagingOperations[2] = {};

// Counts one operation against the armed fault; true when the fault strikes it.
bool PagingFaultStrikes(CPagingFault operation)
{
    ++g_nPagingOperations[int(operation)];
    CArmedPagingFault& armed = g_armedPagingFault;
    if (armed.m_kind != operation) return false;
    if (armed.m_bStruck) return armed.m_bLasting;
    if (armed.m_nCountdown == 0 || --armed.m_nCountdown > 0) return false;
    armed.m_bStruck = true;
    return true;
}

} // namespace

void FailPagingFileOperationForTests(CPagingFault fault, int nth, BOOL lasting)
{
    g_armedPagingFault.m_kind = fault;
    g_armedPagingFault.m_nCountdown = nth > 0 ? nth : 0;
    g_armedPagingFault.m_bLasting = nth > 0 && lasting;
    g_armedPagingFault.m_bStruck = false;
}

int CountPagingFileOperationsForTests(CPagingFault fault)
{
    return g_nPagingOperations[int(fault)];
}

void ResetPagingFileOperationCountsForTests()
{
    g_nPagingOperations[0] = g_nPagingOperations[1] = 0;
}

UINT CPagingFile::CStream::Read(void* buffer, UINT count)
{
    if (PagingFaultStrikes(CPagingFault::read)) CFileException::ThrowOsError(EIO, GetFilePath());
    return CAppendBufferedFile::Read(buffer, count);
}

void CPagingFile::CStream::Write(const void* buffer, UINT count)
{
    if (PagingFaultStrikes(CPagingFault::write)) CFileException::ThrowOsError(ENOSPC, GetFilePath());
    CAppendBufferedFile::Write(buffer, count);
}

CFile* CPagingFile::Open()
{
    if (m_file.IsOpen()) return &m_file;
    auto pName = std::make_unique<CTempFileName>();
    // An exclusive creation, so that nothing put at the name beforehand is ever written through.
    if (!pName->CreateFile()) return nullptr;
    if (!m_file.Open(*pName, CFile::modeReadWrite | CFile::typeBinary)) return nullptr;
    m_pName = std::move(pName);
    return &m_file;
}

void CPagingFile::Discard()
{
    if (m_file.IsOpen()) m_file.Abort();
    // The name's destructor deletes the file.
    m_pName.reset();
}
