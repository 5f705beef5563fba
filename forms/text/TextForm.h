#pragma once
// A text form: a form layout that produces plain formatted text for one record, mainly to pass on to
// other programs through the clipboard or a file; also the item of the text form template lists. Its
// body is form markup; its options give the printed title, the wrapping and the file type.

#include "forms/model/FormListItem.h"
#include "forms/text/TextFormOptions.h"

class CTextForm : public CFormListItem
{
    DECLARE_DYNCREATE(CTextForm)
public:
    CTextForm() = default;
    CTextForm(const CTextForm&) = delete;
    CTextForm& operator=(const CTextForm&) = delete;

    // Id (the picture kind), options and text of the other form.
    void Assign(const CTextForm& other);
    // Default options and an empty text; the id stays.
    void Clear();

    CConfigObject* Clone() const override;
    // Same id, options and text, texts compared exactly.
    BOOL IsEqual(const CConfigObject* other) const override;
    void Reset() override { Clear(); }
    // The list "a", the base text, the options text and the body.
    CString ToText() const override;
    // Cleared first; FALSE (the form partly read) for anything but that list of four entries.
    BOOL FromText(LPCTSTR text) override;
    CString GetDescription() const override { return CString(); }
    int GetKind() const override { return kTextForm; }
    // The properties dialog on a copy; the form takes the copy only when the user confirms.
    BOOL EditSettings(CWnd* parent, LPCTSTR text, LPARAM context, BOOL isForm, int flags) override;

    CTextFormOptions m_options;
    CString m_strText;
};

// The properties dialog of text forms, installed by the text form windows; it edits `working`, a copy,
// under the caption and answers TRUE for OK. Without one every edit is a cancel.
using TextFormPropertiesEditor = BOOL (*)(CTextForm& working, CWnd* parent, LPCTSTR caption);
void SetTextFormPropertiesEditor(TextFormPropertiesEditor editor);
