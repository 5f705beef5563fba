#pragma once
// The title highlight styles of a registers document (the breeding database and each lookup
// database): five styles the program defines, which are always present, and the user's own; and the
// renditions of a style found by its name in a list's texts, each giving nothing for an empty name or
// a name the list lacks.

#include "store/namedlists/DocumentItemTypes.h"

class CTitleHighlightStyleKind : public CRegistersItemType
{
    DECLARE_DYNAMIC(CTitleHighlightStyleKind)
public:
    // The style new titles get: red unless the user changed it.
    static constexpr LPCTSTR kDefaultStyleName = "Default";

    CTitleHighlightStyleKind();

    // Puts back each program-defined style that is missing; styles present, the user's changes to
    // "Default" among them, are left as they are. Nothing is marked modified.
    void AddDefaults(LPARAM context) override;
    // The empty name (no highlight), "Bold", "Blue" and "Indigo".
    void GetFixedNames(CStringArray& names) const override;
    // The fixed names and "Default", which may be edited but not renamed or deleted.
    void GetInternalNames(CStringArray& names) const override;
    CRuntimeClass* GetItemClass() const override;
    CString GetButtonWord() const override { return "Style"; }
};

// The style's opening brace codes for designed forms.
CString GetTitleHighlightMarkup(const CNamedStringMap& styles, const CString& name);
// Six upper-case hexadecimal digits, red first; "000000" for a style without a colour.
CString GetTitleHighlightHtmlColour(const CNamedStringMap& styles, const CString& name);
// The style's opening HTML tags, or with opening FALSE their closing tags in reverse order.
CString GetTitleHighlightHtmlEffects(const CNamedStringMap& styles, const CString& name, BOOL opening);
// The style's colour; DEFAULT_COLOUR (0xFF000000) also for an empty or unknown name.
COLORREF GetTitleHighlightColour(const CNamedStringMap& styles, const CString& name);
