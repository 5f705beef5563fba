#include "pedigree/forms/gui/TextPedigreeConfigDlg.h"

#include "text/NameCharacters.h"
#include "pedigree/forms/AncestorOptions.h"
#include "pedigree/forms/SubjectOptions.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/MessageMap.h"
#include "resources/asks.h"
#include "resources/pedigree_forms.h"
#include "resources/text_forms.h"
#include "store/document/NamedListCollection.h"
#include "store/document/RegisterDatabase.h"
#include "store/document/RegistersDocument.h"
#include "store/namedlists/DataFormat.h"
#include "store/namedlists/NamedItemType.h"
#include "text/TermTable.h"
#include "ui/asks/TextEntryDlg.h"
#include "ui/dialogs/MessageHelpers.h"

BEGIN_MESSAGE_MAP(CTextPedigreeConfigDlg, CTextFormWizardDlg)
ON_EN_CHANGE(IDC_PEDIGREE_GENERATIONS, &CTextPedigreeConfigDlg::OnGenerationsChanged)
ON_BN_CLICKED(IDC_PEDIGREE_GENDER_CODED, &CTextPedigreeConfigDlg::OnGenderCoded)
ON_BN_CLICKED(IDC_PEDIGREE_TITLES, &CTextPedigreeConfigDlg::OnTitles)
ON_CBN_SELCHANGE(IDC_TEXT_FORM_STYLE, &CTextPedigreeConfigDlg::OnResetStyles)
ON_BN_CLICKED(IDC_TEXT_PEDIGREE_RESET_STYLES, &CTextPedigreeConfigDlg::OnResetStyles)
END_MESSAGE_MAP()

namespace {

constexpr LPCTSTR kImportableCaption = "Importable Text Pedigree";
constexpr LPCTSTR kImportablePrompt =
    "You have chosen to create an importable text pedigree layout.\n\nIf you expect to import text "
    "pedigrees defined by this layout, you will need a decoding format that is compatible with this "
    "layout.\n\nIf you would like ~AppName~ to automatically create such a format, enter a name for it "
    "below:";
constexpr LPCTSTR kProposedFormatName = "FORMAT NAME";

// Only a single animal's pedigree can be read back into an animal's ancestors.
bool IsSingleAnimalKind(int pedigreeKind)
{
    return pedigreeKind == 1 || pedigreeKind == kAnimalPedigree;
}

} // namespace

CTextPedigreeConfigDlg::CTextPedigreeConfigDlg(CTextPedigreeFormType& type, CRegister* reg,
                                               LPCTSTR layoutName, int styleId, CWnd* pParent, BOOL isForm)
    : CTextFormWizardDlg(type, IDD_TEXT_PEDIGREE_CONFIG, layoutName, styleId, pParent, isForm),
      m_pedigreeType(type), m_pRegister(reg), m_style(type.GetChoiceStyle({m_strStyle, styleId})),
      m_panel(PSP_NO_WIDTHS, kMinGenerations, kMaxGenerations, &GetAncestorOptionCatalogue(), 0, "unused",
              "unused", reg)
{
}

BOOL CTextPedigreeConfigDlg::OnInitDialog()
{
    m_panel.OnInit(this);
    if (CWnd* importable = GetDlgItem(IDC_TEXT_PEDIGREE_IMPORTABLE))
        importable->EnableWindow(IsSingleAnimalKind(m_pedigreeType.m_nPedigreeKind));
    const BOOL result = CTextFormWizardDlg::OnInitDialog();
    m_panel.m_bLocked = FALSE;
    OnGenerationsChanged();
    return result;
}

void CTextPedigreeConfigDlg::DoDataExchange(CDataExchange* pDX)
{
    CTextFormWizardDlg::DoDataExchange(pDX);
    m_panel.Exchange(pDX, m_style);
    DDX_Check(pDX, IDC_TEXT_PEDIGREE_COMPACT, m_style.m_nCompact);
    DDX_StyleDescBox(pDX, IDC_TEXT_PEDIGREE_HEADING, m_heading,
                     "This is the style of the top part of the pedigree - i.e. this selects the information "
                     "that is displayed in the main details.",
                     &GetSubjectOptionCatalogue(m_pedigreeType.m_nPedigreeKind), 0, m_pRegister);
    DDX_StyleValue(pDX, IDC_TEXT_PEDIGREE_HEADING, m_style.m_headingStyle);
    DDX_Check(pDX, IDC_TEXT_PEDIGREE_IMPORTABLE, m_style.m_nImportable);
}

void CTextPedigreeConfigDlg::OnGenerationsChanged()
{
    m_panel.OnGenerationsChanged();
    int generations = 0;
    if (CWnd* reset = GetDlgItem(IDC_TEXT_PEDIGREE_RESET_STYLES))
        reset->EnableWindow(m_panel.ReadGenerations(generations));
}

void CTextPedigreeConfigDlg::OnResetStyles()
{
    m_panel.ReadGenerations(m_style.m_nGenerations);
    CString layout;
    if (auto* styles = static_cast<CComboBox*>(GetDlgItem(IDC_TEXT_FORM_STYLE));
        styles && styles->GetCurSel() >= 0)
        styles->GetLBText(styles->GetCurSel(), layout);
    m_style.ApplyStyleCode(m_pedigreeType.GetChoiceColumnStyle({layout, -1}), m_pedigreeType.m_nPedigreeKind);
    m_panel.RefreshStyles(m_style);
    if (m_heading.m_hWnd) m_heading.SetStyle(m_style.m_headingStyle);
}

INT_PTR CTextPedigreeConfigDlg::DoModal()
{
    const INT_PTR result = CTextFormWizardDlg::DoModal();
    if (result != IDOK || !m_style.m_nImportable) return result;
    CRegistersDocument* database = DatabaseOf(m_pRegister);
    CNamedItemType* formats = FindDocumentNamedList(database, kThirdDecodingFormatsList);
    if (formats && OfferImportableFormat(*formats, m_style, GetParent())) database->SetModifiedFlag(TRUE);
    return result;
}

BOOL OfferImportableFormat(CNamedItemType& formats, const CTextPedigreeStyle& style, CWnd* parent)
{
    CString initial = kProposedFormatName;
    for (;;) {
        CTextEntryDlg dialog(IDD_TEXT_ENTRY_WIDE, parent);
        dialog.SetCaptionF("%s", kImportableCaption);
        dialog.m_strPrompt = SubstitutedTerms(kImportablePrompt);
        dialog.m_strInitial = initial;
        dialog.m_strAllowedChars = kNameCharacters;
        dialog.m_bAllowEmpty = FALSE;
        if (dialog.DoModal() != IDOK) return FALSE;
        if (formats.m_items.PLookup(dialog.m_strValue)) {
            ShowWarningMsg(nullptr, 0,
                           "There is already a text pedigree decoding format with the name '%s'.\n\nPlease "
                           "choose a different name.",
                           dialog.m_strValue.GetString());
            initial = dialog.m_strValue;
            continue;
        }
        CDataFormat format;
        format.Reset();
        format.m_strDefinition = BuildDecodingFormatText(style);
        formats.SetItem(dialog.m_strValue, format.ToText(), CDataFormat::kDataFormatPicture);
        return TRUE;
    }
}

namespace {

CTextFormTypeWizard* MakeTextPedigreeConfigDlg(CTextPedigreeFormType& type, CRegister* reg,
                                               LPCTSTR layoutName, int styleId, CWnd* parent, BOOL isForm)
{
    return new CTextPedigreeConfigDlg(type, reg, layoutName, styleId, parent, isForm);
}

} // namespace

void InstallTextPedigreeConfigDlg()
{
    SetTextPedigreeWizardFactory(MakeTextPedigreeConfigDlg);
}
