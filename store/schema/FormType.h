#pragma once
// What a record type offers in one family of forms (document, text or HTML): a catalogue of named
// layouts ("entries"), each a whole form template text with its image index, the wizard that chooses
// among them and the making of a new form from the choice. The schema files its types by kind; the
// form model builds the kinds on this base, which knows no window: the wizard is an interface here.

#include "platform/base/Array.h"
#include "platform/base/Map.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"

class CConfigItem;
struct CBuiltInForm;
class CRegister;
class CWnd;

// Form kinds, which number the form lists of a record type.
enum EFormKind : int
{
    kFormKindDocument = 0,
    kFormKindText = 1,
    kFormKindHtml = 2,
};
constexpr int kFormKindCount = 3;

inline bool IsFormKind(int kind)
{
    return kind >= 0 && kind < kFormKindCount;
}

// A layout of a type's catalogue and the style to draw it in (-1: the type's default style).
struct CFormChoice
{
    CString m_strLayoutName;
    int m_nStyleId = -1;
};

// What a form type reads from its wizard once the user has finished it.
class CFormTypeWizard
{
public:
    virtual ~CFormTypeWizard() = default;
    virtual CFormChoice GetFormChoice() const = 0;
};

class CFormType : public CObject
{
    DECLARE_DYNAMIC(CFormType)
public:
    CFormType() = default;
    CFormType(const CFormType&) = delete;
    CFormType& operator=(const CFormType&) = delete;

    // The wizard of the type, not yet shown and owned by the caller; none for a type whose forms
    // need no choice. Bit 0 of `isForm` tells a form from a template.
    virtual CFormTypeWizard* CreateWizard(CRegister* reg, LPCTSTR layoutName, int styleId, CWnd* parent,
                                          BOOL isForm);
    // A new, empty form item of the type's kind, owned by the caller.
    virtual CConfigItem* CreateForm() const = 0;
    virtual int GetKind() const = 0;
    // Fills a new form from the wizard's choices (or the type's default choice without a wizard).
    // `extra` is the data text (an LPCTSTR) of the stock form being made, or 0.
    virtual void BuildForm(int flags, CRegister* reg, CConfigItem& form, const CFormTypeWizard* wizard,
                           LPARAM extra);
    // Fills a new form from a choice made without a wizard (the default choice, a stock form's).
    virtual void BuildFormFromChoice(int flags, CRegister* reg, CConfigItem& form, const CFormChoice& choice,
                                     LPARAM extra);
    // The type's own changes to a form once its layout text is loaded.
    virtual void AdjustForm(CRegister* reg, CConfigItem& form, int styleId, LPARAM extra);
    // Fills a form made from the built-in form `row` of the type with what that row says beyond its
    // layout (its number and extra text), for the kinds whose text the record type writes. Nothing by
    // default.
    virtual void FillBuiltInForm(CRegister* reg, CConfigItem& form, const CBuiltInForm& row);
    // Fills the entry table on first use, for types whose entries are costly to build.
    virtual void LoadEntries() {}
    // Makes the default template known (its name and number) when it is not yet.
    virtual void SettleDefaultTemplate() {}

    // The last step of building a type: no entries, no name, no default choice, the default wizard
    // caption, nouns and image index. The title and the further text stay.
    void Reset();
    void EnsureLoaded();
    // The name's terms are substituted; image index -1 takes the type's default; an entry added again
    // under the same name keeps the last values; the first entry becomes the default layout.
    void AddNamedEntry(LPCTSTR name, LPCTSTR templateText, int imageIndex, BOOL listed, int optionValue);
    // The listed entries' names and option values, in the table's order.
    void ListLayouts(CStringArray& names, CDWordArray& optionValues);
    BOOL HasEntry(LPCTSTR name) const;
    int GetEntryCount() const { return int(m_entryTexts.GetCount()); }
    // A new form's text (empty with bit 0 of the flags, which makes only the image index) and image
    // index, from the wizard's choices.
    void MakeForm(int flags, CRegister* reg, const CFormTypeWizard* wizard, CString& text, int& imageIndex,
                  LPARAM extra);
    // The same for a choice made without a wizard.
    void MakeFormFromChoice(int flags, CRegister* reg, const CFormChoice& choice, CString& text,
                            int& imageIndex, LPARAM extra);
    // The entry's image index and, unless bit 0 of the flags is set, its text, then AdjustForm; a
    // layout that is no entry leaves the image index and loads an empty text.
    void InitFormFromEntry(int flags, CRegister* reg, CConfigItem& form, const CFormChoice& choice,
                           LPARAM extra);
    // The caption of the type's wizard for a form or a template. The format's last "%s" is replaced as
    // plain text, so a type name holding "%" stays as it is.
    CString GetWizardTitle(BOOL isForm) const;

    static constexpr LPCTSTR kDefaultWizardCaption = "%sWizard";
    // The wizard caption of a type named `name`: the name, a blank and the default caption. The name is
    // copied, never read as a format, so a "%" in it stays as it is.
    static CString NamedWizardCaption(LPCTSTR name);

    CString m_strName;
    CString m_strTitlePrefix;
    CString m_strDefaultTemplateName;
    // -1 until set.
    int m_nDefaultTemplateNumber = -1;
    // The entries' nouns, one and several ("Form", "Forms" after Reset), and the help on making new
    // forms of the type; a type without a singular noun offers no such help.
    CString m_strSingularName;
    CString m_strPluralName;
    CString m_strNewFormHelp;

    int m_nDefaultImageIndex = -1;
    CFormChoice m_defaultChoice;
    // The forms tree's group of the type's forms; set to the name when a record type names the type.
    CString m_strTitle;
    CString m_strWizardCaption = kDefaultWizardCaption;
    CString m_strFurtherText;

    // The entries by exact name.
    CMapStringToString m_entryTexts;
    CMap<CString, LPCTSTR, int, int> m_entryImageIndexes;
    CMap<CString, LPCTSTR, int, int> m_entryListed;
    CMap<CString, LPCTSTR, int, int> m_entryOptionValues;
};
