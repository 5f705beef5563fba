#include "interchange/import/ImportKeyTexts.h"

#include "platform/base/MatchFolding.h"

void CImportKeyTexts::Clear()
{
    m_texts.clear();
    m_records.clear();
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
        return &key;
    }
    return nullptr;
}

void CImportKeyTexts::Remember(int typeIndex, int record, const std::vector<CImportKeyText>& keys)
{
    m_records.insert({typeIndex, record});
    for (const CImportKeyText& key : keys)
        m_texts.try_emplace({typeIndex, record, key.m_nFieldId},
                            CKnown{FoldedForMatching(key.m_strFileText), key.m_strFileText});
}
