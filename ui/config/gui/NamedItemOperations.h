#pragma once
// The user's operations on the items of any named configuration list: a new unique name, a new item
// made through its properties window, an item's properties edited, and a typed name checked, with an
// offer to add it. Every message speaks of the list's kind ("a contact title").

#include "store/namedlists/NamedItemType.h"

class CConfigItem;
class CDataExchange;
class CWnd;

// The property text of a name that has none stored (kinds whose items have built-in texts).
using NamedItemDefaultText = CString (*)(LPCTSTR name, LPARAM context, LPARAM extra);
// A kind's binding of NewNamedItem, which the checks call to add an unknown name.
using NamedItemCreate = BOOL (*)(LPCTSTR name, CWnd* parent, CNamedStringMap& items,
                                 CNamedPictureMap& pictures, NamedItemDefaultText defaultText, LPARAM context,
                                 LPARAM extra);

// The kind's word in lower case after its article, as the messages name one item: "a contact title", "an
// import layout".
CString KindWithArticle(LPCTSTR singular);

// Fills a list or combo box of the program's own (AddString with a picture) with the list's names,
// each with its picture.
template <class Control>
void FillNamedItemControl(Control& control, const CNamedStringMap& items, const CNamedPictureMap& pictures)
{
    control.ResetContent();
    for (POSITION pos = items.GetStartPosition(); pos;) {
        CString name, text;
        items.GetNextAssoc(pos, name, text);
        int picture = CNamedItemType::kNoPicture;
        pictures.Lookup(name, picture);
        control.AddString(name, picture);
    }
}

// Asks for a name that the list does not hold (exactly); TRUE with the name, FALSE when cancelled.
BOOL NewNamedItemPrompt(CString& name, CWnd* parent, LPCTSTR singular, const CNamedStringMap& items,
                        BOOL wideNames = FALSE);

// Resets the item, opens its properties as new and stores it under the name when confirmed.
BOOL NewNamedItem(LPCTSTR name, CWnd* parent, LPCTSTR singular, CConfigItem& item, CNamedStringMap& items,
                  CNamedPictureMap& pictures, NamedItemDefaultText defaultText, LPARAM context, LPARAM extra);

// Opens the properties of the stored item; TRUE only when the stored text or picture changed. A fixed
// name (any letter case) is refused before anything is read; a text the item cannot read ends the
// command with a beep.
BOOL EditNamedItem(const CStringArray& fixedNames, LPCTSTR name, CWnd* parent, LPCTSTR singular,
                   CConfigItem& item, CNamedStringMap& items, CNamedPictureMap& pictures,
                   NamedItemDefaultText defaultText, LPARAM context, LPARAM extra);

// While a dialog saves: FALSE when the name is known, TRUE when the user added it; declining, or a
// cancelled creation, fails the exchange on the control.
BOOL DDV_NamedItemExists(LPCTSTR name, CDataExchange* pDX, int nIDC, LPCTSTR singular, NamedItemCreate create,
                         CNamedStringMap& items, CNamedPictureMap& pictures, NamedItemDefaultText defaultText,
                         LPARAM context, LPARAM extra);

// The same outside data exchange: TRUE only when the name was added.
BOOL CheckNamedItemExists(LPCTSTR name, CWnd* parent, LPCTSTR singular, NamedItemCreate create,
                          CNamedStringMap& items, CNamedPictureMap& pictures,
                          NamedItemDefaultText defaultText, LPARAM context, LPARAM extra);
