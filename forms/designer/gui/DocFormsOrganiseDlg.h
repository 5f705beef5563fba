#pragma once
// The organise dialog of a record type's document forms or document form templates: the Configure
// dialog of named items on its tall layout, in the list's own words.

#include "ui/registers/gui/OrganiseItemsDlg.h"

class CDocFormListType;

class CDocFormsOrganiseDlg : public COrganiseItemsDlg
{
    DECLARE_DYNAMIC(CDocFormsOrganiseDlg)
public:
    CDocFormsOrganiseDlg(CDocFormListType& list, LPARAM context, CWnd* pParent = nullptr);
};

// Makes it the organise dialog of the document form lists (ui/registers/gui/RegisterListConfigure.h).
void InstallDocFormsOrganiseDialog();
