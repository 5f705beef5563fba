#pragma once
// An HTML form: a named form of a record type whose markup expands to HTML text for the record shown;
// an HTML form template is the same item, kept as the pattern new HTML forms are made from.

#include "forms/model/FormListItem.h"

// The options of HTML forms, which hold no value yet; their stored text is the list of the one item "a".
struct CHtmlFormOptions
{
    static CString WriteText() { return CFormListItem::WriteBaseText(); }
    static BOOL ReadText(LPCTSTR text) { return CFormListItem::ReadBaseText(text); }
};

class CHtmlFormTemplate : public CFormListItem
{
    DECLARE_DYNCREATE(CHtmlFormTemplate)
public:
    CHtmlFormTemplate() = default;
    CHtmlFormTemplate(const CHtmlFormTemplate&) = delete;
    CHtmlFormTemplate& operator=(const CHtmlFormTemplate&) = delete;

    // Same id (the picture kind) and markup.
    CConfigObject* Clone() const override;
    // Same id and markup, compared exactly.
    BOOL IsEqual(const CConfigObject* other) const override;
    void Reset() override { Clear(); }
    void Clear() { m_strMarkup.Empty(); }
    // The list "a", the base text, the options text and the markup.
    CString ToText() const override;
    // Cleared first; FALSE, the item left empty, for anything but that list of four entries.
    BOOL FromText(LPCTSTR text) override;
    CString GetDescription() const override { return CString(); }
    int GetKind() const override { return kHtmlForm; }
    // An HTML form has no settings of its own to edit: nothing changes.
    BOOL EditSettings(CWnd* parent, LPCTSTR text, LPARAM context, BOOL isForm, int flags) override;

    CString m_strMarkup;
};
