#include "store/registers/RecordPtr.h"

#include "store/registers/Register.h"

CRecordPtr::CRecordPtr(CRegister* pRegister, int r)
    : m_pRegister(pRegister), m_nNumber(r), m_nGeneration(pRegister->GetGeneration())
{
    m_pRegister->GetRecord(r);
    m_bPinned = m_pRegister->PinRecord(r);
}

CRecordPtr::~CRecordPtr()
{
    // A register cleared since took the pin away with its clusters.
    if (m_bPinned && IsCurrent()) m_pRegister->UnpinRecord(m_nNumber);
}

BOOL CRecordPtr::IsCurrent() const
{
    return m_pRegister->GetGeneration() == m_nGeneration;
}

CRecord* CRecordPtr::Get() const
{
    return m_bPinned && IsCurrent() ? m_pRegister->GetRecord(m_nNumber) : nullptr;
}
