#pragma once
// CRecordPickDlg: a prompt above the records of an index, one of which the user picks (Select Record,
// 606): some records may be left out, and a preferred one is preselected. A dialog with nothing to pick
// closes at once with Cancel, so that the caller takes it as a refusal.
//
// InstallReplacementChooser makes it the register's way to pick the record that takes over the links
// to a record being deleted.

#include "platform/base/String.h"
#include "store/records/RecordSet.h"
#include "ui/dialogs/MyDialog.h"
#include "ui/lists/gui/RecordListWnd.h"

class CRecordIndex;

class CRecordPickDlg : public CMyDialog
{
    DECLARE_DYNAMIC(CRecordPickDlg)
public:
    static constexpr int kNoRecord = CRecordSet::kNoRecord;

    CRecordPickDlg(UINT nIDTemplate, CWnd* pParentWnd);

    // The text above the list, in place of the template's.
    void SetPrompt(LPCTSTR lpszFormat, ...) __attribute__((format(printf, 2, 3)));

    BOOL OnInitDialog() override;

    CRecordIndex* m_pIndex = nullptr;
    // Records listed but never picked; none when null.
    const CRecordSet* m_pExcluded = nullptr;
    int m_nPreferred = kNoRecord;
    // After OK.
    int m_nPicked = kNoRecord;
    CString m_strPrompt;

protected:
    void OnOK() override;

    CRecordListWnd m_list;
};

// The Replace Link question of deleting a record: the register's records by "d-uniq" but the one being
// deleted. Called once at start-up.
void InstallReplacementChooser();
