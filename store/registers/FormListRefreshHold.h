#pragma once
// CFormListRefreshHold: holds back the form list refreshes of a table's registers' clears for as long
// as it lives (CRegister::HoldFormListRefresh), so that a road which clears the registers several times
// before loading them makes the stock forms once. Release refreshes the lists a clear left stale; a
// hold ended by an exception leaves them to be refreshed when first read.

#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"

class CFormListRefreshHold
{
public:
    explicit CFormListRefreshHold(CRegisterTable& table) : m_pTable(&table)
    {
        for (int n = 0; n < table.GetCount(); ++n)
            table.GetAt(n)->HoldFormListRefresh();
    }
    ~CFormListRefreshHold() { End(FALSE); }
    CFormListRefreshHold(const CFormListRefreshHold&) = delete;
    CFormListRefreshHold& operator=(const CFormListRefreshHold&) = delete;

    void Release() { End(TRUE); }

private:
    void End(BOOL refresh)
    {
        CRegisterTable* table = m_pTable;
        m_pTable = nullptr;
        if (!table) return;
        // Every hold ends before any refresh, so that a refresh that throws leaves no register held.
        for (int n = 0; n < table->GetCount(); ++n)
            table->GetAt(n)->EndFormListRefreshHold();
        if (!refresh) return;
        for (int n = 0; n < table->GetCount(); ++n)
            table->GetAt(n)->RefreshStaleFormLists();
    }

    CRegisterTable* m_pTable;
};
