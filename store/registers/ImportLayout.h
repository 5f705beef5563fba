#pragma once
// CImportLayout: a record type's named description of how the lines of a text file are read: fixed
// width or delimiter-separated, the delimiter and quotation character, whether the first line is a
// header, and the import fields (their stored texts) in column order. The import layout list of every
// register keeps these by name as their stored texts.

#include "persist/ConfigItem.h"
#include "platform/base/Array.h"

class CNamedItemType;

class CImportLayout : public CConfigItem
{
    DECLARE_DYNCREATE(CImportLayout)
public:
    // The item id every layout carries, which the list keeps as the item's picture.
    static constexpr int kItemId = 121;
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

    CImportLayout() { SetDefaults(); }

    CConfigObject* Clone() const override;
    // Delimited and header flags compare as true or false, whatever non-zero value they hold.
    BOOL IsEqual(const CConfigObject* other) const override;
    // Everything but the item id.
    void CopyFrom(const CImportLayout& other);
    void SetDefaults();
    void Reset() override { SetDefaults(); }
    // Always version "b": eight texts.
    CString ToText() const override;
    // Version "a" (seven texts, the header flag stays on) or "b" (eight). FALSE, with what was read
    // before the fault, for a text that does not read.
    BOOL FromText(LPCTSTR text) override;
    CString GetDescription() const override { return CString(); }
    // Through the layout editor the import dialogs install; without one nothing changes.
    BOOL Edit(CWnd* parent, LPCTSTR caption, BOOL isNew, LPARAM context1, LPARAM context2) override;

    void AddFieldText(LPCTSTR text) { m_fields.Add(text); }
    // Reads the layout stored under the name (exact case) in a record type's layout list.
    BOOL LoadByName(const CNamedItemType& list, LPCTSTR name);

    // The delimiter and quotation character the kinds stand for; the quote is 0 for none. A stored
    // kind out of range gives a comma and a double quote.
    char GetDelimiterChar() const;
    char GetQuoteChar() const;

    BOOL m_bDelimited;
    int m_nDelimiter;
    CString m_strDelimiter;
    int m_nQuote;
    CString m_strQuote;
    // The stored texts of the import fields, in column order.
    CStringArray m_fields;
    BOOL m_bIgnoreHeader;
};

// The dialog that edits a layout for a register (the context); TRUE when the user confirmed.
using ImportLayoutEditor = BOOL (*)(CImportLayout& layout, CWnd* parent, LPCTSTR caption, LPARAM context);
void SetImportLayoutEditor(ImportLayoutEditor editor);
