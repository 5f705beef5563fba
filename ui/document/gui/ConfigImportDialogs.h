#pragma once
// The dialogs of the import of configuration data: the program's file dialog for the database file,
// the mode choice (dialog 531) and Select Import Configuration Data (dialog 532), whose Cancel All
// ends it with kImportItemsCancelAll.

#include "ui/listdialogs/MultiSelectListDlg.h"

class CNamedItemType;

class CSelectImportItemsDlg : public CMultiSelectListDlg
{
public:
    // The source collection's names, its picture numbers as the items' values; nothing preselected.
    explicit CSelectImportItemsDlg(const CNamedItemType& source, CWnd* pParent = nullptr);

protected:
    void OnCancelAll();

    DECLARE_MESSAGE_MAP()
};

// Installs the three into the import's seam.
void InstallConfigImportDialogs();
