#pragma once
// CExportLayout: a record type's named description of a delimited text file: either a list of fields
// with a delimiter, a quotation character, a heading line and the removal of accents, or one export
// string whose expansion is the whole line. The export layout list of every register keeps these by
// name as their stored texts.

#include "persist/ConfigItem.h"
#include "platform/base/Array.h"

class CNamedItemType;

class CExportLayout : public CConfigItem
{
    DECLARE_DYNCREATE(CExportLayout)
public:
    // The item id every layout carries, which the list keeps as the item's picture.
    static constexpr int kItemId = 51;
    enum EDelimiter
    {
        kTab = 0,
        kComma = 1,
        kOtherDelimiter = 2,
    };
    enum EQuote
    {
        kNoQuote = 0,
        kSingleQuote = 1,
        kDoubleQuote = 2,
        kOtherQuote = 3,
    };

    CExportLayout() { Reset(); }

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    // Everything but the item id.
    void CopyFrom(const CExportLayout& other);
    void Reset() override;
    // Always the newest version, "d": ten texts.
    CString ToText() const override;
    // Versions "a" (6 texts), "b" (7, the heading flag), "c" (9, the export string) and "d" (10, the
    // accent removal); what an older version lacks keeps its default. FALSE, with the defaults and
    // whatever was read before the fault, for a text that does not read.
    BOOL FromText(LPCTSTR text) override;
    CString GetDescription() const override { return CString(); }
    // Through the layout editor the export dialogs install; without one nothing changes.
    BOOL Edit(CWnd* parent, LPCTSTR caption, BOOL isNew, LPARAM context1, LPARAM context2) override;

    // Reads the layout stored under the name (exact case) in a record type's layout list.
    BOOL LoadByName(const CNamedItemType& list, LPCTSTR name);

    // The stored texts of the field items, in output order.
    CStringArray m_fields;
    int m_nDelimiter;
    CString m_strOtherDelimiter;
    int m_nQuote;
    CString m_strOtherQuote;
    BOOL m_bHeadings;
    BOOL m_bUseExportString;
    CString m_strExportString;
    BOOL m_bRemoveDiacritics;
};

// The name of every record type's standard layout: its main fields with headings, in double quotes.
inline constexpr char kStandardExportLayout[] = "Sample";

// The stored text of a default layout of one field item per name, in order; an empty name gives an
// item that names no field.
CString MakeExportLayoutFromFields(const LPCTSTR* names, int count);
// The stored text of a default layout that writes the export string.
CString MakeExportLayoutFromString(LPCTSTR exportString);

// The one-letter truth values of layouts and their remembered choices: FALSE is written "f", TRUE "t"
// and any other value "i"; reading takes one of 0 F N f n as FALSE, 1 T Y t y as TRUE and 2 I U i u
// as 2, and refuses anything else.
CString LayoutBoolText(BOOL value);
BOOL LayoutBoolFromText(const CString& text, BOOL& value);

// The dialog that edits a layout for a record type; TRUE when the user confirmed.
using ExportLayoutEditor = BOOL (*)(CExportLayout& layout, CWnd* parent, LPCTSTR caption, LPARAM context);
void SetExportLayoutEditor(ExportLayoutEditor editor);
