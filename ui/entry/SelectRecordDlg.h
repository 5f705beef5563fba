#pragma once
// CSelectRecordDlg: the small dialog that asks for one record of a record type through the type's own
// record selector, for example the father of an animal. Its caption and prompt name what is chosen;
// OK without a record is refused.

#include "platform/base/String.h"
#include "ui/entry/RecordEntryDlg.h"

#include <memory>

class CRecordSelector;
class CRegister;

class CSelectRecordDlg : public CRecordDlg
{
    DECLARE_DYNAMIC(CSelectRecordDlg)
public:
    static constexpr int kNoRecord = 1048576;

    // The selector is made for the register's record type by its schema (the generic one when the type
    // names none). Set m_nSelected before running the dialog to preselect a record.
    CSelectRecordDlg(UINT nIDTemplate, CWnd* pParentWnd, CRegister* pRegister, LPCTSTR lpszNoun, int nFlags,
                     int nRestriction, int nSelectorKind, LPCTSTR lpszHint, LPCTSTR lpszIndex,
                     LPCTSTR lpszIndex2);
    ~CSelectRecordDlg() override;

    BOOL OnInitDialog() override;
    CRecordSelector* GetSelector() const { return m_pSelector.get(); }

    int m_nSelected = kNoRecord;
    CRegister* m_pRegister;
    CString m_strNoun;
    int m_nFlags;
    // Kept for the record types' selectors, which narrow their lists by it; the generic one has its
    // valid-records index for that.
    int m_nRestriction;
    int m_nSelectorKind;
    CString m_strHint;
    CString m_strIndex;
    CString m_strIndex2;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    std::unique_ptr<CRecordSelector> m_pSelector;
};
