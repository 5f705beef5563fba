/*
 * Builds each plain name list from constructor data alone: a configuration number, an item class,
 * the list's words and a comma list of default names. CNameListKind supplies the shared behaviour,
 * creating items through the run-time class and using one of them as the pattern for the defaults.
 * The subclasses add no behaviour of their own.
 */
#include "store/namedlists/NameListKinds.h"

#include "store/namedlists/NameListItem.h"

IMPLEMENT_DYNAMIC(CNameListKind, CDatabaseItemType)
IMPLEMENT_DYNAMIC(CRegisteringBodyKind, CNameListKind)
IMPLEMENT_DYNAMIC(CPlacingKind, CNameListKind)
IMPLEMENT_DYNAMIC(CClassTypeKind, CNameListKind)
IMPLEMENT_DYNAMIC(CKindOfShowKind, CNameListKind)
IMPLEMENT_DYNAMIC(CShowStatusKind, CNameListKind)
IMPLEMENT_DYNAMIC(CContactTitleKind, CNameListKind)

CNameListKind::CNameListKind(int configurationKind, CRuntimeClass* itemClass, LPCTSTR singular,
                             LPCTSTR plural, LPCTSTR help, LPCTSTR defaults, BOOL substituteDefaults)
    : m_nConfigurationKind(configurationKind), m_pItemClass(itemClass), m_strDefaults(defaults),
      m_bSubstituteDefaults(substituteDefaults)
{
    // These members belong to the base class, so they are assigned here rather than initialised.
    // They keep their ~...~ placeholders; the getters substitute the terms at each call.
    m_strSingular = singular;
    m_strPlural = plural;
    m_strHelp = help;
}

std::unique_ptr<CConfigItem> CNameListKind::CreateItem() const
{
    // The cast is unchecked: the class given to the constructor must derive from CConfigItem and
    // support dynamic creation.
    return std::unique_ptr<CConfigItem>(static_cast<CConfigItem*>(m_pItemClass->CreateObject()));
}

// The temporary item only lends its fresh text and picture to the entries and is destroyed on
// return. The context is not used, and a list that already holds an item stays as it is.
void CNameListKind::AddDefaults(LPARAM)
{
    std::unique_ptr<CConfigItem> item = CreateItem();
    AddNameDefaults(m_strDefaults, m_bSubstituteDefaults, *item);
}

// FALSE stores the default names exactly as written. The configuration number must differ from
// those of the other lists, because the database finds a list by it.
CRegisteringBodyKind::CRegisteringBodyKind()
    : CNameListKind(20, RUNTIME_CLASS(CRegisteringBodyItem), "Registering Body", "Registering Bodies",
                    "This list of ~animal~ registering bodies may be ~customised~ by selecting "
                    "Registering Bodies... from the Configure menu.",
                    "ACBA", FALSE)
{
}

CPlacingKind::CPlacingKind()
    : CNameListKind(22, RUNTIME_CLASS(CPlacingItem), "Placing", "Placings",
                    "This list of class placings may be ~customised~ by first selecting the Configure "
                    "menu, then the Show Records sub-menu, and then Class Placings...",
                    "1st,2nd,3rd,4th,5th,6th,7th,8th,9th,res,vhc,unplaced", FALSE)
{
}

// TRUE is needed here because ~Child~ is a placeholder; stored unsubstituted, it would appear to
// the user as a name with its tildes.
CClassTypeKind::CClassTypeKind()
    : CNameListKind(25, RUNTIME_CLASS(CClassTypeItem), "Class Type", "Class Types",
                    "This list of class types may be ~customised~ by first selecting the Configure menu, "
                    "then the Show Records sub-menu, and then Class Types...",
                    "~Child~,Novice,Open,Limit,Mid Limit,Junior,Debutante,Veteran,Club,Household Pet,"
                    "Miscellaneous",
                    TRUE)
{
}

// Limit is also a default class type and show status, without conflict, since each kind keeps its
// items in its own maps.
CKindOfShowKind::CKindOfShowKind()
    : CNameListKind(24, RUNTIME_CLASS(CKindOfShowItem), "Kind of Show", "Kinds of Show",
                    "This list of kinds of show may be ~customised~ by first selecting the Configure "
                    "menu, then the Show Records sub-menu, and then Kinds of Show...",
                    "Unknown,Regional,National,Limit,All ~Breed~,Single ~Breed~,~BreedGroup~", TRUE)
{
}

CShowStatusKind::CShowStatusKind()
    : CNameListKind(23, RUNTIME_CLASS(CShowStatusItem), "Show Status", "Show Statuses",
                    "This list of show statuses may be ~customised~ by first selecting the Configure "
                    "menu, then the Show Records sub-menu, and then Show Statuses...",
                    "Unknown,Championship,Exempt,Sanction,Limit", TRUE)
{
}

// "Lady" is listed twice; the list keeps it once.
CContactTitleKind::CContactTitleKind()
    : CNameListKind(
          21, RUNTIME_CLASS(CContactTitleItem), "Contact ~ContactTitle~", "Contact ~ContactTitles~",
          "This list of standard ~contacttitles~ may be ~customised~ by selecting Contact "
          "~ContactTitles~... from the Configure menu.",
          "Mr,Mr.,Mrs,Mrs.,Ms,Ms.,Miss,Lady,Mr & Mrs,Mr. & Mrs.,Mr and Mrs,Mr. and Mrs.,Sir,Dr,Dr.,Prof.,"
          "Rev.,Professor,Reverend,Captain,Lord,Lady",
          FALSE)
{
}
