#include "pedigree/forms/gui/HtmlPedigreeConfigDlg.h"

#include "pedigree/forms/AncestorOptions.h"
#include "pedigree/forms/SubjectOptions.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/MessageMap.h"
#include "platform/gui/SpinButtonCtrl.h"
#include "platform/gui/Wnd.h"
#include "resources/asks.h"
#include "resources/pedigree_forms.h"
#include "resources/text_forms.h"
#include "store/registers/Register.h"
#include "ui/dialogs/MessageHelpers.h"

BEGIN_MESSAGE_MAP(CHtmlPedigreeConfigDlg, CHtmlFormConfigDlg)
ON_EN_CHANGE(IDC_PEDIGREE_GENERATIONS, &CHtmlPedigreeConfigDlg::OnGenerationsChanged)
ON_BN_CLICKED(IDC_PEDIGREE_GENDER_CODED, &CHtmlPedigreeConfigDlg::OnGenderCoded)
ON_BN_CLICKED(IDC_PEDIGREE_TITLES, &CHtmlPedigreeConfigDlg::OnTitles)
ON_BN_CLICKED(IDC_HTML_SHOW_PICTURE, &CHtmlPedigreeConfigDlg::OnSwitches)
ON_BN_CLICKED(IDC_HTML_USE_URL_PREFIX, &CHtmlPedigreeConfigDlg::OnSwitches)
ON_CBN_SELCHANGE(IDC_TEXT_FORM_STYLE, &CHtmlPedigreeConfigDlg::OnResetStyles)
ON_BN_CLICKED(IDC_HTML_RESET_STYLES, &CHtmlPedigreeConfigDlg::OnResetStyles)
ON_BN_CLICKED(IDC_HTML_RESET_WIDTHS, &CHtmlPedigreeConfigDlg::OnResetWidths)
END_MESSAGE_MAP()

namespace {

constexpr int kMinFontSize = 1;
constexpr int kMaxFontSize = 7;
constexpr int kMaxPictureSize = 1000;
// The animal's picture fields a page may show.
constexpr int kPictureFields[] = {21, 89, 90, 91};

void Enable(CWnd* dialog, int nId, BOOL enable)
{
    if (CWnd* item = dialog->GetDlgItem(nId)) item->EnableWindow(enable);
}

} // namespace

CHtmlPedigreeConfigDlg::CHtmlPedigreeConfigDlg(CHtmlPedigreeFormType& type, CRegister* reg,
                                               LPCTSTR layoutName, int styleId, CWnd* pParent, BOOL isForm)
    : CHtmlFormConfigDlg(type, layoutName, styleId, pParent, isForm, IDD_HTML_PEDIGREE_CONFIG),
      m_pedigreeType(type), m_pRegister(reg), m_style(type.GetChoiceStyle({m_strTemplate, styleId})),
      m_panel(PSP_GENDER_COLOURS | PSP_TITLE_COLOURS | PSP_NO_AUTOMATIC, kMinGenerations, kMaxGenerations,
              &GetAncestorOptionCatalogue(), 0, "width", "widths", reg)
{
}

BOOL CHtmlPedigreeConfigDlg::OnInitDialog()
{
    m_panel.OnInit(this);
    if (auto* fields = static_cast<CComboBox*>(GetDlgItem(IDC_HTML_PICTURE_FIELD))) {
        for (const int field : kPictureFields) {
            CString name = m_pRegister ? m_pRegister->GetFieldLabel(field) : CString();
            if (name.IsEmpty()) name.Format("Picture %d", int(&field - kPictureFields) + 1);
            fields->SetItemData(fields->AddString(name), DWORD_PTR(field));
        }
    }
    const BOOL result = CHtmlFormConfigDlg::OnInitDialog();
    m_panel.m_bLocked = FALSE;
    OnSwitches();
    OnGenerationsChanged();
    return result;
}

void CHtmlPedigreeConfigDlg::ExchangeFont(CDataExchange* pDX, int faceId, int sizeId, int boldId,
                                          int italicId, CString& face, int& size, BOOL& bold, BOOL& italic)
{
    DDX_Text(pDX, faceId, face);
    if (pDX->m_bSaveAndValidate && face.IsEmpty()) {
        pDX->PrepareEditCtrl(faceId);
        CString message;
        message.LoadString(IDS_EMPTY_TEXT_REFUSED);
        FailWithWarning(pDX, "%s", LPCTSTR(message));
    }
    CWnd* sizeEdit = CWnd::FromHandle(pDX->PrepareEditCtrl(sizeId));
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(sizeEdit->GetNextWindow()))
        spin->SetRange32(kMinFontSize, kMaxFontSize);
    DDX_Text(pDX, sizeId, size);
    DDV_MinMaxInt(pDX, size, kMinFontSize, kMaxFontSize);
    DDX_Check(pDX, boldId, bold);
    DDX_Check(pDX, italicId, italic);
}

void CHtmlPedigreeConfigDlg::ExchangePictureSize(CDataExchange* pDX, int nId, int& size)
{
    DDX_Text(pDX, nId, size);
    DDV_MinMaxInt(pDX, size, 0, kMaxPictureSize);
}

void CHtmlPedigreeConfigDlg::DoDataExchange(CDataExchange* pDX)
{
    CHtmlFormConfigDlg::DoDataExchange(pDX);
    m_panel.Exchange(pDX, m_style);

    DDX_ColourButton(pDX, IDC_HTML_TITLE_COLOUR, m_titleColour,
                     "This is the ~colour~ of the text in the pedigree title.", "");
    DDX_ColourButton(pDX, IDC_HTML_TITLE_BACKGROUND, m_titleBackground,
                     "This is the background ~colour~ of the pedigree title.", "");
    DDX_Colour(pDX, IDC_HTML_TITLE_COLOUR, m_style.m_titleTextColour);
    DDX_Colour(pDX, IDC_HTML_TITLE_BACKGROUND, m_style.m_titleBackground);
    ExchangeFont(pDX, IDC_HTML_TITLE_FACE, IDC_HTML_TITLE_SIZE, IDC_HTML_TITLE_BOLD, IDC_HTML_TITLE_ITALIC,
                 m_style.m_strTitleFace, m_style.m_nTitleSize, m_style.m_bTitleBold, m_style.m_bTitleItalic);

    DDX_StyleDescBox(pDX, IDC_HTML_HEADING, m_heading,
                     "This is the style of the top part of the pedigree - i.e. this selects the information "
                     "that is displayed in the main details.",
                     &GetSubjectOptionCatalogue(m_pedigreeType.m_nPedigreeKind), 0, m_pRegister);
    DDX_StyleValue(pDX, IDC_HTML_HEADING, m_style.m_headingStyle);
    DDX_ColourButton(
        pDX, IDC_HTML_MAIN_COLOUR, m_mainColour,
        "This is the ~colour~ of the text in the top part of the pedigree (i.e. the main details).", "");
    DDX_ColourButton(
        pDX, IDC_HTML_MAIN_BACKGROUND, m_mainBackground,
        "This is the background ~colour~ of the top part of the pedigree (i.e. the main details).", "");
    DDX_Colour(pDX, IDC_HTML_MAIN_COLOUR, m_style.m_mainTextColour);
    DDX_Colour(pDX, IDC_HTML_MAIN_BACKGROUND, m_style.m_mainBackground);
    ExchangeFont(pDX, IDC_HTML_MAIN_FACE, IDC_HTML_MAIN_SIZE, IDC_HTML_MAIN_BOLD, IDC_HTML_MAIN_ITALIC,
                 m_style.m_strMainFace, m_style.m_nMainSize, m_style.m_bMainBold, m_style.m_bMainItalic);
    DDX_Check(pDX, IDC_HTML_SHOW_PICTURE, m_style.m_bShowPicture);
    if (auto* fields = static_cast<CComboBox*>(GetDlgItem(IDC_HTML_PICTURE_FIELD))) {
        if (pDX->m_bSaveAndValidate) {
            if (fields->GetCurSel() >= 0)
                m_style.m_nPictureField = int(fields->GetItemData(fields->GetCurSel()));
        } else {
            for (int i = 0; i < fields->GetCount(); ++i)
                if (int(fields->GetItemData(i)) == m_style.m_nPictureField) fields->SetCurSel(i);
        }
    }
    ExchangePictureSize(pDX, IDC_HTML_PICTURE_WIDTH, m_style.m_nPictureWidth);
    ExchangePictureSize(pDX, IDC_HTML_PICTURE_HEIGHT, m_style.m_nPictureHeight);

    DDX_ColourButton(pDX, IDC_HTML_ANCESTOR_COLOUR, m_ancestorColour,
                     "This is the default ~colour~ of the ancestors, prior to any ~animaltitle~ highlighting "
                     "that may be applied.",
                     "");
    DDX_Colour(pDX, IDC_HTML_ANCESTOR_COLOUR, m_style.m_ancestorTextColour);
    ExchangeFont(pDX, IDC_HTML_ANCESTOR_FACE, IDC_HTML_ANCESTOR_SIZE, IDC_HTML_ANCESTOR_BOLD,
                 IDC_HTML_ANCESTOR_ITALIC, m_style.m_strAncestorFace, m_style.m_nAncestorSize,
                 m_style.m_bAncestorBold, m_style.m_bAncestorItalic);
    DDX_Check(pDX, IDC_HTML_REDUCE_FONT, m_style.m_bReduceFontSize);
    ExchangePictureSize(pDX, IDC_HTML_ANCESTOR_PICTURE_WIDTH, m_style.m_nAncestorPictureWidth);
    ExchangePictureSize(pDX, IDC_HTML_ANCESTOR_PICTURE_HEIGHT, m_style.m_nAncestorPictureHeight);
    DDX_Check(pDX, IDC_HTML_HIGHLIGHTING, m_style.m_bAnimalTitleHighlighting);
    DDX_Check(pDX, IDC_HTML_USE_URL_PREFIX, m_style.m_bUseUrlPrefix);
    DDX_Text(pDX, IDC_HTML_URL_PREFIX, m_style.m_strUrlPrefix);
    DDV_MaxChars(pDX, m_style.m_strUrlPrefix, 32767);
}

void CHtmlPedigreeConfigDlg::OnSwitches()
{
    const BOOL picture = IsDlgButtonChecked(IDC_HTML_SHOW_PICTURE) == BST_CHECKED;
    for (int nId = IDC_HTML_PICTURE_FIELD; nId <= IDC_HTML_PICTURE_UNITS; ++nId)
        Enable(this, nId, picture);
    Enable(this, IDC_HTML_URL_PREFIX, IsDlgButtonChecked(IDC_HTML_USE_URL_PREFIX) == BST_CHECKED);
}

void CHtmlPedigreeConfigDlg::OnGenerationsChanged()
{
    m_panel.OnGenerationsChanged();
    int generations = 0;
    const BOOL valid = m_panel.ReadGenerations(generations);
    Enable(this, IDC_HTML_RESET_STYLES, valid);
    Enable(this, IDC_HTML_RESET_WIDTHS, valid);
}

void CHtmlPedigreeConfigDlg::OnResetStyles()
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

void CHtmlPedigreeConfigDlg::OnResetWidths()
{
    if (!m_panel.ReadGenerations(m_style.m_nGenerations)) return;
    m_style.SetDefaultWidths();
    m_panel.RefreshWidths(m_style);
}

namespace {

CHtmlFormTypeWizard* MakeHtmlPedigreeConfigDlg(CHtmlPedigreeFormType& type, CRegister* reg,
                                               LPCTSTR layoutName, int styleId, CWnd* parent, BOOL isForm)
{
    return new CHtmlPedigreeConfigDlg(type, reg, layoutName, styleId, parent, isForm);
}

} // namespace

void InstallHtmlPedigreeConfigDlg()
{
    SetHtmlPedigreeWizardFactory(MakeHtmlPedigreeConfigDlg);
}
