/*
 * Ties a combo or list box, an optional Properties button and the maps of a named list together,
 * so that a dialog can offer a choice of item. The host calls Exchange from its data exchange in
 * both directions; each call stores the maps, callbacks and words again, and the first loading
 * call attaches and fills the box. A click on the button runs OnProperties on those stored
 * pointers and posts a message to the host when the list changed. The maps are not owned and must
 * outlive the chooser's use of them. Refilling the box after a change is left to Fill.
 */
#include "ui/config/gui/NamedItemChooser.h"

#include "persist/ConfigItem.h"
#include "platform/gui/DataExchange.h"
#include "text/CaseConversion.h"
#include "ui/dialogs/MyDialog.h"
#include "ui/drawing/WindowUtilities.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/controls/gui/ListExchange.h"
#include "ui/dialogs/MyPropertyPage.h"
#include "ui/dialogs/MessageHelpers.h"

IMPLEMENT_DYNAMIC(CNamedItemChooser, CObject)

namespace {

// The hint control of the dialog or page that holds the chooser; none when it has no hints.
CHintCtrl* HintsOf(CWnd* host)
{
    CDialogHints* hints = nullptr;
    if (auto* dialog = dynamic_cast<CMyDialog*>(host))
        hints = dialog->GetHints();
    else if (auto* page = dynamic_cast<CMyPropertyPage*>(host))
        hints = page->GetHints();
    // A dynamic_cast of null gives null, so a host of neither type ends here as one without hints.
    return dynamic_cast<CHintCtrl*>(hints);
}

} // namespace

// The framework reflects the parent's WM_COMMAND to the button first. TRUE marks the click as
// handled, so a click handler in the parent does not run for it. The change message is posted, not
// sent, and so arrives after the click has been dealt with.
BOOL CNamedItemPropertiesButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && m_pChooser) {
        if (m_pChooser->OnProperties())
            if (CWnd* parent = GetParent())
                parent->PostMessage(kNamedItemsChangedMessage, WPARAM(GetDlgCtrlID()), 0);
        return TRUE;
    }
    return CMyButton::OnChildNotify(message, wParam, lParam, pResult);
}

CNamedItemChooser::CNamedItemChooser()
{
    // The button is a member of the chooser, so this pointer stays valid as long as the button
    // exists.
    m_button.m_pChooser = this;
}

CNamedItemChooser::~CNamedItemChooser() = default;

CWnd& CNamedItemChooser::Control()
{
    return m_bComboMode ? static_cast<CWnd&>(m_combo) : static_cast<CWnd&>(m_list);
}

// The mode is found while loading, so a saving call relies on an earlier loading one. Saving
// transfers the text first, then refuses an empty value, then checks that the name is known, which
// may add an item to the maps.
void CNamedItemChooser::Exchange(CRuntimeClass* itemClass, const CStringArray& fixedNames, CDataExchange* pDX,
                                 int nIDC, int nButtonId, CString& value, LPCTSTR singular, LPCTSTR help,
                                 NamedItemCreate create, NamedItemEdit edit, CNamedStringMap& items,
                                 CNamedPictureMap& pictures, NamedItemDefaultText defaultText, LPARAM context,
                                 LPARAM extra, int flags)
{
    m_fixedNames.Copy(fixedNames);
    m_nControlId = nIDC;
    m_nButtonId = nButtonId;
    m_strSingular = singular;
    m_pfnCreate = create;
    m_pfnEdit = edit;
    m_pItems = &items;
    m_pPictures = &pictures;
    m_context = context;
    m_extra = extra;
    m_pItemClass = itemClass;
    m_pfnDefaultText = defaultText;
    // Created once and kept for later calls; it supplies the button's tip, and without an item
    // class there is none.
    if (!m_item && itemClass) m_item.reset(static_cast<CConfigItem*>(itemClass->CreateObject()));
    const CString kind = ApplyCaseConversion(singular, CaseConversionLower);

    CHintCtrl* hints = HintsOf(pDX->m_pDlgWnd);
    const CString helpText = help ? help : "";
    if (!pDX->m_bSaveAndValidate) {
        CWnd* control = pDX->m_pDlgWnd->GetDlgItem(nIDC);
        CString className = control ? control->GetClassName() : CString();
        className.MakeUpper();
        // In upper case both "ComboBox" and "ComboBoxEx32" contain "COMBO". Any other class, or a
        // missing control, is taken for a list box.
        m_bComboMode = className.Find("COMBO") >= 0;
        // The window handle is the sign of an earlier attachment: later loading calls neither
        // subclass again nor refill. The storage flag is set before the control is attached and
        // gets its first row.
        if (m_bComboMode && !m_combo.GetSafeHwnd()) {
            m_combo.m_bOwnStore = !(flags & kStandardStorage);
            DDX_ComboCtrl(pDX, nIDC, m_combo);
            FillNamedItemControl(m_combo, items, pictures);
            if (hints && !helpText.IsEmpty())
                hints->AddHint(&m_combo, helpText + "\r\n\r\nTo select a different " + kind +
                                             ", click the arrow at the right hand side.");
        } else if (!m_bComboMode && !m_list.GetSafeHwnd()) {
            m_list.m_bOwnStore = !(flags & kStandardStorage);
            DDX_CtrlWithFont(pDX, nIDC, m_list);
            FillNamedItemControl(m_list, items, pictures);
            if (hints && !helpText.IsEmpty()) hints->AddHint(&m_list, helpText);
        }
    }
    if (nButtonId && !m_button.GetSafeHwnd()) {
        DDX_Control(pDX, nButtonId, m_button);
        if (m_bComboMode) {
            // The button stands level with the combo's field, as high as it.
            CRect comboRect, buttonRect;
            m_combo.GetWindowRect(&comboRect);
            m_button.GetWindowRect(&buttonRect);
            // MoveWindow takes the parent's client coordinates, while GetWindowRect gives those of
            // the screen.
            pDX->m_pDlgWnd->ScreenToClient(&comboRect);
            pDX->m_pDlgWnd->ScreenToClient(&buttonRect);
            m_button.MoveWindow(buttonRect.left, comboRect.top, buttonRect.Width(), comboRect.Height());
            if (hints && m_item) hints->AddHint(&m_button, m_item->GetPropertiesTip(singular));
        }
    }
    if (m_bComboMode)
        DDX_ComboText(pDX, nIDC, value, (flags & kEmptyAccepted) ? -1 : 0);
    else
        DDX_ListBoxText(pDX, nIDC, value, 0);

    if (!pDX->m_bSaveAndValidate) return;
    if (value.IsEmpty()) {
        if (flags & kEmptyAccepted) return;
        ShowWarningMsg(nullptr, 0, "You need to enter or select %s here",
                       KindWithArticle(singular).GetString());
        // PrepareCtrl names the control that gets the focus; Fail then throws, so the check below
        // is not reached.
        pDX->PrepareCtrl(nIDC);
        pDX->Fail();
    }
    // With kUnchecked a name that the list doesn't hold passes as it is.
    if (!(flags & kUnchecked))
        DDV_NamedItemExists(value, pDX, nIDC, singular, create, items, pictures, defaultText, context, extra);
}

void CNamedItemChooser::Fill(LPCTSTR name)
{
    // Before the first Exchange there are no maps to fill from.
    if (!m_pItems || !m_pPictures) return;
    CString wanted = name ? name : "";
    // The present name must be read before the refill, which empties the control.
    if (wanted.IsEmpty()) wanted = GetSelName();
    if (m_bComboMode) {
        FillNamedItemControl(m_combo, *m_pItems, *m_pPictures);
        // When no row matches, FindStringExact gives -1 and SetCurSel(-1) clears the selection.
        m_combo.SetCurSel(m_combo.FindStringExact(-1, wanted));
    } else {
        FillNamedItemControl(m_list, *m_pItems, *m_pPictures);
        m_list.SetCurSel(m_list.FindStringExact(-1, wanted));
    }
}

CString CNamedItemChooser::GetSelName() const
{
    CString text;
    if (m_bComboMode) {
        // A typed name counts too: Properties then offers to add it.
        m_combo.GetWindowText(text);
        text.Trim();
    } else {
        const int row = m_list.GetCurSel();
        if (row >= 0) m_list.GetItemText(row, text);
    }
    return text;
}

// This matches beginnings: "Mr" selects "Mrs" if that row comes first, where Fill compares whole
// names. Without a match the selection stays.
void CNamedItemChooser::SelectName(LPCTSTR name)
{
    if (m_bComboMode)
        m_combo.SelectString(-1, name);
    else
        m_list.SelectString(-1, name);
}

// The box must be attached already; the button may be absent.
void CNamedItemChooser::Enable(BOOL enable)
{
    Control().EnableWindow(enable);
    if (m_button.GetSafeHwnd()) m_button.EnableWindow(enable);
}

BOOL CNamedItemChooser::OnProperties()
{
    const CString name = GetSelName();
    if (name.IsEmpty()) {
        ErrorBeep();
        return FALSE;
    }
    if (!m_pItems || !m_pPictures) return FALSE;
    CWnd* host = Control().GetParent();
    // A known name is edited and an unknown one offered for adding. Either callback may be null,
    // which ends the command with a beep.
    if (m_pItems->PLookup(name)) {
        if (!m_pfnEdit) {
            ErrorBeep();
            return FALSE;
        }
        if (!m_pfnEdit(m_fixedNames, name, host, *m_pItems, *m_pPictures, m_pfnDefaultText, m_context,
                       m_extra))
            return FALSE;
    } else {
        if (!m_pfnCreate) {
            ErrorBeep();
            return FALSE;
        }
        if (!CheckNamedItemExists(name, host, m_strSingular, m_pfnCreate, *m_pItems, *m_pPictures,
                                  m_pfnDefaultText, m_context, m_extra))
            return FALSE;
    }
    // This hook runs before the button posts its message, so a derived class can refill the box
    // before the host hears of the change.
    OnItemsChanged();
    return TRUE;
}
