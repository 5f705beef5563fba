#pragma once
// CDetailsBoxPage: the "Details" page (457) of a details box's properties in design mode. It edits a
// copy of the box's details: the subject's option set chosen with "Change", or, while "Use custom
// style" is ticked, the box's own nine texts, which "Change" then edits in the Custom Text window.

#include "forms/designer/gui/BoxPropertySheet.h"
#include "forms/model/FormElementSet.h"
#include "ui/styles/gui/StyleDescBox.h"

class CDetailsBoxPage;

// The page's "Change" button: the option chooser, or the custom texts while the custom style is on.
class CDetailsStyleButton : public CStyleDescBox
{
public:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    CDetailsBoxPage* m_pPage = nullptr;
};

class CDetailsBoxPage : public CBoxPropertyPage
{
public:
    CDetailsBoxPage(const CFormElementSet& details, CRegister* reg);

    // Ticking starts the custom texts from what the chosen options show; unticking goes back to the
    // options, which ticking never changed.
    void SetCustom(BOOL custom);
    // The usual details of the layout, the custom style off.
    void OnReset() override;
    // The custom texts in the Custom Text window; an all-empty text is refused.
    void EditCustomTexts();

    CFormElementSet m_details;
    CDetailsStyleButton m_change;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCustomClicked();

    DECLARE_MESSAGE_MAP()

private:
    // The options' description, or "Custom" while the custom style is on.
    void ShowDescription();
};

// Gives details boxes ("d") their Details page after the General and Border pages.
void InstallDetailsBoxPage();
