#pragma once
// The list dialog of a record type's HTML forms or HTML form templates: the Configure dialog of named
// items on its tall layout, captioned in the list's words; its naming prompts speak of templates, since
// an HTML form is a template's markup under a name of its own.

#include "ui/registers/gui/OrganiseItemsDlg.h"

class CHtmlFormItemKind;

class CHtmlFormListDlg : public COrganiseItemsDlg
{
    DECLARE_DYNAMIC(CHtmlFormListDlg)
public:
    CHtmlFormListDlg(CHtmlFormItemKind& list, LPARAM context, CWnd* pParent = nullptr);
};

// Makes it the organise dialog of the HTML form lists (ui/registers/gui/RegisterListConfigure.h).
void InstallHtmlFormListDialog();
