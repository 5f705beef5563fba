#pragma once
// The registers of one open database in the order of its record types: a register's position is its
// type index, which links and back-references store.

#include "platform/base/Types.h"

#include <vector>

class CIndexPositions;
class CRegister;
class CTransactionHost;

class CRegisterTable
{
public:
    // The new register's type index.
    int Append(CRegister* pRegister)
    {
        m_registers.push_back(pRegister);
        return int(m_registers.size()) - 1;
    }
    // Null for an index outside the table: type indexes come from files.
    CRegister* GetAt(int typeIndex) const
    {
        return typeIndex >= 0 && size_t(typeIndex) < m_registers.size() ? m_registers[size_t(typeIndex)]
                                                                        : nullptr;
    }
    int GetCount() const { return int(m_registers.size()); }
    // The document that owns the table's transactions; null for a table without one (tests, secondary
    // documents), which trims its registers itself and pages nothing out.
    void SetTransactionHost(CTransactionHost* pHost) { m_pHost = pHost; }
    CTransactionHost* GetTransactionHost() const { return m_pHost; }
    // The database's remembered record of each index; null for a table without settings.
    void SetIndexPositions(CIndexPositions* pPositions) { m_pPositions = pPositions; }
    CIndexPositions* GetIndexPositions() const { return m_pPositions; }
    // Deletions hold the deferred indexes back while they run, so that a cascade brings them up to date
    // once, when the outermost deletion ends. Both give the new count.
    int SuspendDeferredIndexes() { return ++m_nDeferredSuspension; }
    int ResumeDeferredIndexes() { return --m_nDeferredSuspension; }

private:
    std::vector<CRegister*> m_registers;
    CTransactionHost* m_pHost = nullptr;
    CIndexPositions* m_pPositions = nullptr;
    int m_nDeferredSuspension = 0;
};
