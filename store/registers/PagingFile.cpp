#include "store/registers/PagingFile.h"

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
