#pragma once
// The program's default vocabulary for a cavy breeder: the default term table, registered in order
// at start-up (a later row of the same name replaces an earlier one), and the list of the terms the
// user may change, with the label and help text the Terminology dialog shows.

#include "platform/base/Types.h"

#include <span>

struct CDefaultTerm
{
    LPCTSTR m_pszName;
    // May hold placeholders of terms registered before it ("Full ~Breed~ Desc.").
    LPCTSTR m_pszValue;
};

struct CEditableTerm
{
    LPCTSTR m_pszName;
    // Null: the dialog shows the term's value. Label and help text may hold placeholders.
    LPCTSTR m_pszLabel;
    LPCTSTR m_pszHelp;
    // 1 when registering the term derives its case forms.
    int m_nCaseForms;
};

// 502 rows: a generic vocabulary first, then the cavy's own words that replace some of it, then the rest.
std::span<const CDefaultTerm> DefaultTermTable();
// 475 rows, in the order the Terminology dialog lists them.
std::span<const CEditableTerm> EditableTermList();
