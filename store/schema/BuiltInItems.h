#pragma once
// The ready-made items a record type offers beside the user's own: built-in forms, the table of
// built-in template texts, and the named catalogues of report layouts, export layouts and decoding
// formats; with the availability test of built-in items and the builders of their entry texts.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "text/NamedStringMap.h"

#include <initializer_list>

// Differs from Windows: the level compared against is fixed at 7 (Windows XP and later), so every
// built-in item that the newest Windows offered is available; only the never-available and withdrawn
// flags hide an item.
constexpr int kBuiltInItemWindowsLevel = 7;

// Availability flags of a built-in item.
enum : DWORD
{
    kBuiltInNeverAvailable = 0x4,
    kBuiltInNeedsLevel2 = 0x100,
    kBuiltInNeedsLevel5 = 0x200,
    kBuiltInNeedsLevel7 = 0x400,
    kBuiltInWithdrawn = 0x20000,
};

// Whether an item with these availability flags is offered at the Windows level given.
BOOL IsBuiltInItemAvailable(DWORD flags, int windowsLevel = kBuiltInItemWindowsLevel);

// The six fields of a built-in form's entry text joined by ":" (template name, label, option text,
// availability flags in decimal, extra text, title); a null or empty text is written as nothing.
CString BuildDefinitionText(LPCTSTR templateName, LPCTSTR label, LPCTSTR option, DWORD flags, LPCTSTR extra,
                            LPCTSTR title);
// The texts joined by ";", as the parts of an entry text.
CString JoinWithSemicolons(std::initializer_list<CString> texts);

// One built-in form of a record type, with its texts' terms substituted.
struct CBuiltInForm
{
    CString m_strName;
    CString m_strFormTypeName;
    CString m_strTemplateName;
    int m_nTemplateNumber = 0;
    CString m_strOption;
    DWORD m_dwAvailability = 0;
    CString m_strExtra;
    // The form lists key the form by its title.
    CString m_strTitle;
};

// One stock form of a record type, a whole stored form text offered under two names; the record type
// keeps an array of them.
struct CTemplateTableEntry
{
    LPCTSTR m_pszDisplayName; // the name among the templates
    LPCTSTR m_pszTemplateText;
    CObject* m_pObject;
    int m_nFormKind;
    LPCTSTR m_pszName; // the name among the forms
    DWORD m_dwAvailability;
    int m_nIcon = -1; // the picture of the list picture strip the lists show, -1 for none
};

// A named catalogue: name to text, and two lists of names that the configured lists offer.
struct CNamedCatalogue
{
    CStringArray m_firstNames;
    CStringArray m_secondNames;
    CNamedStringMap m_items;
};
