#pragma once
// The common base of the configured form items (document forms, text forms, HTML forms and their
// templates): how an item is edited, and the base text every form text carries as one of its items.

#include "persist/ConfigItem.h"

class CFormListItem : public CConfigItem
{
    DECLARE_DYNAMIC(CFormListItem)
public:
    // The kinds GetKind answers.
    enum EFormKind
    {
        kDocumentForm = 0,
        kTextForm = 1,
        kHtmlForm = 2,
    };

    // The packed list of the one item "a": "a1,1,a".
    static CString WriteBaseText();
    // Exactly the list of the one item "a".
    static BOOL ReadBaseText(LPCTSTR text);

    void Reset() override {}
    CString ToText() const override { return WriteBaseText(); }
    BOOL FromText(LPCTSTR text) override { return ReadBaseText(text); }
    // A new item is made by the wizard of a form type of its kind; an existing one has its settings
    // edited. The first context passes to the editor as given; bit 0 of the second tells a form from
    // a template (set for a form), and the whole of it is the editor's flags.
    BOOL Edit(CWnd* parent, LPCTSTR caption, BOOL isNew, LPARAM context1, LPARAM context2) override;

    virtual int GetKind() const = 0;
    // Fills a new item from the form types' wizards; FALSE, the item unchanged, when the user cancels
    // or no wizard is installed.
    virtual BOOL NewFromWizard(CWnd* parent, LPCTSTR text, LPARAM context, BOOL isForm, int flags);
    // The item's settings dialog; TRUE when the user confirmed, FALSE with the item unchanged.
    virtual BOOL EditSettings(CWnd* parent, LPCTSTR text, LPARAM context, BOOL isForm, int flags) = 0;
};

// The wizards that make a new form item from a form type of its kind, installed by the form
// builders; until then a new form item cannot be made this way (NewFromWizard answers FALSE).
using FormWizardRunner = BOOL (*)(CFormListItem& item, CWnd* parent, LPCTSTR text, LPARAM context,
                                  BOOL isForm, int flags);
void SetFormWizardRunner(FormWizardRunner runner);
