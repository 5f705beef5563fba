/*
 * Runs one two-page wizard for both cover sheets and hutch cards, with the differences held in a
 * small table of template ids, control ids and hint text. Choosing an overall style on the layout
 * page makes the details page replace its options with that style's and show them if its box
 * exists. The options are filled at construction, so they can be taken from a wizard that was
 * never shown. Two factories are registered, one for each kind of form.
 */
#include "pedigree/charts/gui/windows/CoverSheetWizard.h"

#include "pedigree/forms/SubjectOptions.h"
#include "platform/gui/MessageMap.h"
#include "platform/gui/Wnd.h"
#include "pedigree/charts/HutchCardFormType.h"
#include "resources/cover_sheets.h"
#include "resources/hutch_cards.h"

// The values are matched by position, so they must follow the field order of CDetailsWizardPages:
// layout template, details template, hint, display, reset button.
CDetailsWizardPages CoverSheetWizardPages()
{
    return {IDD_COVER_SHEET_LAYOUT, IDD_COVER_SHEET_DETAILS,
            "These are the details that are shown on the pedigree cover sheet.", IDC_COVER_SHEET_DETAILS,
            IDC_COVER_SHEET_DETAILS_RESET};
}

CDetailsWizardPages HutchCardWizardPages()
{
    return {IDD_HUTCH_CARD_LAYOUT, IDD_HUTCH_CARD_DETAILS, "These are the details that will be displayed.",
            IDC_HUTCH_CARD_DETAILS, IDC_HUTCH_CARD_DETAILS_RESET};
}

CCoverSheetLayoutPage::CCoverSheetLayoutPage(CCoverSheetWizard& sheet, CRegister* reg,
                                             CCoverSheetFormType& type, LPCTSTR layoutName, int styleId,
                                             BOOL isForm, UINT nIDTemplate)
    : CLayoutPreviewPage(nIDTemplate, reg, type, layoutName, styleId, isForm), m_sheet(sheet)
{
}

// Options picked by hand on the details page are lost here, because the new style's set overwrites
// them.
void CCoverSheetLayoutPage::OnOverallStyleChanged(int overallStyle)
{
    m_sheet.m_detailsPage.SetOverallStyle(overallStyle);
}

// The page table is copied because both factories pass a temporary, which is gone once the wizard
// is built, while the ids are needed whenever the page exchanges data or gets a command.
CCoverSheetDetailsPage::CCoverSheetDetailsPage(int layoutCode, int overallStyle,
                                               const CDetailsWizardPages& pages)
    : CMyPropertyPage(pages.detailsTemplate), m_nLayoutCode(layoutCode), m_nOverallStyle(overallStyle),
      m_pages(pages)
{
    m_details.Apply(m_nLayoutCode, m_nOverallStyle);
    // The breeder places each detail in its own part of the box.
    m_change.m_bAlignment = TRUE;
}

BOOL CCoverSheetDetailsPage::OnInitDialog()
{
    return CMyPropertyPage::OnInitDialog();
}

void CCoverSheetDetailsPage::DoDataExchange(CDataExchange* pDX)
{
    CMyPropertyPage::DoDataExchange(pDX);
    // The control ids come from the table, so one exchange serves both templates. The box is set
    // up before its value is exchanged.
    DDX_StyleDescBox(pDX, int(m_pages.detailsDisplay), m_change, m_pages.detailsHint,
                     &GetSubjectOptionCatalogue(m_nLayoutCode), 0, nullptr);
    DDX_StyleValue(pDX, int(m_pages.detailsDisplay), m_details.m_options);
}

// A message map entry needs an id fixed at compile time, but this one is read from m_pages, so the
// click is tested by hand. Other commands go on to the base class.
BOOL CCoverSheetDetailsPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The two wizards' pages have their "Reset" under their own ids.
    if (LOWORD(wParam) == m_pages.detailsReset && HIWORD(wParam) == BN_CLICKED) {
        // Applying the current style again brings back its details and drops changes made with the
        // box.
        SetOverallStyle(m_nOverallStyle);
        return TRUE;
    }
    return CMyPropertyPage::OnCommand(wParam, lParam);
}

void CCoverSheetDetailsPage::SetOverallStyle(int overallStyle)
{
    m_nOverallStyle = overallStyle;
    m_details.Apply(m_nLayoutCode, m_nOverallStyle);
    // Before the first data exchange the box has no window; the options then wait in m_details for
    // that exchange.
    if (m_change.m_hWnd) m_change.SetStyle(m_details.m_options);
}

// m_layoutPage must stay declared before m_detailsPage, which asks it for the overall style while
// the members are being built.
CCoverSheetWizard::CCoverSheetWizard(CCoverSheetFormType& type, CRegister* reg, LPCTSTR layoutName,
                                     int styleId, CWnd* pParent, BOOL isForm,
                                     const CDetailsWizardPages& pages)
    : CFormWizardSheetBase(reg, type, pParent, isForm),
      m_layoutPage(*this, reg, type, layoutName, styleId, isForm, pages.layoutTemplate),
      m_detailsPage(type.GetLayoutCode(), m_layoutPage.GetOverallStyle(), pages)
{
    // The details box of a sheet or card shows nothing until a record fills it, and a picture box
    // nothing until it has a picture: the preview shows where each box lies on the page or label.
    m_layoutPage.m_bPreviewBoxes = TRUE;
    AddPage(&m_layoutPage);
    AddPage(&m_detailsPage);
    m_pMainPage = &m_layoutPage;
    // The layout first, then the details: Back and Next between them, Finish on the last.
    PushPagePath(&m_layoutPage, &m_detailsPage);
}

void InstallCoverSheetWizard()
{
    SetCoverSheetWizardFactory([](CCoverSheetFormType& type, CRegister* reg, LPCTSTR layoutName, int styleId,
                                  CWnd* parent, BOOL isForm) -> CCoverSheetFormTypeWizard* {
        return new CCoverSheetWizard(type, reg, layoutName, styleId, parent, isForm);
    });
    // Hutch cards use the same class with another page table, so a change to the wizard affects
    // both kinds of form.
    SetHutchCardWizardFactory([](CCoverSheetFormType& type, CRegister* reg, LPCTSTR layoutName, int styleId,
                                 CWnd* parent, BOOL isForm) -> CCoverSheetFormTypeWizard* {
        return new CCoverSheetWizard(type, reg, layoutName, styleId, parent, isForm, HutchCardWizardPages());
    });
}
