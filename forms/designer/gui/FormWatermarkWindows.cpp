#include "forms/designer/gui/FormWatermarkWindows.h"

#include "resources/form_watermark.h"

CFormWatermarkPage::CFormWatermarkPage(CDocForm& working, BOOL isForm)
    : CWatermarkWindow(working, IDD_FORM_WATERMARK_PAGE, isForm)
{
}

CFormWatermarkDlg::CFormWatermarkDlg(CDocForm& working, CWnd* parent, BOOL isForm)
    : CWatermarkWindow(working, IDD_FORM_WATERMARK, parent, isForm)
{
    SetCaptionF("%s", isForm ? "Watermark" : "Template - Watermark");
}
