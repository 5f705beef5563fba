#pragma once
// The organise dialogs of a record type's configured lists: the Configure dialog of a named list
// (resource 427) over one of the register's lists, captioned "~Organise~ %s", and the one made for
// the list of export layouts.

#include "ui/config/gui/NamedItemsDlg.h"

class CConfigListType;
class CExportLayoutListType;

class COrganiseItemsDlg : public CNamedItemsDlg
{
    DECLARE_DYNAMIC(COrganiseItemsDlg)
public:
    COrganiseItemsDlg(CConfigListType& list, LPARAM context, CWnd* pParent = nullptr);
    // On a dialog template of the Configure dialog's other layouts.
    COrganiseItemsDlg(CConfigListType& list, LPARAM context, UINT nIDTemplate, CWnd* pParent);

    CConfigListType* m_pListType;
};

class COrganiseExportLayoutsDlg : public COrganiseItemsDlg
{
    DECLARE_DYNAMIC(COrganiseExportLayoutsDlg)
public:
    COrganiseExportLayoutsDlg(CExportLayoutListType& list, LPARAM context, CWnd* pParent = nullptr);
};

// Makes the Configure dialog of a record type's report layouts speak of a "Layout" on its buttons, as
// that of the export layouts does; once at start-up.
void InstallReportLayoutsOrganiseDialog();
