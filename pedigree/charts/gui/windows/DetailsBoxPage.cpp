/*
 * Edits a details box's settings on a copy and stores them in the box when the sheet's changes are
 * taken. The copy's m_custom flag decides whether the button opens the option chooser or the box's
 * own texts, and what the description shows. Once the button has a window, the options last chosen
 * are in its m_value; m_details.m_style catches up at a data exchange or when the custom style
 * goes off. The installer registers one callback that adds the page and another that compares and
 * stores.
 */
#include "pedigree/charts/gui/windows/DetailsBoxPage.h"

#include "forms/model/CoverSheetElement.h"
#include "pedigree/charts/DetailsAreas.h"
#include "pedigree/charts/gui/windows/CustomTextButton.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "pedigree/forms/SubjectOptions.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/MessageMap.h"
#include "platform/gui/Wnd.h"
#include "resources/cover_sheets.h"

namespace {

// The certificates' and pedigree headings' layouts place their details themselves; every other
// layout lets the breeder choose each detail's part of the box.
bool LayoutTakesAlignments(int layout)
{
    // Layouts 1 to 6 pass by the range and 9, 11 and 13 one by one, so 7, 8, 10 and 12 give false,
    // as do zero and anything above 13.
    return (layout >= 1 && layout <= 6) || layout == 9 || layout == 11 || layout == 13;
}

} // namespace

BOOL CDetailsStyleButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const bool clicked = message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED;
    // A click is taken over only while the custom style is on; a button without a page acts as a
    // plain option chooser.
    if (!clicked || !m_pPage || !m_pPage->m_details.m_custom)
        return CStyleDescBox::OnChildNotify(message, wParam, lParam, pResult);
    m_pPage->EditCustomTexts();
    if (pResult) *pResult = 0;
    return TRUE;
}

BEGIN_MESSAGE_MAP(CDetailsBoxPage, CBoxPropertyPage)
ON_BN_CLICKED(IDC_DETAILS_BOX_CUSTOM, &CDetailsBoxPage::OnCustomClicked)
ON_BN_CLICKED(IDC_DETAILS_BOX_RESET, &CDetailsBoxPage::OnReset)
END_MESSAGE_MAP()

CDetailsBoxPage::CDetailsBoxPage(const CFormElementSet& details, CRegister* reg)
    : CBoxPropertyPage(IDD_DETAILS_BOX_PAGE, reg), m_details(details)
{
    // The button is a member of the page, so this pointer stays good for as long as the button
    // exists.
    m_change.m_pPage = this;
    m_change.m_bAlignment = LayoutTakesAlignments(m_details.m_kind);
}

BOOL CDetailsBoxPage::OnInitDialog()
{
    const BOOL result = CBoxPropertyPage::OnInitDialog();
    ShowDescription();
    return result;
}

void CDetailsBoxPage::DoDataExchange(CDataExchange* pDX)
{
    CBoxPropertyPage::DoDataExchange(pDX);
    DDX_StyleDescBox(pDX, IDC_DETAILS_BOX_DESCRIPTION, m_change,
                     "These are the details that are shown in the main 'details' box.",
                     &GetSubjectOptionCatalogue(m_details.m_kind), 0, m_pRegister);
    // While custom, the options wait unchanged in the button for the custom style to go off.
    DDX_StyleValue(pDX, IDC_DETAILS_BOX_DESCRIPTION, m_details.m_style);
    // The flag travels through a local for DDX_Check and is written back only on saving. On
    // loading, the description comes last, since "Custom" has to replace the text the style
    // exchange has just put there.
    BOOL custom = m_details.m_custom ? TRUE : FALSE;
    DDX_Check(pDX, IDC_DETAILS_BOX_CUSTOM, custom);
    if (pDX->m_bSaveAndValidate)
        m_details.m_custom = custom;
    else
        ShowDescription();
}

void CDetailsBoxPage::ShowDescription()
{
    if (!m_change.m_hWnd) return;
    if (!m_details.m_custom) {
        // Giving the button its own value again rewrites the description that "Custom" had
        // covered. "Custom" itself goes straight to the display and leaves m_value alone.
        m_change.SetStyle(m_change.m_value);
        return;
    }
    if (CWnd* description = GetDlgItem(IDC_DETAILS_BOX_DESCRIPTION)) description->SetWindowText("Custom");
}

void CDetailsBoxPage::OnCustomClicked()
{
    SetCustom(IsDlgButtonChecked(IDC_DETAILS_BOX_CUSTOM) ? TRUE : FALSE);
}

void CDetailsBoxPage::SetCustom(BOOL custom)
{
    // Both sides are compared as truth values, and a call that changes nothing ends here.
    // Otherwise ticking an already custom box would start its texts over and lose the user's
    // edits.
    if ((m_details.m_custom != 0) == (custom != FALSE)) return;
    m_details.m_custom = custom ? 1 : 0;
    // With a window the button holds the latest choice, which m_details may not have yet; without
    // one the copy is the source.
    const CStyleValue& shown = m_change.m_hWnd ? m_change.m_value : m_details.m_style;
    if (custom) {
        // The texts start over from the options at each switch to custom, so unticking and ticking
        // again does not bring back earlier edits.
        GenerateDetailsAreas(m_details.m_ownAreas, m_details.m_kind, shown);
    } else {
        m_details.m_style = shown;
        if (m_change.m_hWnd) m_change.SetStyle(m_details.m_style);
    }
    // Setting the check from code sends no click notification, so this does not come back through
    // OnCustomClicked.
    if (m_hWnd) CheckDlgButton(IDC_DETAILS_BOX_CUSTOM, custom ? BST_CHECKED : BST_UNCHECKED);
    ShowDescription();
}

void CDetailsBoxPage::OnReset()
{
    // The flag is cleared before ShowDescription runs, which would otherwise show "Custom" again.
    // The box's own texts are not cleared, just no longer used.
    m_details.m_custom = 0;
    SetDefaultSubjectOptions(m_details.m_kind, GetDefaultPedigreeColumnStyle2(), m_details.m_style);
    if (m_hWnd) {
        CheckDlgButton(IDC_DETAILS_BOX_CUSTOM, BST_UNCHECKED);
        m_change.SetStyle(m_details.m_style);
    }
    ShowDescription();
}

void CDetailsBoxPage::EditCustomTexts()
{
    EditCustomTextAreas(this, m_details.m_ownAreas,
                        "You have not entered any custom data.\n\nThis does not make sense!");
}

void InstallDetailsBoxPage()
{
    SetBoxKindPages('d',
                    {[](CFormBox& box, CBoxPropertySheet& sheet) {
                         if (auto* details = dynamic_cast<CCoverSheetElement*>(&box))
                             sheet.AddPage(new CDetailsBoxPage(details->m_elementSet, sheet.m_pRegister));
                     },
                     [](CFormBox& box, CBoxPropertySheet& sheet) -> BOOL {
                         auto* details = dynamic_cast<CCoverSheetElement*>(&box);
                         if (!details) return FALSE;
                         BOOL changed = FALSE;
                         // The sheet holds other pages too, so each is tested for its type. Only
                         // details that differ are stored, and the result stays FALSE when nothing
                         // did.
                         for (int i = 0; i < sheet.GetPageCount(); ++i)
                             if (auto* page = dynamic_cast<CDetailsBoxPage*>(sheet.GetPage(i));
                                 page && !page->m_details.IsEqual(details->m_elementSet)) {
                                 details->m_elementSet = page->m_details;
                                 changed = TRUE;
                             }
                         return changed;
                     }});
}
