#pragma once
// The data formats of a database: named layouts of an address or a telephone number (and of a pasted
// text pedigree) in the format language, each with an example. A contact names the format its address
// and telephone numbers were entered in; a format picks out one part of such a text or checks it.

#include "persist/ConfigItem.h"
#include "store/namedlists/DocumentItemTypes.h"

// The three lists of data formats, by the kind number each list carries.
enum EDataFormatListKind
{
    kAddressFormats = 0,
    kPhoneFormats = 1,
    kTextPedigreeFormats = 2,
};

class CDataFormat : public CConfigItem
{
    DECLARE_DYNCREATE(CDataFormat)
public:
    // The picture kind every data format carries beside its text.
    static constexpr int kDataFormatPicture = 85;

    CDataFormat();

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    void Reset() override;
    // "b", the definition, the default flag ("0" or "1") and the example; an "a" text of three entries
    // (no example) is read too.
    CString ToText() const override;
    BOOL FromText(LPCTSTR text) override;
    // The definition and the example's lines, indented; " " for nothing.
    CString GetDescription() const override;
    BOOL Edit(CWnd* parent, LPCTSTR caption, BOOL isNew, LPARAM context1, LPARAM listKind) override;

    // The parts of a text the request names: one item by name, "Name*" every item beginning with it,
    // "!Name" every other item; several values joined by the separator (", " when none is given).
    CString ExtractElements(LPCTSTR text, LPCTSTR request, LPCTSTR separator) const;
    // Why the text does not fit; empty when it fits, is empty or the format has no definition.
    CString Check(LPCTSTR text) const;

    CString m_strDefinition;
    int m_nIsDefault = 0;
    CString m_strExample;
};

// The properties window of a data format (the window for the list kind), installed by the dialogs that
// show it; until then a format cannot be edited (Edit answers FALSE, as a cancel does).
using DataFormatEditor = BOOL (*)(CDataFormat& format, CWnd* parent, LPCTSTR caption, int listKind);
void SetDataFormatEditor(DataFormatEditor editor);

// The decoding definition of the importable text pedigree of a number of generations, which the text
// pedigree forms make; installed at start-up. Without it the text pedigree formats are not created.
using TextPedigreeFormatMaker = CString (*)(int generations);
void SetTextPedigreeFormatMaker(TextPedigreeFormatMaker maker);

// The built-in text pedigree formats, in the order they are created: 2 to 5 generations as they are
// printed, then with the names read in upper case, then in title case. Empty without the maker.
void GetTextPedigreeFormats(CStringArray& names, CStringArray& definitions);

class CDataFormatKind : public CDatabaseItemType
{
    DECLARE_DYNAMIC(CDataFormatKind)
public:
    explicit CDataFormatKind(int listKind);

    int GetListKind() const { return m_nListKind; }
    // Creates every built-in format that is missing or does not load; readable ones stay as they are.
    // The defaults follow the country of the regional settings. The text pedigree list has no
    // "Not Used" format of its own.
    void AddDefaults(LPARAM context) override;
    // "Not Used" and the built-in formats: never renamed, deleted or edited.
    void GetFixedNames(CStringArray& names) const override;
    void GetInternalNames(CStringArray& names) const override;
    CRuntimeClass* GetItemClass() const override;

private:
    int m_nListKind;
};

// The name of the first format of the list that loads and is the default; "Not Used" when none is.
CString GetDefaultFormatName(const CNamedItemType& list);
