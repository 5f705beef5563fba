#pragma once
// CTextAreasControls: the block of controls that edits nine text areas, laid out as the compass points
// they stand for: each area's text (a double click opens it in the larger Edit Text window), its
// justification and its text style from the database's text styles, with the letters N, S, E and W
// around the grid and two explanations under it. The Text Areas page, the Custom Text dialog and the
// logo page hold one each; the ids are the same in all three.

#include "forms/model/TextAreas.h"
#include "ui/config/gui/NamedItemChooser.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/controls/gui/MyEdit.h"

class CDataExchange;
class CRegistersDocument;
class CWnd;

class CTextAreasControls
{
public:
    CTextAreasControls();

    // Area by area: the text (saving trims trailing white space and refuses more than 32767
    // characters, which stops the exchange at that area, the areas before it already saved), the
    // justification, the style. Without a database the style controls are disabled.
    void Exchange(CTextAreas& areas, CRegistersDocument* database, CDataExchange* pDX);
    // All the block's controls, the labels included, in the window that holds them; the style
    // controls only when the last exchange had a database's styles to offer.
    void Enable(CWnd& holder, BOOL enable);

    CMyEdit m_texts[kTextAreaCount];
    CMyComboBox m_justifications[kTextAreaCount];
    CNamedItemChooser m_styles[kTextAreaCount];

private:
    BOOL m_bHasStyles = FALSE;
};
