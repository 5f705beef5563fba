/*
 * Pins one record of a register while the holder lives, and hands the record out only while the
 * register's generation is the one noted when the pin was taken.
 */
#include "store/registers/RecordPtr.h"

#include "store/registers/Register.h"

CRecordPtr::CRecordPtr(CRegister* pRegister, int r)
{
    Bind(pRegister, r);
}

CRecordPtr::~CRecordPtr()
{
    Release();
}

void CRecordPtr::Bind(CRegister* pRegister, int r)
{
    // Unpins through the old register and number, which the next lines overwrite.
    Release();
    m_pRegister = pRegister;
    m_nNumber = r;
    m_nGeneration = pRegister->GetGeneration();
    m_pRegister->GetRecord(r);
    m_bPinned = m_pRegister->PinRecord(r);
}

void CRecordPtr::Release()
{
    // A register cleared since took the pin away with its clusters.
    if (m_bPinned && IsCurrent()) m_pRegister->UnpinRecord(m_nNumber);
    m_bPinned = FALSE;
}

BOOL CRecordPtr::IsCurrent() const
{
    return m_pRegister && m_pRegister->GetGeneration() == m_nGeneration;
}

CRecord* CRecordPtr::Get() const
{
    return m_bPinned && IsCurrent() ? m_pRegister->GetRecord(m_nNumber) : nullptr;
}
