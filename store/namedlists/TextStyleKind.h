#pragma once
// The text styles of a registers document: the named styles that forms, reports and text forms refer
// to. The program's default styles belong to the form rendering, which the store does not link: it
// installs the step that adds the missing ones.

#include "resources/named_lists.h"
#include "store/namedlists/DocumentItemTypes.h"

// Adds to a list of style descriptions, by name, each default style it lacks; a name present keeps its
// description. Installed at start-up; returns the previous one. Without one nothing is added.
using TextStyleDefaultsAdder = void (*)(CNamedStringMap& styles);
TextStyleDefaultsAdder SetTextStyleDefaultsAdder(TextStyleDefaultsAdder adder);

// The class of the list's items, whose properties the form rendering edits (installed at start-up);
// returns the previous one. Without one the styles are configured as names alone.
CRuntimeClass* SetTextStyleItemClass(CRuntimeClass* itemClass);

class CTextStyleKind : public CRegistersItemType
{
    DECLARE_DYNAMIC(CTextStyleKind)
public:
    // The picture number of every text style.
    static constexpr int kStylePicture = 52;

    CTextStyleKind();

    // The default styles that are missing, each with the style picture. Nothing is marked modified.
    void AddDefaults(LPARAM context) override;
    // The installed item class.
    CRuntimeClass* GetItemClass() const override;
    CString GetButtonWord() const override { return "Style"; }
    UINT GetConfigureDialogId() const override { return IDD_CONFIGURE_ITEMS_WIDE_NAMES; }
};
