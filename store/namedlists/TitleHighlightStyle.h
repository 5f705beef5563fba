#pragma once
// A title highlight style: how the name of a titled animal stands out in lists and printouts (bold,
// italic, underlined, capitals, one point bigger, a colour). Stored in its list as the attributes'
// words ("Bold Red"); records name their style in field 84, the empty name meaning no highlight.

#include "persist/ConfigItem.h"
#include "values/TextStyleAttributes.h"

class CTitleHighlightStyle : public CConfigItem
{
    DECLARE_DYNCREATE(CTitleHighlightStyle)
public:
    // The picture of every style in the shared strip of small pictures.
    static constexpr int kStylePicture = 55;

    CTitleHighlightStyle();

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    void Reset() override;
    // The attributes' words, "Normal" for none.
    CString ToText() const override;
    // Reads the attributes' words; any text reads, unknown words as a colour.
    BOOL FromText(LPCTSTR text) override;
    CString GetDescription() const override;
    BOOL Edit(CWnd* parent, LPCTSTR caption, BOOL isNew, LPARAM context1, LPARAM context2) override;

    CTextStyleAttributes m_attributes;
};

// The properties window of a style, installed by the dialogs that show it; until then a style's
// properties cannot be edited (Edit answers FALSE, as a cancel does).
using TitleHighlightStyleEditor = BOOL (*)(CTitleHighlightStyle& style, CWnd* parent, LPCTSTR caption);
void SetTitleHighlightStyleEditor(TitleHighlightStyleEditor editor);
