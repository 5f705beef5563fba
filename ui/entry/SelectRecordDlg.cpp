/*
 * Asks for one record through a selector made for the register's record type. The constructor
 * makes the selector; OnInitDialog binds it to the field control and puts the noun into caption
 * and prompt. DoDataExchange moves the choice between the selector and m_nSelected. The dialog
 * owns the selector, while m_selectors receives only a plain pointer to it.
 */
#include "ui/entry/SelectRecordDlg.h"

#include "resources/record_selector.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "text/TextTransform.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/entry/RecordSelector.h"

IMPLEMENT_DYNAMIC(CSelectRecordDlg, CRecordDlg)

namespace {

// The type's own selector, or the generic one when the type's class is not in the program.
std::unique_ptr<CRecordSelector> SelectorForType(const CRegister* pRegister)
{
    CObject* made = pRegister && pRegister->GetSchema() ? pRegister->GetSchema()->CreateSelector() : nullptr;
    if (auto* selector = dynamic_cast<CRecordSelector*>(made))
        return std::unique_ptr<CRecordSelector>(selector);
    // An object of another class is of no use here and is deleted; for a null pointer the delete
    // does nothing.
    delete made;
    return std::make_unique<CRecordSelector>();
}

} // namespace

// Null texts become empty strings. The register is kept as a plain pointer and not owned, so it
// has to outlive its use by the dialog.
CSelectRecordDlg::CSelectRecordDlg(UINT nIDTemplate, CWnd* pParentWnd, CRegister* pRegister, LPCTSTR lpszNoun,
                                   int nFlags, int nRestriction, int nSelectorKind, LPCTSTR lpszHint,
                                   LPCTSTR lpszIndex, LPCTSTR lpszIndex2)
    : CRecordDlg(nIDTemplate, pParentWnd), m_pRegister(pRegister), m_strNoun(lpszNoun ? lpszNoun : ""),
      m_nFlags(nFlags), m_nRestriction(nRestriction), m_nSelectorKind(nSelectorKind),
      m_strHint(lpszHint ? lpszHint : ""), m_strIndex(lpszIndex ? lpszIndex : ""),
      m_strIndex2(lpszIndex2 ? lpszIndex2 : ""), m_pSelector(SelectorForType(pRegister))
{
}

// Defined here because the header only declares CRecordSelector, and unique_ptr needs the complete
// class to delete it.
CSelectRecordDlg::~CSelectRecordDlg() = default;

BOOL CSelectRecordDlg::OnInitDialog()
{
    const int newKind = m_pSelector->NewRecordKindFor(m_nRestriction, m_nSelectorKind);
    // Setup and the entry in m_selectors come before the base OnInitDialog and Layout after it.
    // Both calls take the same arguments, so a change to one belongs in the other.
    m_pSelector->Setup(this, IDC_SELECT_RECORD_FIELD, m_pRegister, DWORD(m_nFlags), newKind, 0, m_strHint,
                       m_strIndex, m_strIndex2);
    m_selectors.push_back(m_pSelector.get());
    const BOOL result = CRecordDlg::OnInitDialog();
    m_pSelector->Layout(this, IDC_SELECT_RECORD_FIELD, m_pRegister, DWORD(m_nFlags), newKind, 0, m_strHint,
                        m_strIndex, m_strIndex2);
    const CString caption = CapitaliseWords("Select " + m_strNoun);
    SetCaptionF("%s", caption.GetString());
    if (CWnd* field = GetDlgItem(IDC_SELECT_RECORD_FIELD)) {
        // The prompt is found as the window just before the field in the template's order; a
        // control inserted between the two would receive the text instead.
        if (CWnd* prompt = field->GetWindow(GW_HWNDPREV)) {
            CString text;
            text.Format("Please select the %s:", m_strNoun.GetString());
            prompt->SetWindowText(text);
        }
    }
    return result;
}

void CSelectRecordDlg::DoDataExchange(CDataExchange* pDX)
{
    CRecordDlg::DoDataExchange(pDX);
    m_pSelector->Exchange(pDX, IDC_SELECT_RECORD_FIELD, m_nSelected, m_strNoun);
    // Tested after Exchange has stored the selection, and only on saving, so opening the dialog
    // without a record gives no warning.
    if (pDX->m_bSaveAndValidate && m_nSelected == kNoRecord)
        FailWithWarning(pDX, "You must specify the %s.", m_strNoun.GetString());
}
