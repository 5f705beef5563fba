#pragma once
// Test helper: an index of no entries and no conditions, for tests of what the document does with its
// registers' indexes; a test adds the building and checking it watches.

#include "store/registers/RegisterIndex.h"

class CStubIndex : public CRegisterIndex
{
public:
    explicit CStubIndex(const CString& name = CString()) : m_strName(name) {}
    const CString& GetName() const override { return m_strName; }
    const CString& GetDescription() const override { return m_strName; }
    void SetDescription(const CString&) override {}
    int GetKind() const override { return 0; }
    BOOL HasConditions() const override { return FALSE; }
    BOOL NarrowRange(const CIndexConditionList&, int&, int&, int) override { return TRUE; }
    int GetCount() const override { return 0; }
    int GetAt(int) const override { return -1; }
    int InsertRecord(int, int) override { return -1; }
    BOOL RemoveRecord(int, int) override { return FALSE; }
    void OnTagChanged(int, BOOL) override {}
    void OnAllTagsChanged(BOOL) override {}

    CString m_strName;
};
