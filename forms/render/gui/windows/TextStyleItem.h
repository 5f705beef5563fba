#pragma once
// A database's text style as an item of its Configure dialog: the style's description is the item's
// text, its display words the summary, and its properties open in the Text Style dialog.

#include "values/TextStyle.h"
#include "persist/ConfigItem.h"

class CTextStyleItem : public CConfigItem
{
    DECLARE_DYNCREATE(CTextStyleItem)
public:
    CTextStyleItem();

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    void Reset() override;
    // "face,size,flags".
    CString ToText() const override;
    // FALSE for a text that is no description.
    BOOL FromText(LPCTSTR text) override;
    // "Arial, 8 pt, Italic".
    CString GetDescription() const override;
    BOOL Edit(CWnd* parent, LPCTSTR caption, BOOL isNew, LPARAM context1, LPARAM context2) override;

    CTextStyle m_style;
};
