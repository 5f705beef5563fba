#pragma once
// CUpdateLock: holds a document's update lock for as long as it lives, or until Release. While the
// lock is held no command is routed to a record and the background index check waits; the document
// hears the last release.

#include "store/registers/TransactionHost.h"

class CUpdateLock
{
public:
    // A null host (a register table without a document) holds nothing.
    explicit CUpdateLock(CTransactionHost* pHost) : m_pHost(pHost)
    {
        if (m_pHost) m_pHost->LockUpdates();
    }
    ~CUpdateLock() { Release(); }
    CUpdateLock(const CUpdateLock&) = delete;
    CUpdateLock& operator=(const CUpdateLock&) = delete;

    void Release()
    {
        if (m_pHost) m_pHost->UnlockUpdates();
        m_pHost = nullptr;
    }

private:
    CTransactionHost* m_pHost;
};
