// The Configure commands of the database document: the preferences, the terminology the
// database carries, its accounting configuration and its autocompletion terms.

#include "store/document/DatabaseConfigure.h"

#include "persist/PreferenceValues.h"
#include "platform/base/CmdUI.h"
#include "store/document/DatabaseDocument.h"

#include <utility>

namespace {

// The views show the preferences' and the accounting configuration's words and numbers again.
constexpr LPARAM kConfigurationHint = 1;

CTerminologyEditor& InstalledTerminologyEditor()
{
    static CTerminologyEditor editor;
    return editor;
}

CAutoCompleteTermsEditor& InstalledTermsEditor()
{
    static CAutoCompleteTermsEditor editor;
    return editor;
}

CAccountsSetupEditor& InstalledAccountsSetupEditor()
{
    static CAccountsSetupEditor editor;
    return editor;
}

CLookupListConfigurer& InstalledLookupListConfigurer()
{
    static CLookupListConfigurer configurer;
    return configurer;
}

CGeneticsConfigurer& InstalledGeneticsConfigurer()
{
    static CGeneticsConfigurer configurer;
    return configurer;
}

CPreferencesEditor& InstalledPreferencesEditor()
{
    static CPreferencesEditor editor;
    return editor;
}

// Count and every entry byte for byte: a change of case is a change.
bool SameTerms(const CStringArray& a, const CStringArray& b)
{
    if (a.GetSize() != b.GetSize()) return false;
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

} // namespace

CAutoCompleteTermsEditor SetAutoCompleteTermsEditor(CAutoCompleteTermsEditor editor)
{
    CAutoCompleteTermsEditor previous = std::move(InstalledTermsEditor());
    InstalledTermsEditor() = std::move(editor);
    return previous;
}

CPreferencesEditor SetPreferencesEditor(CPreferencesEditor editor)
{
    CPreferencesEditor previous = std::move(InstalledPreferencesEditor());
    InstalledPreferencesEditor() = std::move(editor);
    return previous;
}

CTerminologyEditor SetTerminologyEditor(CTerminologyEditor editor)
{
    CTerminologyEditor previous = std::move(InstalledTerminologyEditor());
    InstalledTerminologyEditor() = std::move(editor);
    return previous;
}

void CDatabaseDocument::OnConfigureTerminology()
{
    int saveWithDatabase = m_bOwnTerminology ? 1 : 0;
    if (!InstalledTerminologyEditor() || !InstalledTerminologyEditor()(saveWithDatabase)) return;
    // A ticked box always marks the database, so that the next save stores the terms as they are now.
    const BOOL own = saveWithDatabase != 0;
    if (own || own != m_bOwnTerminology) {
        m_bOwnTerminology = own;
        SetModifiedFlag(TRUE);
    }
}

void CDatabaseDocument::OnConfigurePreferences()
{
    RunPreferencesEditor(InstalledPreferencesEditor());
}

BOOL CDatabaseDocument::ChangeOwnNames(const std::function<BOOL()>& change)
{
    return RunPreferencesEditor(change);
}

BOOL CDatabaseDocument::RunPreferencesEditor(const std::function<BOOL()>& editor)
{
    if (!editor || !editor()) return FALSE;
    // The names the user goes by may have changed.
    KeepOwnContacts();
    NotifyViews(nullptr, kConfigurationHint);
    return TRUE;
}

CAccountsSetupEditor SetAccountsSetupEditor(CAccountsSetupEditor editor)
{
    CAccountsSetupEditor previous = std::move(InstalledAccountsSetupEditor());
    InstalledAccountsSetupEditor() = std::move(editor);
    return previous;
}

void CDatabaseDocument::OnConfigureAccounts()
{
    if (!InstalledAccountsSetupEditor()) return;
    CAccountsConfig edited;
    edited.CopyFrom(m_accountsConfig);
    if (InstalledAccountsSetupEditor()(edited)) ApplyAccountsConfig(edited);
}

BOOL CDatabaseDocument::ApplyAccountsConfig(const CAccountsConfig& edited)
{
    if (edited.IsEqual(m_accountsConfig)) return FALSE;
    m_accountsConfig = edited;
    SetModifiedFlag(TRUE);
    NotifyViews(nullptr, kConfigurationHint);
    return TRUE;
}

CLookupListConfigurer SetLookupListConfigurer(CLookupListConfigurer configurer)
{
    return std::exchange(InstalledLookupListConfigurer(), std::move(configurer));
}

void CDatabaseDocument::OnConfigureLookupList(UINT id)
{
    if (InstalledLookupListConfigurer()) InstalledLookupListConfigurer()(id);
}

CGeneticsConfigurer SetGeneticsConfigurer(CGeneticsConfigurer configurer)
{
    return std::exchange(InstalledGeneticsConfigurer(), std::move(configurer));
}

void CDatabaseDocument::OnConfigureGenetics()
{
    if (InstalledGeneticsConfigurer()) InstalledGeneticsConfigurer()(*this);
    // The dialog may have loaded another configuration even when it was cancelled: the views' genetics
    // fields are computed anew.
    NotifyViews(nullptr, kConfigurationHint);
}

void CRegistersDocument::OnEditAutoCompleteTerms()
{
    if (!EnableAutoCompletion || !InstalledTermsEditor()) return;
    CStringArray terms;
    terms.Copy(m_autoCompleteTerms);
    if (!InstalledTermsEditor()(terms) || SameTerms(terms, m_autoCompleteTerms)) return;
    m_autoCompleteTerms.Copy(terms);
    SetModifiedFlag(TRUE);
}

CCompletionWordList& CRegistersDocument::GetAutoCompleteWords()
{
    m_autoCompleteWords = CCompletionWordList();
    for (const CString& term : m_autoCompleteTerms)
        m_autoCompleteWords.AddWord(term);
    return m_autoCompleteWords;
}

void CRegistersDocument::OnUpdateEditAutoCompleteTerms(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(EnableAutoCompletion);
}
