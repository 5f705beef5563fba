/*
 * Edits the options text of an imported choice column as three separate patterns. OnInitDialog
 * splits the text and fills gaps from the defaults, the exchange moves the patterns through the
 * edits, and saving joins them again.
 */
#include "ui/schema/gui/ChoiceImportDlg.h"

#include "ui/exchange/TextExchange.h"
#include "platform/gui/Wnd.h"
#include "resources/field_dialogs.h"
#include "store/schema/BoolField.h"

IMPLEMENT_DYNAMIC(CChoiceImportDlg, CFieldItemDlg)

namespace {
constexpr const char* kColonRefused = "Colon character not allowed here";
// The colon separates the patterns of the values in the options text.
constexpr int kMaxPatternLength = 255;
constexpr int kPatternEdits[] = {IDC_IMPORT_PATTERN_1, IDC_IMPORT_PATTERN_2, IDC_IMPORT_PATTERN_3};
constexpr int kPatternLabels[] = {IDC_IMPORT_PATTERN_LABEL_1, IDC_IMPORT_PATTERN_LABEL_2,
                                  IDC_IMPORT_PATTERN_LABEL_3};

void TakeFirstThree(const CStringArray& from, CString (&to)[3])
{
    for (int n = 0; n < 3 && n < from.GetSize(); ++n)
        to[n] = from[n];
}
} // namespace

CChoiceImportDlg::CChoiceImportDlg(CWnd* pParent, const CStringArray& names, const CStringArray& defaults)
    : CFieldItemDlg(IDD_IMPORT_CHOICE_FIELD, pParent)
{
    TakeFirstThree(names, m_names);
    TakeFirstThree(defaults, m_defaults);
}

BOOL CChoiceImportDlg::OnInitDialog()
{
    // The patterns must be ready before the base call below, which loads them into the edits.
    SplitChoicePatterns(m_strOptions, m_patterns[0], m_patterns[1], m_patterns[2]);
    for (int n = 0; n < 3; ++n) {
        if (m_patterns[n].IsEmpty()) m_patterns[n] = m_defaults[n];
        CString label;
        GetDlgItemText(kPatternLabels[n], label);
        // The label text in the template carries a %s, which the value's name replaces.
        label.Replace("%s", m_names[n]);
        SetDlgItemText(kPatternLabels[n], label);
    }
    return CFieldItemDlg::OnInitDialog();
}

void CChoiceImportDlg::DoDataExchange(CDataExchange* pDX)
{
    CFieldItemDlg::DoDataExchange(pDX);
    for (int n = 0; n < 3; ++n) {
        // The first two values need patterns; the not-set state may have none.
        DdxText(pDX, kPatternEdits[n], m_patterns[n], n < 2 ? 1 : 0, kMaxPatternLength);
        // A colon inside a pattern would blur the borders: "a:b", "c" and "d" would join to
        // "a:b:c:d", which no longer shows where the first pattern ends.
        if (m_patterns[n].Find(':') >= 0) {
            ShowDataExchangeMessage(this, kColonRefused);
            pDX->Fail();
        }
    }
    if (pDX->m_bSaveAndValidate)
        JoinChoicePatterns(m_strOptions, m_patterns[0], m_patterns[1], m_patterns[2]);
}
