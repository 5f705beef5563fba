#pragma once
// The entry dialog of an animal title (876): its full and short form and the highlight style its
// holders' names are shown in, chosen from the styles of the titles database it belongs to. An empty
// style means no highlight; a typed style the list lacks is refused with the list's offer to add it.

#include "ui/controls/gui/MyComboBox.h"
#include "ui/controls/gui/MyEdit.h"
#include "ui/entry/RecordEntryEditDlg.h"

class CNamedItemType;
class CTitleRecord;

class CTitleEntryDlg : public CRecordEditDlg
{
public:
    CTitleEntryDlg(CTitleRecord* pRecord, BOOL bNewRecord, int nEntryFlags, LPCTSTR caption,
                   CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // The highlight styles of the database that holds the record; null when it keeps none.
    CNamedItemType* GetStyles() const;
    void ExchangeStyle(CDataExchange* pDX);

    CString m_strCaption;
    CMyEdit m_fullTitle;
    CMyEdit m_shortTitle;
    CMyComboBox m_style;
};

// Makes CTitleRecord::OpenEntryDialog open the dialog.
void InstallTitleEntryDialog();
