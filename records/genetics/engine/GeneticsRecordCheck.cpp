/*
 * Works out which field values a section's implies rules call for and reports where a record
 * differs. The genotype is parsed and completed with assumed alleles; the rules that hold for it
 * yield pairs of field and text, which are cut down to one per field and compared with the record.
 * An error in the genotype text ends the check after a single message.
 */
#include "records/genetics/engine/GeneticsRecordCheck.h"

#include "records/genetics/engine/GeneticsConfigParser.h"
#include "records/genetics/engine/GenotypeCondition.h"
#include "records/genetics/engine/GenotypeText.h"

#include <algorithm>

namespace {

using CImpliedFields = std::vector<std::pair<UINT, CString>>;

// The field and text of every implies rule that holds for the genotype, in rule order; a breed named
// by its identifying field brings the breed's other fields along, and a breed the database lacks
// expects nothing.
CImpliedFields CollectExpectations(const CGeneticsConfigParser& section, const CGenotype& genotype,
                                   const CGeneticsCheckFields& fields)
{
    CImpliedFields expected;
    for (int i = 0; i < section.GetRuleCount(); ++i) {
        const CGeneticsRule& rule = section.GetRule(i);
        if (rule.m_nKind != kRuleImplies ||
            !EvaluateGenotypeCondition(rule.m_pCondition.get(), genotype, section))
            continue;
        if (!fields.IsBreedIdentifyingField(rule.m_nFieldId)) {
            expected.emplace_back(rule.m_nFieldId, rule.m_strText);
            continue;
        }
        CImpliedFields breed;
        // The lookup comes first, so a breed that is not found adds nothing, not even its own
        // name. A found breed's values stand at the rule's place in the list: a later rule on the
        // same field overrides them, and they override an earlier one.
        if (!fields.FindBreedFields(rule.m_nFieldId, rule.m_strText, breed)) continue;
        expected.emplace_back(rule.m_nFieldId, rule.m_strText);
        expected.insert(expected.end(), breed.begin(), breed.end());
    }
    return expected;
}

// Without empty texts, and of two expectations of one field only the later.
CImpliedFields LastNonEmptyPerField(const CImpliedFields& expected)
{
    CImpliedFields kept;
    for (size_t i = 0; i < expected.size(); ++i) {
        if (expected[i].second.IsEmpty()) continue;
        // With (7, "Red"), (7, "") and (7, "Black") only Black is kept; without the last entry Red
        // would stay, since an empty text does not override.
        const bool overridden =
            std::any_of(expected.begin() + std::ptrdiff_t(i) + 1, expected.end(), [&](const auto& later) {
                return later.first == expected[i].first && !later.second.IsEmpty();
            });
        if (!overridden) kept.push_back(expected[i]);
    }
    return kept;
}

} // namespace

void CheckRecordAgainstGenetics(const CGeneticsConfigParser& section, const CString& genotypeText,
                                const CGeneticsFieldSource& record, int sex,
                                const CGeneticsCheckFields& fields, CStringArray& messages,
                                CStringArray* matching)
{
    messages.RemoveAll();
    if (matching) matching->RemoveAll();
    const CGeneticsConfigParser* genes = section.GetGenesSection();
    CGenotype genotype;
    if (!genotypeText.IsEmpty()) {
        // The text is checked against the genes section where there is one, otherwise against the
        // section itself.
        const CString message = CheckAllelePairs(genes ? *genes : section, genotypeText, genotype, sex, 0);
        if (!message.IsEmpty()) {
            messages.Add("E" + message);
            return;
        }
    }
    // Has to follow the parsing and precede the rules, whose conditions read the completed
    // genotype. With an empty text the genotype starts empty, so the rules are judged on assumed
    // alleles alone.
    section.AddAssumedAlleles(genotype, sex);
    for (const auto& [fieldId, text] : LastNonEmptyPerField(CollectExpectations(section, genotype, fields))) {
        const CString label = fields.GetFieldLabel(fieldId);
        CString current;
        record.GetFieldText(fieldId, current);
        // Letter case is ignored: "RED" agrees with "Red".
        if (current.CompareNoCase(text) == 0) {
            if (matching) matching->Add(label);
        } else if (current.IsEmpty()) {
            CString message;
            message.Format("E%s field is empty, but the genetics configuration suggests it should be '%s'",
                           label.GetString(), text.GetString());
            messages.Add(message);
        } else {
            CString message;
            message.Format("E%s field is '%s', but the genetics configuration suggests it should be '%s'",
                           label.GetString(), current.GetString(), text.GetString());
            messages.Add(message);
        }
    }
}
