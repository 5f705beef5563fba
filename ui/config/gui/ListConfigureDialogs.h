#pragma once
// The Configure dialogs of the breeding database's own lists: the five plain name lists (names only,
// wider name characters, a plain list) and the VAT or tax codes (items with properties and summaries).

#include "ui/config/gui/NamedItemsDlg.h"

class CNameListKind;
class CVatCodeKind;

class CNameListItemsDlg : public CNamedItemsDlg
{
    DECLARE_DYNAMIC(CNameListItemsDlg)
public:
    CNameListItemsDlg(const CNameListKind& kind, LPARAM context, CWnd* pParent = nullptr);
};

class CVatCodesDlg : public CNamedItemsDlg
{
    DECLARE_DYNAMIC(CVatCodesDlg)
public:
    CVatCodesDlg(const CVatCodeKind& kind, LPARAM context, CWnd* pParent = nullptr);
};
