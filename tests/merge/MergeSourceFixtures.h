#pragma once
// A data-source kind whose value is its prompt with the references to other items expanded, a box of
// such items found by Id, and a document with two registers of the registers' test type, standing at
// the places of the contacts and the animals.

#include "merge/MergeDataSource.h"
#include "merge/MergeFieldPart.h"
#include "store/document/RegistersDocument.h"
#include "store/registers/Register.h"
#include "tests/store/registers/RegisterFixtures.h"
#include "values/CurrencyAmount.h"

#include <map>
#include <memory>
#include <string>

// The field reference of a field of the record itself or, with a link field, of the linked record.
inline DWORD MergeFieldRef(int fieldId, int linkField = 0)
{
    return (DWORD(fieldId) << 10) | DWORD(linkField);
}

// A given amount.
inline CCurrencyAmount AmountOf(double value)
{
    CCurrencyAmount amount;
    amount.FromDouble(value);
    amount.m_bHasValue = TRUE;
    return amount;
}

class CPromptSource : public CMergeDataSource
{
public:
    CPromptSource() : CMergeDataSource(FALSE, TRUE, FALSE) {}
    CString WriteText() const override { return WriteBaseText(); }
    BOOL ReadText(LPCTSTR text) override
    {
        ResetBase();
        return ReadBaseText(text);
    }
    CMergeFieldPartDlg* CreateEditDialog() override { return nullptr; }
    BOOL Prepare(SMergeEvaluation& eval, int& flagValue, CString& text) override
    {
        return PrepareAlternateRecord(eval);
    }
    BOOL Collect(SMergeEvaluation& eval, int& flagValue, CString& text) override
    {
        return CollectAlternateRecord(eval) && ExpandItemReferences(m_strPrompt, eval, text);
    }
    using CMergeDataSource::ResetBase;

protected:
    void EvaluateValue(SMergeEvaluation& eval, int& flagValue, CString& text) override
    {
        ++m_nEvaluated;
        flagValue = m_nFlagValue;
        ExpandItemReferences(m_strPrompt, eval, text);
    }

public:
    int m_nFlagValue = kMergeFlagNotGiven;
    int m_nEvaluated = 0;
};

class CPromptItem : public CMergeItemLink
{
public:
    BOOL IsResolved() const override { return m_bResolved; }
    CString GetValueText() const override { return m_strValue; }
    int GetRendition() const override { return m_nRendition; }
    DWORD GetFieldRef() const override { return 0; }
    CMergeDataSource& GetDataSource() override { return m_source; }

    CPromptSource m_source;
    BOOL m_bResolved = FALSE;
    CString m_strValue;
    int m_nRendition = kRenditionText;
};

class CPromptBox : public CMergeItemBox
{
public:
    CPromptItem& Add(const char* id, const char* prompt)
    {
        auto& item = m_items[id];
        item = std::make_unique<CPromptItem>();
        item->m_source.m_strPrompt = prompt;
        return *item;
    }
    CMergeItemLink* FindItem(const CString& id) override
    {
        auto found = m_items.find(std::string(LPCTSTR(id)));
        return found == m_items.end() ? nullptr : found->second.get();
    }

    std::map<std::string, std::unique_ptr<CPromptItem>> m_items;
};

class CMergeTestDocument : public CRegistersDocument
{
public:
    CMergeTestDocument()
    {
        m_register.Attach(GetRegisterTable(), TestRegisterSchema());
        FillTestRegister(m_register, 5);
        m_second.Attach(GetRegisterTable(), TestRegisterSchema());
    }
    CRegister m_register;
    CRegister m_second;
};
