/*
 * Creates, edits and checks the items of a named list, whose texts and pictures lie in two maps
 * under the same names. An unknown name goes from the question in AsksToAdd to the kind's create
 * callback, a binding of NewNamedItem. The functions here write both maps together, and only after
 * the item's own window was confirmed, so cancelling leaves them unchanged. The two existence
 * checks differ in how a refusal ends: one aborts the data exchange, the other returns FALSE.
 */
#include "ui/config/gui/NamedItemOperations.h"

#include "text/NameCharacters.h"
#include "persist/ConfigItem.h"
#include "platform/gui/DataExchange.h"
#include "resources/asks.h"
#include "text/CaseConversion.h"
#include "ui/drawing/WindowUtilities.h"
#include "ui/asks/TextEntryDlg.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/controls/gui/MyListBox.h"
#include "ui/dialogs/MessageHelpers.h"

namespace {

CString KindWord(LPCTSTR singular)
{
    return ApplyCaseConversion(singular, CaseConversionLower);
}

BOOL IsFixedName(const CStringArray& fixedNames, LPCTSTR name)
{
    for (INT_PTR i = 0; i < fixedNames.GetSize(); ++i)
        if (fixedNames[i].CompareNoCase(name) == 0) return TRUE;
    return FALSE;
}

// For the kind "Contact Title" and the name "Dr" this asks: The contact title 'Dr' is not known.
// Did you mean to add a contact title?
BOOL AsksToAdd(LPCTSTR name, LPCTSTR singular)
{
    return AskYesNo(nullptr, 0, "The %s '%s' is not known.\n\nDid you mean to add %s?",
                    KindWord(singular).GetString(), name, KindWithArticle(singular).GetString());
}

} // namespace

CString KindWithArticle(LPCTSTR singular)
{
    const CString kind = KindWord(singular);
    // The word is already in lower case, so five letters are enough. The article goes by the first
    // letter, not the sound, and an empty word gets "a".
    const bool vowel = !kind.IsEmpty() && CString("aeiou").Find(kind[0]) >= 0;
    return CString(vowel ? "an " : "a ") + kind;
}

// Asks until the name is free or the user cancels. A taken name is offered again for correction,
// and the caller's name changes only on success.
BOOL NewNamedItemPrompt(CString& name, CWnd* parent, LPCTSTR singular, const CNamedStringMap& items,
                        BOOL wideNames)
{
    CString initial = name;
    for (;;) {
        CTextEntryDlg dialog(IDD_TEXT_ENTRY_NAME, parent);
        dialog.SetCaptionF("New %s", singular);
        dialog.m_strPrompt.Format("Enter a name for the new %s:", KindWord(singular).GetString());
        dialog.m_strInitial = initial;
        dialog.m_strAllowedChars = wideNames ? kExtendedNameCharacters : kNameCharacters;
        dialog.m_bAllowEmpty = FALSE;
        if (dialog.DoModal() != IDOK) return FALSE;
        if (!items.PLookup(dialog.m_strValue)) {
            name = dialog.m_strValue;
            return TRUE;
        }
        ShowWarningMsg(nullptr, 0,
                       "There is already %s with the name '%s'.\n\nPlease choose a different name.",
                       KindWithArticle(singular).GetString(), dialog.m_strValue.GetString());
        initial = dialog.m_strValue;
    }
}

BOOL NewNamedItem(LPCTSTR name, CWnd* parent, LPCTSTR singular, CConfigItem& item, CNamedStringMap& items,
                  CNamedPictureMap& pictures, NamedItemDefaultText, LPARAM context, LPARAM extra)
{
    // The caller's object may still hold another item, which would otherwise show up in the new
    // one.
    item.Reset();
    const CString caption = CString("New ") + singular + " '" + name + "'";
    if (!item.Edit(parent, caption, TRUE, context, extra)) return FALSE;
    items.SetAt(name, item.ToText());
    pictures.SetAt(name, item.m_nPictureKind);
    return TRUE;
}

BOOL EditNamedItem(const CStringArray& fixedNames, LPCTSTR name, CWnd* parent, LPCTSTR singular,
                   CConfigItem& item, CNamedStringMap& items, CNamedPictureMap& pictures,
                   NamedItemDefaultText defaultText, LPARAM context, LPARAM extra)
{
    if (IsFixedName(fixedNames, name)) {
        ShowWarningMsg(nullptr, 0, "Sorry, this %s is fixed and may not be edited.",
                       KindWord(singular).GetString());
        return FALSE;
    }
    CString text;
    // Lookup leaves its output alone when the name is missing, so the text stays empty and the
    // picture stays kNoPicture.
    items.Lookup(name, text);
    int picture = CNamedItemType::kNoPicture;
    pictures.Lookup(name, picture);
    // The default text also becomes the basis of the comparison below, so confirming a built-in
    // item without changes stores nothing.
    if (text.IsEmpty() && defaultText) text = defaultText(name, context, extra);
    if (!item.FromText(text)) {
        // The object may be partly filled: leave it in its default state so that nothing of it is
        // shown or stored under this name.
        item.Reset();
        ErrorBeep();
        return FALSE;
    }
    // The picture is kept outside the text, so FromText alone would not bring this item's picture
    // back.
    item.m_nPictureKind = picture;
    const CString caption = CString("'") + name + "' " + item.GetPropertiesCaption(singular);
    if (!item.Edit(parent, caption, FALSE, context, extra)) return FALSE;
    const CString edited = item.ToText();
    // FALSE here means that the window was confirmed but nothing differs.
    if (edited == text && item.m_nPictureKind == picture) return FALSE;
    items.SetAt(name, edited);
    pictures.SetAt(name, item.m_nPictureKind);
    return TRUE;
}

BOOL DDV_NamedItemExists(LPCTSTR name, CDataExchange* pDX, int nIDC, LPCTSTR singular, NamedItemCreate create,
                         CNamedStringMap& items, CNamedPictureMap& pictures, NamedItemDefaultText defaultText,
                         LPARAM context, LPARAM extra)
{
    if (items.PLookup(name)) return FALSE;
    // Fail throws, so the code below runs only after the item was added.
    if (!AsksToAdd(name, singular) ||
        !create(name, pDX->m_pDlgWnd, items, pictures, defaultText, context, extra)) {
        pDX->PrepareCtrl(nIDC);
        pDX->Fail();
    }
    // The box still shows the names from before the addition. GetDlgItem finds the program's own
    // class only for an attached control; for another one both casts give null and nothing is
    // refilled.
    CWnd* control = pDX->m_pDlgWnd->GetDlgItem(nIDC);
    if (auto* combo = dynamic_cast<CMyComboBox*>(control))
        FillNamedItemControl(*combo, items, pictures);
    else if (auto* list = dynamic_cast<CMyListBox*>(control))
        FillNamedItemControl(*list, items, pictures);
    return TRUE;
}

BOOL CheckNamedItemExists(LPCTSTR name, CWnd* parent, LPCTSTR singular, NamedItemCreate create,
                          CNamedStringMap& items, CNamedPictureMap& pictures,
                          NamedItemDefaultText defaultText, LPARAM context, LPARAM extra)
{
    // FALSE covers a known name as well as a refusal. A caller that must tell them apart looks the
    // name up first, as CNamedItemChooser::OnProperties does.
    if (items.PLookup(name)) return FALSE;
    if (!AsksToAdd(name, singular)) return FALSE;
    return create(name, parent, items, pictures, defaultText, context, extra);
}
