#include "forms/designer/gui/PictureBoxPage.h"

#include "persist/PreferenceValues.h"
#include "ui/exchange/TextExchange.h"
#include "platform/gui/DataExchange.h"
#include "resources/dialogs_framework.h"
#include "resources/form_boxes.h"
#include "store/registers/Register.h"
#include "text/NumberText.h"
#include "text/TermTable.h"

BEGIN_MESSAGE_MAP(CPictureBoxPage, CPropertyPage)
ON_EN_CHANGE(IDC_PICTURE_NUMBER, &CPictureBoxPage::OnNumberChange)
END_MESSAGE_MAP()

namespace {

// The preview's margin inside its frame, in pixels.
constexpr int kPreviewInset = 8;

constexpr int kPictureLabelLongest = 32767;

constexpr LPCTSTR kMultiPictureNote =
    "NOTE: The filename of the picture that is displayed in a 'picture box' is stored within each ~animal~ "
    "record. This way, the picture displayed will vary from ~animal~ to ~animal~.\n\nEach ~animal~ record "
    "has "
    "space to store 4 different picture filenames. When ~customising~ a picture box, you can select which of "
    "these will be displayed. To change the actual filenames, you need to edit the ~animal~ record itself. "
    "To "
    "do this, double-click the ~animal~'s name in the list down the left hand side of the main window and "
    "then "
    "click on the Pictures tab (exit Design Mode first).";

constexpr LPCTSTR kSinglePictureNote =
    "NOTE: The filename of the picture that is displayed in a 'picture box' is stored within each ~animal~ "
    "record. This way, the picture displayed will vary from ~animal~ to ~animal~.\n\nTo change the displayed "
    "picture, you need to edit the ~animal~ record itself. To do this, double-click the ~animal~'s name in "
    "the "
    "list down the left hand side of the main window.\n\nIt is possible to set up to 4 different pictures "
    "for "
    "each ~animal~. To use multiple pictures, select Preferences from the Configure menu, click on the Misc "
    "tab "
    "and select the 'Advanced ~animal~ records' feature.";

} // namespace

CPictureBoxPage::CPictureBoxPage() : CPropertyPage(IDD_PICTURE_BOX_PAGE) {}

void CPictureBoxPage::SetBoxSettings(const CPictureBox& box)
{
    m_fieldPrefix = box.m_fieldPrefix;
    m_spec.m_pictureNumber = box.m_pictureSpec.m_pictureNumber;
    m_spec.m_label = box.m_pictureSpec.m_label;
    m_multiPicture = !(m_spec.m_pictureNumber == 1 && UseSimplifiedAnimalEntSheet);
}

void CPictureBoxPage::ReadRecordPictures(CRegister& reg, int record)
{
    if (record == CRegister::kNoRecord) return;
    for (int n = 1; n <= kRecordPictureCount; ++n) {
        CString field;
        field.Format("<%sPictureFileName%d>", LPCTSTR(m_fieldPrefix), n);
        m_fileNames[n - 1] = reg.FormatRecordName(record, field, "", "", 0);
    }
}

BOOL CPictureBoxPage::OnInitDialog()
{
    const BOOL result = CPropertyPage::OnInitDialog();
    SetDlgItemText(IDC_NOTE1, SubstitutedTerms(m_multiPicture ? kMultiPictureNote : kSinglePictureNote));
    if (!m_multiPicture) {
        // The number goes with its caption before it and its up-down control after it.
        if (CWnd* number = GetDlgItem(IDC_PICTURE_NUMBER)) {
            for (CWnd* window : {number->GetWindow(GW_HWNDPREV), number->GetWindow(GW_HWNDNEXT)})
                if (window) window->ShowWindow(SW_HIDE);
            number->ShowWindow(SW_HIDE);
        }
    }
    if (CWnd* frame = GetDlgItem(IDC_PICTURE_PREVIEW_FRAME)) {
        CRect rect;
        frame->GetWindowRect(&rect);
        ScreenToClient(&rect);
        rect.DeflateRect(kPreviewInset, kPreviewInset);
        m_preview.CreateOver(this, rect);
    }
    m_initialised = TRUE;
    UpdatePreview();
    return result;
}

void CPictureBoxPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    if (m_multiPicture) {
        DDX_Control(pDX, IDC_PICTURE_NUMBER_SPIN, m_numberSpin);
        m_numberSpin.SetRange32(1, 4);
        DDX_Text(pDX, IDC_PICTURE_NUMBER, m_spec.m_pictureNumber);
        DDV_MinMaxInt(pDX, m_spec.m_pictureNumber, 1, 4);
    }
    DdxTextEx(pDX, IDC_PICTURE_LABEL, m_spec.m_label, 0, kPictureLabelLongest, FALSE, FALSE);
}

void CPictureBoxPage::UpdatePreview()
{
    if (!m_preview.GetSafeHwnd()) return;
    int number = m_spec.m_pictureNumber;
    if (m_multiPicture) {
        CString typed;
        GetDlgItemText(IDC_PICTURE_NUMBER, typed);
        typed.Trim();
        if (!ParseInt(typed, number)) number = 0;
    }
    if (number >= 1 && number <= kRecordPictureCount)
        m_preview.ShowPicture(m_fileNames[number - 1]);
    else
        m_preview.HidePicture();
}

void CPictureBoxPage::OnNumberChange()
{
    if (m_initialised) UpdatePreview();
}

BOOL ApplyPictureBoxPage(CPictureBox& box, const CPictureBoxPage& page)
{
    return box.ApplyPictureSettings(page.m_spec.m_pictureNumber, page.m_spec.m_label);
}
