#include "merge/gui/CustomTextDlgs.h"

#include "merge/CustomTextSources.h"
#include "platform/gui/DataExchange.h"
#include "resources/merge_sources.h"
#include "ui/exchange/TextExchange.h"

namespace {
constexpr int kLongestCustomText = 32767;
} // namespace

CTextFromCustomDlg::CTextFromCustomDlg(CTextFromCustomSource* pSource, UINT nIDTemplate)
    : CMergeDataSourceDlg(pSource, nIDTemplate), m_pCustom(pSource),
      m_nTextId(nIDTemplate == IDD_TEXT_MULTI_FROM_CUSTOM ? IDC_CUSTOM_MULTI_TEXT : IDC_CUSTOM_TEXT)
{
    m_nAllRecordTypes = 1;
}

void CTextFromCustomDlg::DoDataExchange(CDataExchange* pDX)
{
    CMergeDataSourceDlg::DoDataExchange(pDX);
    // An indent typed at the start is part of the text; blanks at the end are not.
    DdxTextTrimRight(pDX, m_nTextId, m_pCustom->m_strText, 0, kLongestCustomText);
}
