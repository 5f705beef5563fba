/*
 * Remembers, for one import, which file text first named each record, and answers whether a later
 * text means the same record. Remember fills all three containers; FindDiffering compares a key
 * with the record's first text, and FindMetBy goes the other way, from a set of texts to a record.
 * Both compare folded texts, so differences that folding removes do not count.
 */
#include "interchange/import/ImportKeyTexts.h"

#include "platform/base/MatchFolding.h"

#include <algorithm>
#include <climits>
#include <string>

namespace {

// The keys' fields and folded texts in field order, as one text.
std::string Signature(std::vector<std::pair<int, std::string>> folded)
{
    // Sorting makes the signature independent of the order the keys come in: fields 7 and 3 give
    // the same text as 3 and 7.
    std::sort(folded.begin(), folded.end());
    std::string signature;
    for (const auto& [field, text] : folded)
        signature += std::to_string(field) + '\x1F' + text + '\x1E';
    return signature;
}

} // namespace

void CImportKeyTexts::Clear()
{
    m_texts.clear();
    m_records.clear();
    m_byTexts.clear();
}

BOOL CImportKeyTexts::Knows(int typeIndex, int record) const
{
    return m_records.count({typeIndex, record}) > 0;
}

const CImportKeyText* CImportKeyTexts::FindDiffering(int typeIndex, int record,
                                                     const std::vector<CImportKeyText>& keys,
                                                     std::string& earlier) const
{
    for (const CImportKeyText& key : keys) {
        const auto known = m_texts.find({typeIndex, record, key.m_nFieldId});
        if (known == m_texts.end() || known->second.m_strFolded == FoldedForMatching(key.m_strFileText))
            continue;
        earlier = known->second.m_strFileText;
        // Points into the caller's `keys`, which must outlive the result.
        return &key;
    }
    return nullptr;
}

void CImportKeyTexts::Remember(int typeIndex, int record, const std::vector<CImportKeyText>& keys)
{
    // Noted even with no keys, so that Knows then holds for the record.
    m_records.insert({typeIndex, record});
    for (const CImportKeyText& key : keys)
        m_texts.try_emplace({typeIndex, record, key.m_nFieldId},
                            CKnown{FoldedForMatching(key.m_strFileText), key.m_strFileText});
    // Only a key whose letters changed is looked for by its text.
    if (std::none_of(keys.begin(), keys.end(),
                     [](const CImportKeyText& key) { return key.m_bLettersChanged; }))
        return;
    std::vector<std::pair<int, std::string>> known;
    // INT_MIN sorts before every other field id, so the walk starts at the record's first key. It
    // takes in keys from earlier meetings too, as the signature stands for all of them.
    for (auto at = m_texts.lower_bound({typeIndex, record, INT_MIN});
         at != m_texts.end() && std::get<0>(at->first) == typeIndex && std::get<1>(at->first) == record; ++at)
        known.emplace_back(std::get<2>(at->first), at->second.m_strFolded);
    if (!known.empty()) m_byTexts.try_emplace({typeIndex, Signature(std::move(known))}, record);
}

int CImportKeyTexts::FindMetBy(int typeIndex, const std::vector<CImportKeyText>& keys) const
{
    if (keys.empty()) return -1;
    std::vector<std::pair<int, std::string>> folded;
    for (const CImportKeyText& key : keys)
        folded.emplace_back(key.m_nFieldId, FoldedForMatching(key.m_strFileText));
    const auto met = m_byTexts.find({typeIndex, Signature(std::move(folded))});
    return met == m_byTexts.end() ? -1 : met->second;
}
