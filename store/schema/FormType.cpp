/*
 * Keeps a catalogue of named form layouts in four maps that share one key, the entry name, and
 * makes new forms from it. MakeForm and MakeFormFromChoice create a blank form, let the virtual
 * build steps fill it and hand back its text and image index. With the base build steps both end
 * in InitFormFromEntry, which looks up the chosen layout, loads its text and lets AdjustForm
 * finish. EnsureLoaded takes an empty text map to mean that the entries are not yet loaded.
 */
#include "store/schema/FormType.h"

#include "persist/ConfigItem.h"
#include "text/TermTable.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFormType, CObject)

CFormTypeWizard* CFormType::CreateWizard(CRegister*, LPCTSTR, int, CWnd*, BOOL)
{
    return nullptr;
}

void CFormType::BuildForm(int flags, CRegister* reg, CConfigItem& form, const CFormTypeWizard* wizard,
                          LPARAM extra)
{
    BuildFormFromChoice(flags, reg, form, wizard ? wizard->GetFormChoice() : m_defaultChoice, extra);
}

void CFormType::BuildFormFromChoice(int flags, CRegister* reg, CConfigItem& form, const CFormChoice& choice,
                                    LPARAM extra)
{
    InitFormFromEntry(flags, reg, form, choice, extra);
}

void CFormType::AdjustForm(CRegister*, CConfigItem&, int, LPARAM) {}

void CFormType::FillBuiltInForm(CRegister*, CConfigItem&, const CBuiltInForm&) {}

void CFormType::Reset()
{
    m_defaultChoice = CFormChoice();
    m_entryTexts.RemoveAll();
    m_entryImageIndexes.RemoveAll();
    m_entryListed.RemoveAll();
    m_entryOptionValues.RemoveAll();
    m_strName.Empty();
    m_strWizardCaption = kDefaultWizardCaption;
    m_strSingularName = "Form";
    m_strPluralName = "Forms";
    m_nDefaultImageIndex = -1;
}

void CFormType::EnsureLoaded()
{
    // An entry added before the first load keeps LoadEntries from running, and a LoadEntries that
    // adds nothing is called again each time.
    if (m_entryTexts.IsEmpty()) LoadEntries();
}

void CFormType::AddNamedEntry(LPCTSTR name, LPCTSTR templateText, int imageIndex, BOOL listed,
                              int optionValue)
{
    // The substituted name is the key in all four maps, so look-ups must use it and not the name
    // with its placeholders.
    const CString entryName = SubstitutedTerms(name);
    m_entryTexts.SetAt(entryName, templateText ? templateText : "");
    // The default index is read now, so it must be set after Reset and before the entries are
    // added.
    m_entryImageIndexes.SetAt(entryName, imageIndex == -1 ? m_nDefaultImageIndex : imageIndex);
    m_entryListed.SetAt(entryName, listed);
    m_entryOptionValues.SetAt(entryName, optionValue);
    if (m_defaultChoice.m_strLayoutName.IsEmpty()) m_defaultChoice.m_strLayoutName = entryName;
}

void CFormType::ListLayouts(CStringArray& names, CDWordArray& optionValues)
{
    names.RemoveAll();
    optionValues.RemoveAll();
    EnsureLoaded();
    POSITION pos = m_entryTexts.GetStartPosition();
    while (pos) {
        CString name;
        CString text;
        m_entryTexts.GetNextAssoc(pos, name, text);
        int listed = 0;
        // An unlisted entry is left out of both arrays, which keeps names and option values
        // matched by index.
        if (!m_entryListed.Lookup(name, listed) || !listed) continue;
        int value = 0;
        m_entryOptionValues.Lookup(name, value);
        names.Add(name);
        optionValues.Add(DWORD(value));
    }
}

BOOL CFormType::HasEntry(LPCTSTR name) const
{
    // Does not load the entries itself; a type that fills them on demand needs EnsureLoaded first.
    return m_entryTexts.PLookup(name) != nullptr;
}

void CFormType::MakeForm(int flags, CRegister* reg, const CFormTypeWizard* wizard, CString& text,
                         int& imageIndex, LPARAM extra)
{
    const std::unique_ptr<CConfigItem> form(CreateForm());
    BuildForm(flags, reg, *form, wizard, extra);
    // The form is built even when no text is wanted, because the image index comes from it.
    text = (flags & 1) ? CString() : form->ToText();
    imageIndex = form->m_nPictureKind;
}

void CFormType::MakeFormFromChoice(int flags, CRegister* reg, const CFormChoice& choice, CString& text,
                                   int& imageIndex, LPARAM extra)
{
    const std::unique_ptr<CConfigItem> form(CreateForm());
    BuildFormFromChoice(flags, reg, *form, choice, extra);
    text = (flags & 1) ? CString() : form->ToText();
    imageIndex = form->m_nPictureKind;
}

void CFormType::InitFormFromEntry(int flags, CRegister* reg, CConfigItem& form, const CFormChoice& choice,
                                  LPARAM extra)
{
    EnsureLoaded();
    int imageIndex = 0;
    if (m_entryImageIndexes.Lookup(choice.m_strLayoutName, imageIndex)) form.m_nPictureKind = imageIndex;
    if (flags & 1) return;
    const CString* text = m_entryTexts.PLookup(choice.m_strLayoutName);
    // The picture kind belongs to the catalogue, not to the text the form reads.
    const int pictureKind = form.m_nPictureKind;
    form.FromText(text ? LPCTSTR(*text) : "");
    form.m_nPictureKind = pictureKind;
    AdjustForm(reg, form, choice.m_nStyleId, extra);
}

CString CFormType::NamedWizardCaption(LPCTSTR name)
{
    return CString(name ? name : "") + " " + kDefaultWizardCaption;
}

CString CFormType::GetWizardTitle(BOOL isForm) const
{
    // The general path below would title a form just "Wizard", as the default caption has no name
    // before its %s.
    if (m_strWizardCaption == kDefaultWizardCaption) return isForm ? "Form Wizard" : "Template Wizard";
    CString title = m_strWizardCaption;
    // The place to fill is the last "%s": a type's name before it may hold one of its own.
    int at = -1;
    for (int next = title.Find("%s"); next >= 0; next = title.Find("%s", next + 1))
        at = next;
    if (at < 0) return title;
    // "Letter %sWizard" becomes "Letter Wizard" for a form and "Letter Template Wizard" for a
    // template; the 2 skips the %s itself.
    return title.Left(at) + (isForm ? "" : "Template ") + title.Mid(at + 2);
}
