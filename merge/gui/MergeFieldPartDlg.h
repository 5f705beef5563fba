#pragma once
// The bases of the pages on which the Merge Field dialog edits a merge item's parts: every page edits
// one part it does not own, exchanges it leniently while the dialog moves between pages, and enables
// its controls by its own rules; a rendition page also knows its part as a rendition.

#include "ui/dialogs/MyPropertyPage.h"

class CMergeFieldPart;
class CMergeRendition;

class CMergeFieldPartDlg : public CMyPropertyPage
{
    DECLARE_DYNAMIC(CMergeFieldPartDlg)
public:
    // The pages are shown without tabs: the caption id is 0.
    CMergeFieldPartDlg(CMergeFieldPart* pPart, UINT nIDTemplate, UINT nIDCaption = 0);

    // Applies the page's rules for enabling its controls from its check boxes and radio buttons.
    virtual void UpdateControls() {}

    // 0 while the Merge Field dialog exchanges a page it is leaving or filling: the exchange then
    // applies none of the page's checks and never fails.
    int m_nValidateOnExchange = 1;
    CMergeFieldPart* m_pPart;
};

class CMergeRenditionDlg : public CMergeFieldPartDlg
{
    DECLARE_DYNAMIC(CMergeRenditionDlg)
public:
    CMergeRenditionDlg(CMergeRendition* pRendition, UINT nIDTemplate);

    CMergeRendition* m_pRendition;
};

// Installs the maker by which the merge item's parts make their edit pages.
void InstallMergePartPages();
