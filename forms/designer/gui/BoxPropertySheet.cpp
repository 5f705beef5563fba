#include "forms/designer/gui/BoxPropertySheet.h"

#include "forms/designer/gui/BoxRenameDlg.h"
#include "forms/designer/gui/LogoBoxPage.h"
#include "forms/designer/gui/PictureBoxPage.h"
#include "forms/designer/gui/TextAreasPage.h"
#include "forms/model/DocForm.h"
#include "forms/model/FormBox.h"
#include "forms/model/PictureBoxes.h"
#include "forms/model/TextBoxes.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/PaintDC.h"
#include "store/document/RegisterDatabase.h"
#include "resources/form_geometry.h"
#include "text/NamedStringMap.h"
#include "ui/dialogs/MessageHelpers.h"

#include <map>
#include <utility>

namespace {

// A box's pages take the kind's from the sheet's pages of that class.
template <class Page> Page* FindPage(CBoxPropertySheet& sheet)
{
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        if (auto* page = dynamic_cast<Page*>(sheet.GetPage(i))) return page;
    return nullptr;
}

std::map<char, SBoxKindPages> MakeStandardKindPages()
{
    std::map<char, SBoxKindPages> kinds;
    kinds['p'] = {[](CFormBox& box, CBoxPropertySheet& sheet) {
                      auto* page = new CPictureBoxPage;
                      page->SetBoxSettings(static_cast<CPictureBox&>(box));
                      if (sheet.m_pRegister) page->ReadRecordPictures(*sheet.m_pRegister, sheet.m_record);
                      sheet.AddPage(page);
                  },
                  [](CFormBox& box, CBoxPropertySheet& sheet) {
                      const CPictureBoxPage* page = FindPage<CPictureBoxPage>(sheet);
                      return page && ApplyPictureBoxPage(static_cast<CPictureBox&>(box), *page);
                  }};
    kinds['l'] = {[](CFormBox& box, CBoxPropertySheet& sheet) {
                      auto* page = new CLogoBoxPage;
                      page->m_spec = static_cast<CLogoBox&>(box).m_logoSpec;
                      page->m_pDatabase = DatabaseOf(sheet.m_pRegister);
                      sheet.AddPage(page);
                  },
                  [](CFormBox& box, CBoxPropertySheet& sheet) {
                      const CLogoBoxPage* page = FindPage<CLogoBoxPage>(sheet);
                      return page && ApplyLogoBoxPage(static_cast<CLogoBox&>(box), *page);
                  }};
    kinds['t'] = {[](CFormBox& box, CBoxPropertySheet& sheet) {
                      if (auto* text = dynamic_cast<CTextBox*>(&box)) AddTextAreasPage(*text, sheet);
                  },
                  [](CFormBox& box, CBoxPropertySheet& sheet) {
                      auto* text = dynamic_cast<CTextBox*>(&box);
                      return text && ApplyTextAreasPage(*text, sheet);
                  }};
    kinds['s'] = {[](CFormBox& box, CBoxPropertySheet& sheet) {
                      if (auto* contents = dynamic_cast<CContentsBox*>(&box))
                          AddContentsPage(*contents, sheet);
                  },
                  [](CFormBox& box, CBoxPropertySheet& sheet) {
                      auto* contents = dynamic_cast<CContentsBox*>(&box);
                      return contents && ApplyContentsPage(*contents, sheet);
                  }};
    return kinds;
}

std::map<char, SBoxKindPages>& KindPages()
{
    static std::map<char, SBoxKindPages> kinds = MakeStandardKindPages();
    return kinds;
}

// A warning reads as a sentence: a capital first and a full stop last.
CString AsSentence(CString text)
{
    text.Trim();
    if (text.IsEmpty()) return text;
    text.SetAt(0, char(toupper(static_cast<unsigned char>(text[0]))));
    if (text[text.GetLength() - 1] != '.') text += '.';
    return text;
}

} // namespace

IMPLEMENT_DYNAMIC(CBoxPropertySheet, CMyPropertySheet)
IMPLEMENT_DYNAMIC(CBoxPropertyPage, CMyPropertyPage)
IMPLEMENT_DYNAMIC(CBoxGeneralPage, CBoxPropertyPage)
IMPLEMENT_DYNAMIC(CBoxBorderPage, CBoxPropertyPage)

CBoxPropertySheet::CBoxPropertySheet(CDocForm& form, CRegister* reg, int record, CWnd* parent,
                                     const CStringArray& boxNames, const std::vector<int>& boxNumbers)
    : CMyPropertySheet("", parent, 0), m_form(form), m_pRegister(reg), m_record(record),
      m_scratchForm(std::make_unique<CDocForm>()), m_boxNumbers(boxNumbers)
{
    m_boxNames.Copy(boxNames);
    m_scratchForm->Clear();
    m_bOwnPages = TRUE;
}

CBoxPropertySheet::~CBoxPropertySheet() = default;

INT_PTR CBoxPropertySheet::DoModal()
{
    m_scratchForm->Clear();
    if (!m_scratchForm->FromText(m_formText)) return kBoxSheetNotShown;
    return CMyPropertySheet::DoModal();
}

BOOL CBoxPropertySheet::OnInitDialog()
{
    const BOOL result = CMyPropertySheet::OnInitDialog();
    ShowBoxName(m_boxName);
    SetSingleLineTabs();
    return result;
}

void CBoxPropertySheet::ShowBoxName(LPCTSTR name)
{
    CString caption;
    caption.Format(m_captionFormat, name);
    SetCaptionF("%s", LPCTSTR(caption));
}

CBoxPropertySheet* CBoxPropertyPage::GetBoxSheet() const
{
    return dynamic_cast<CBoxPropertySheet*>(m_pSheet ? static_cast<CWnd*>(m_pSheet) : GetParent());
}

BEGIN_MESSAGE_MAP(CBoxGeneralPage, CBoxPropertyPage)
ON_BN_CLICKED(IDC_BOX_RENAME, &CBoxGeneralPage::OnRename)
END_MESSAGE_MAP()

CBoxGeneralPage::CBoxGeneralPage(CBoxPropertySheet& sheet)
    : CBoxPropertyPage(IDD_BOX_GENERAL_PAGE, sheet.m_pRegister), m_sheet(sheet),
      m_width(TRUE, IDC_WIDTH_KIND, IDC_WIDTH_AMOUNT, IDC_WIDTH_PERCENT, IDC_WIDTH_BOX, sheet.m_boxNames,
              sheet.m_boxNumbers),
      m_height(FALSE, IDC_HEIGHT_KIND, IDC_HEIGHT_AMOUNT, IDC_HEIGHT_PERCENT, IDC_HEIGHT_BOX,
               sheet.m_boxNames, sheet.m_boxNumbers),
      m_x(TRUE, IDC_X_ANCHOR, IDC_X_BOX, IDC_X_SPACING_KIND, IDC_X_SPACING_AMOUNT, IDC_X_SPACING_PERCENT,
          IDC_X_SPACING_BOX, sheet.m_boxNames, sheet.m_boxNumbers),
      m_y(FALSE, IDC_Y_ANCHOR, IDC_Y_BOX, IDC_Y_SPACING_KIND, IDC_Y_SPACING_AMOUNT, IDC_Y_SPACING_PERCENT,
          IDC_Y_SPACING_BOX, sheet.m_boxNames, sheet.m_boxNumbers)
{
}

BOOL CBoxGeneralPage::OnInitDialog()
{
    m_initialising = TRUE;
    m_startingName = m_spec.m_name;
    CBoxPropertyPage::OnInitDialog();
    SetDlgItemText(IDC_BOX_NAME, m_spec.m_name);
    for (CBoxSizeEditor* size : {&m_width, &m_height})
        size->Activate();
    for (CBoxPositionEditor* position : {&m_x, &m_y})
        position->Activate();
    m_initialising = FALSE;
    return TRUE;
}

void CBoxGeneralPage::DoDataExchange(CDataExchange* pDX)
{
    CBoxPropertyPage::DoDataExchange(pDX);
    CString hint, transparent;
    hint.LoadString(IDS_BOX_BACKGROUND_HINT);
    transparent.LoadString(IDS_BOX_TRANSPARENT);
    DDX_ColourButton(pDX, IDC_BOX_BACKGROUND, m_background, hint, transparent);
    DDX_Colour(pDX, IDC_BOX_BACKGROUND, m_spec.m_background);
    // Any non-zero flag is on; an unchanged check keeps the value as stored.
    int spanning = m_spec.m_allowPageSpanning ? 1 : 0;
    int stretch = m_spec.m_stretchHeight ? 1 : 0;
    DDX_Check(pDX, IDC_BOX_ALLOW_SPANNING, spanning);
    DDX_Check(pDX, IDC_BOX_STRETCH, stretch);
    const bool saving = pDX->m_bSaveAndValidate;
    if (saving) {
        if (spanning != (m_spec.m_allowPageSpanning ? 1 : 0)) m_spec.m_allowPageSpanning = spanning;
        if (stretch != (m_spec.m_stretchHeight ? 1 : 0)) m_spec.m_stretchHeight = stretch;
    } else {
        m_width.m_spec = m_spec.m_width;
        m_height.m_spec = m_spec.m_height;
        m_x.m_spec = m_spec.m_x;
        m_y.m_spec = m_spec.m_y;
    }
    m_width.DoDataExchange(pDX);
    m_height.DoDataExchange(pDX);
    m_x.DoDataExchange(pDX);
    m_y.DoDataExchange(pDX);
    if (!saving) return;
    m_spec.m_width = m_width.m_spec;
    m_spec.m_height = m_height.m_spec;
    m_spec.m_x = m_x.m_spec;
    m_spec.m_y = m_y.m_spec;
    CDocForm* scratch = m_sheet.m_scratchForm.get();
    CFormBox* box = scratch ? scratch->FindBox(m_startingName) : nullptr;
    if (!box) return;
    // The scratch box keeps its name: a rename reaches the form only on OK.
    box->m_geometry = m_spec;
    box->m_geometry.m_name = m_startingName;
    const CString problem = scratch->CheckCircularDependencies();
    if (!problem.IsEmpty()) FailWithWarning(pDX, "%s", LPCTSTR(AsSentence(problem)));
}

void CBoxGeneralPage::OnRename()
{
    CWnd* host = GetTopLevelParent();
    CBoxRenameDlg dialog(host ? host : this, m_spec.m_name, m_sheet.m_boxNames);
    if (dialog.DoModal() != IDOK) return;
    const CString name = dialog.m_strValue;
    for (int i = 0; i < m_sheet.m_boxNames.GetSize(); ++i)
        if (m_sheet.m_boxNames[i] == m_spec.m_name) m_sheet.m_boxNames[i] = name;
    m_spec.m_name = name;
    m_width.RefreshBoxList();
    m_height.RefreshBoxList();
    m_x.RefreshBoxList();
    m_y.RefreshBoxList();
    SetDlgItemText(IDC_BOX_NAME, name);
    m_sheet.ShowBoxName(name);
}

CBoxBorderPage::CBoxBorderPage(CRegister* reg) : CBoxPropertyPage(IDD_FRAME_BORDER_PAGE, reg) {}

BOOL CBoxBorderPage::OnInitDialog()
{
    CBoxPropertyPage::OnInitDialog();
    CRect client;
    GetClientRect(&client);
    m_editor.SetPreviewRect(client);
    m_editor.InitFromStyle();
    return TRUE;
}

void CBoxBorderPage::DoDataExchange(CDataExchange* pDX)
{
    CBoxPropertyPage::DoDataExchange(pDX);
    m_editor.DoDataExchange(pDX, m_spec.m_frame);
}

BOOL CBoxBorderPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (lParam && m_editor.OnCommand(LOWORD(wParam), HIWORD(wParam))) return TRUE;
    return CBoxPropertyPage::OnCommand(wParam, lParam);
}

void CBoxBorderPage::OnPaint()
{
    CPaintDC dc(this);
    m_editor.PaintPreview(dc);
}

SBoxKindPages SetBoxKindPages(char kindLetter, SBoxKindPages pages)
{
    return std::exchange(KindPages()[kindLetter], std::move(pages));
}

void AddBoxPropertyPages(CFormBox& box, CBoxPropertySheet& sheet)
{
    auto* general = new CBoxGeneralPage(sheet);
    general->m_spec = box.m_geometry;
    sheet.AddPage(general);
    if (box.HasFrameInsets()) {
        auto* border = new CBoxBorderPage(sheet.m_pRegister);
        border->m_spec = box.m_geometry;
        sheet.AddPage(border);
    }
    const auto kind = KindPages().find(box.GetKindLetter());
    if (kind != KindPages().end() && kind->second.add) kind->second.add(box, sheet);
}

BOOL ApplyBoxPropertyPages(CFormBox& box, CBoxPropertySheet& sheet)
{
    BOOL changed = FALSE;
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        if (auto* general = dynamic_cast<CBoxGeneralPage*>(sheet.GetPage(i));
            general && !general->m_spec.IsEqual(box.m_geometry)) {
            box.m_geometry = general->m_spec;
            changed = TRUE;
        }
    if (box.HasFrameInsets())
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            if (auto* border = dynamic_cast<CBoxBorderPage*>(sheet.GetPage(i));
                border && !border->m_spec.m_frame.IsEqual(box.m_geometry.m_frame)) {
                box.m_geometry.m_frame = border->m_spec.m_frame;
                changed = TRUE;
            }
    const auto kind = KindPages().find(box.GetKindLetter());
    if (kind != KindPages().end() && kind->second.apply && kind->second.apply(box, sheet)) changed = TRUE;
    return changed;
}

BOOL EditBoxProperties(CFormBox& box, CDocForm& form, CRegister* reg, int record, CWnd* parent,
                       LPCTSTR formName, LPCTSTR formText, const CStringArray& boxNames,
                       const std::vector<int>& boxNumbers)
{
    CBoxPropertySheet sheet(form, reg, record, parent, boxNames, boxNumbers);
    sheet.m_captionFormat = box.GetPropertiesCaptionFormat();
    sheet.m_boxName = box.m_geometry.m_name;
    sheet.m_formName = formName;
    sheet.m_formText = formText;
    AddBoxPropertyPages(box, sheet);
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        if (auto* page = dynamic_cast<CBoxPropertyPage*>(sheet.GetPage(i))) page->m_pBox = &box;
    // The kind's own page: the third with a Border page, else the second (or the last there is).
    const int start = box.HasFrameInsets() ? 2 : 1;
    sheet.m_psh.nStartPage = UINT(std::max(0, std::min(start, sheet.GetPageCount() - 1)));
    // The kinds' "..." buttons change the database's text styles directly, even when the sheet is
    // then cancelled: a change there counts as a change of the form.
    const CNamedStringMap* styles = GetRegisterTextStyles(reg);
    const CNamedStringMap stylesBefore = styles ? *styles : CNamedStringMap();
    const INT_PTR answer = sheet.DoModal();
    styles = GetRegisterTextStyles(reg);
    const BOOL stylesChanged = styles && !styles->IsEqual(stylesBefore);
    if (answer == IDOK && ApplyBoxPropertyPages(box, sheet)) return TRUE;
    return stylesChanged;
}
