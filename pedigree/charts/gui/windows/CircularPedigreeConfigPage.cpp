#include "pedigree/charts/gui/windows/CircularPedigreeConfigPage.h"

#include "forms/designer/gui/BoxPropertySheet.h"
#include "pedigree/charts/gui/windows/RingCustomTextDlg.h"
#include "pedigree/forms/AncestorOptions.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "pedigree/forms/SubjectOptions.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/MessageMap.h"
#include "platform/gui/Messages.h"
#include "platform/gui/Wnd.h"
#include "resources/circular_pedigree.h"
#include "resources/pedigree_forms.h"
#include "store/document/RegisterDatabase.h"
#include "store/document/RegistersDocument.h"
#include "store/namedlists/DocumentItemTypes.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/values/gui/FixedDecimalExchange.h"

#include <algorithm>

namespace {

// The centre shows a single animal's details.
constexpr int kCentreLayout = 2;
constexpr LPCTSTR kCentreHint =
    "These are the details that are shown in the centre of the pedigree - i.e. for "
    "the ~animal~ whose pedigree this is.";
constexpr LPCTSTR kNoCustomText =
    "You have not given any custom text or the text style.\n\nThis does not make sense!";

} // namespace

BOOL CCircularCustomTextButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const bool clicked = message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED;
    if (!clicked || !m_pOwner || m_nRing < 0 || !m_pOwner->HasCustomText(m_nRing))
        return CStyleDescBox::OnChildNotify(message, wParam, lParam, pResult);
    m_pOwner->EditCustomText(m_nRing);
    if (pResult) *pResult = 0;
    return TRUE;
}

BEGIN_MESSAGE_MAP(CCircularPedigreeConfigPage, CMyPropertyPage)
ON_EN_CHANGE(IDC_PEDIGREE_GENERATIONS, &CCircularPedigreeConfigPage::OnGenerationsChanged)
ON_BN_CLICKED(IDC_PEDIGREE_GENDER_CODED, &CCircularPedigreeConfigPage::OnGenderCoded)
ON_BN_CLICKED(IDC_PEDIGREE_SINGLE_COLOUR, &CCircularPedigreeConfigPage::OnGenderCoded)
ON_CONTROL_RANGE(BN_CLICKED, IDC_CIRCULAR_ADVANCED, IDC_CIRCULAR_ADVANCED_LAST,
                 &CCircularPedigreeConfigPage::OnRingAdvanced)
ON_BN_CLICKED(IDC_CIRCULAR_CENTRE_ADVANCED, &CCircularPedigreeConfigPage::OnCentreAdvanced)
ON_BN_CLICKED(IDC_CIRCULAR_RESET_STYLES, &CCircularPedigreeConfigPage::OnResetStyles)
ON_BN_CLICKED(IDC_CIRCULAR_RESET_SIZES, &CCircularPedigreeConfigPage::OnResetSizes)
END_MESSAGE_MAP()

CCircularPedigreeConfigPage::CCircularPedigreeConfigPage(const CCircularPedigreeElement& element,
                                                         CNamedItemType* textStyles, LPARAM context)
    : CMyPropertyPage(IDD_CIRCULAR_PEDIGREE_CONFIG), m_table(element.m_table),
      m_customMask(element.m_customMask),
      m_panel(PSP_TOTAL_WIDTH | PSP_GENDER_COLOURS, CGenerationTextTable4::kMinCircularGenerations,
              CGenerationTextTable4::kMaxCircularGenerations, &GetAncestorOptionCatalogue(), 0, "size",
              "sizes", nullptr),
      m_pTextStyles(textStyles), m_textStylesContext(context)
{
    for (int ring = 0; ring < kRings; ++ring) {
        m_customMarkup[ring] = element.m_customMarkup[ring];
        m_customStyle[ring] = element.m_customStyle[ring];
        m_buttons[size_t(ring)].m_pOwner = this;
        m_buttons[size_t(ring)].m_nRing = ring;
    }
    for (int row = 0; row < CPedigreeStylePanel::kMaxRows; ++row) {
        m_panel.SetRowButton(row, &m_buttons[size_t(row + 1)]);
        m_panel.AddRowControl(row, IDC_CIRCULAR_ADVANCED + row);
    }
}

int CCircularPedigreeConfigPage::AdvancedId(int ring) const
{
    return ring == 0 ? IDC_CIRCULAR_CENTRE_ADVANCED : IDC_CIRCULAR_ADVANCED + ring - 1;
}

BOOL CCircularPedigreeConfigPage::OnInitDialog()
{
    m_panel.OnInit(this);
    const BOOL result = CMyPropertyPage::OnInitDialog();
    m_panel.m_bLocked = FALSE;
    for (int ring = 0; ring < kRings; ++ring)
        RefreshRing(ring);
    OnGenerationsChanged();
    return result;
}

void CCircularPedigreeConfigPage::DoDataExchange(CDataExchange* pDX)
{
    CMyPropertyPage::DoDataExchange(pDX);
    m_panel.Exchange(pDX, m_table);
    DDX_StyleDescBox(pDX, IDC_CIRCULAR_CENTRE_DESC, RingButton(0), kCentreHint,
                     &GetSubjectOptionCatalogue(kCentreLayout), kCentreLayout, nullptr);
    DDX_StyleValue(pDX, IDC_CIRCULAR_CENTRE_DESC, m_table.m_centreStyle);
    DDX_ColourButton(pDX, IDC_CIRCULAR_LINE_COLOUR, m_lineColour,
                     "This is the ~colour~ of the lines within the ancestors.");
    DDX_Colour(pDX, IDC_CIRCULAR_LINE_COLOUR, m_table.m_lineColour);
    // Any measurement will do: no lines at all, or lines of any thickness.
    DDX_Measurement(pDX, IDC_CIRCULAR_LINE_THICKNESS, m_table.m_lineThickness, DDX_FIXED_REPORT_INVALID);
    for (int ring = 0; ring < kRings; ++ring) {
        int ticked = HasCustomText(ring) ? 1 : 0;
        m_settingChecks = TRUE;
        DDX_Check(pDX, AdvancedId(ring), ticked);
        m_settingChecks = FALSE;
        if (pDX->m_bSaveAndValidate) m_customMask = (m_customMask & ~(1u << ring)) | (DWORD(ticked) << ring);
    }
}

void CCircularPedigreeConfigPage::OnGenerationsChanged()
{
    m_panel.OnGenerationsChanged();
    int generations = 0;
    const BOOL valid = m_panel.ReadGenerations(generations);
    for (int nId : {IDC_CIRCULAR_RESET_STYLES, IDC_CIRCULAR_RESET_SIZES})
        if (CWnd* button = GetDlgItem(nId)) button->EnableWindow(valid);
}

void CCircularPedigreeConfigPage::OnRingAdvanced(UINT nId)
{
    OnAdvanced(int(nId) - IDC_CIRCULAR_ADVANCED + 1);
}

void CCircularPedigreeConfigPage::RefreshRing(int ring)
{
    if (!m_hWnd) return;
    const BOOL custom = HasCustomText(ring);
    CStyleDescBox& button = RingButton(ring);
    if (custom && button.m_hWndDesc) CWnd::FromHandle(button.m_hWndDesc)->SetWindowText("Custom");
    m_settingChecks = TRUE;
    CheckDlgButton(AdvancedId(ring), custom ? BST_CHECKED : BST_UNCHECKED);
    m_settingChecks = FALSE;
}

void CCircularPedigreeConfigPage::OnAdvanced(int ring)
{
    if (m_settingChecks || !m_hWnd) return;
    const BOOL ticked = IsDlgButtonChecked(AdvancedId(ring)) == BST_CHECKED;
    if (ticked != HasCustomText(ring)) {
        const DWORD bit = 1u << ring;
        m_customMask = ticked ? (m_customMask | bit) : (m_customMask & ~bit);
        CStyleDescBox& button = RingButton(ring);
        if (ticked) {
            // The user starts from what the ring would show without a custom text.
            int generations = CGenerationTextTable4::kMinCircularGenerations;
            m_panel.ReadGenerations(generations);
            MakeDefaultRingTexts(ring, generations, button.m_value, m_customMarkup[ring],
                                 &m_customStyle[ring]);
        } else {
            button.SetStyle(button.m_value);
        }
    }
    RefreshRing(ring);
}

void CCircularPedigreeConfigPage::EditCustomText(int ring)
{
    for (;;) {
        CRingCustomTextDlg dialog(GetParent(), m_customMarkup[ring], m_customStyle[ring], m_pTextStyles,
                                  m_textStylesContext);
        if (dialog.DoModal() != IDOK) return;
        if (!dialog.m_markup.IsEmpty() && !dialog.m_styleName.IsEmpty()) {
            m_customMarkup[ring] = dialog.m_markup;
            m_customStyle[ring] = dialog.m_styleName;
            return;
        }
        ShowWarningMsg(nullptr, 0, "%s", kNoCustomText);
    }
}

void CCircularPedigreeConfigPage::OnResetStyles()
{
    int generations = 0;
    if (!m_panel.ReadGenerations(generations)) return;
    m_customMask = 0;
    m_table.m_nGenerations = generations;
    m_table.ApplyDefaultDetails(GetDefaultPedigreeColumnStyle());
    m_panel.RefreshStyles(m_table);
    RingButton(0).SetStyle(m_table.m_centreStyle);
    for (int ring = 0; ring < kRings; ++ring)
        RefreshRing(ring);
}

void CCircularPedigreeConfigPage::OnResetSizes()
{
    int generations = 0;
    if (!m_panel.ReadGenerations(generations)) return;
    m_table.m_nGenerations = generations;
    m_table.ApplyDefaultSizes();
    m_panel.RefreshWidths(m_table);
    m_panel.RefreshTotal(m_table);
}

BOOL CCircularPedigreeConfigPage::ApplyTo(CCircularPedigreeElement& element) const
{
    BOOL changed = FALSE;
    if (!m_table.IsEqual(element.m_table)) {
        element.m_table = m_table;
        changed = TRUE;
    }
    if (m_customMask != element.m_customMask) {
        element.m_customMask = m_customMask;
        changed = TRUE;
    }
    const int rings = std::min(element.m_table.m_nGenerations + 1, kRings);
    for (int ring = 0; ring < rings; ++ring) {
        // An edited text of a ring without its bit is kept but changes nothing drawn.
        if (HasCustomText(ring) && (m_customMarkup[ring] != element.m_customMarkup[ring] ||
                                    m_customStyle[ring] != element.m_customStyle[ring]))
            changed = TRUE;
        element.m_customMarkup[ring] = m_customMarkup[ring];
        element.m_customStyle[ring] = m_customStyle[ring];
    }
    return changed;
}

namespace {

CCircularPedigreeConfigPage* FindAncestorsPage(CBoxPropertySheet& sheet)
{
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        if (auto* page = dynamic_cast<CCircularPedigreeConfigPage*>(sheet.GetPage(i))) return page;
    return nullptr;
}

} // namespace

void InstallCircularPedigreePages()
{
    SetBoxKindPages('c', {[](CFormBox& box, CBoxPropertySheet& sheet) {
                              // A box the charts' maker did not make is kept as it was read, without a page.
                              if (const auto* element = dynamic_cast<const CCircularPedigreeElement*>(&box))
                                  sheet.AddPage(new CCircularPedigreeConfigPage(
                                      *element, TextStyleListOf(sheet.m_pRegister),
                                      DocumentContext(DatabaseOf(sheet.m_pRegister))));
                          },
                          [](CFormBox& box, CBoxPropertySheet& sheet) {
                              auto* element = dynamic_cast<CCircularPedigreeElement*>(&box);
                              const CCircularPedigreeConfigPage* page = FindAncestorsPage(sheet);
                              return element && page && page->ApplyTo(*element);
                          }});
}
