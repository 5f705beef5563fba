/*
 * Looks up sections by name or by the animal they apply to, and checks references between them.
 * Searches follow the stored order and the first match wins, so of two sections with the same name
 * the later one is hidden.
 */
#include "records/genetics/engine/UserGenetics.h"

#include "records/genetics/engine/GeneticsMessages.h"

// The pointer belongs to this object and is invalid after Reset.
CGeneticsConfigParser* CUserGenetics::FindSection(const CString& name) const
{
    if (name.IsEmpty()) return nullptr;
    for (const auto& section : m_sections)
        if (section->GetName().CompareNoCase(name) == 0) return section.get();
    return nullptr;
}

CGeneticsConfigParser* CUserGenetics::FindSectionForRecord(const CGeneticsFieldSource& record) const
{
    for (const auto& section : m_sections)
        if (section->AppliesTo(record)) return section.get();
    return nullptr;
}

int CUserGenetics::CountRulesSections() const
{
    int count = 0;
    for (const auto& section : m_sections)
        if (section->GetKind() == CGeneticsConfigParser::kRulesSection) ++count;
    return count;
}

void CUserGenetics::Reset()
{
    m_sections.clear();
    m_strDescription.Empty();
    m_strNotes.Empty();
    m_strVersion.Empty();
}

CString CUserGenetics::CheckGotoTargets() const
{
    for (const auto& section : m_sections) {
        for (int i = 0; i < section->GetRuleCount(); ++i) {
            const CGeneticsRule& rule = section->GetRule(i);
            // Runs over complete sections, so a jump may lead forwards or backwards; the first
            // unknown target is reported and ends the check.
            if (rule.m_nKind == kRuleGoto && !FindSection(rule.m_strText)) {
                return FormatGeneticsMessage(kMsgUnknownGotoSection, section->GetName().GetString(),
                                             CGeneticsConfigParser::GetRuleWord(kRuleGoto).GetString(),
                                             rule.m_strText.GetString());
            }
        }
    }
    return CString();
}
