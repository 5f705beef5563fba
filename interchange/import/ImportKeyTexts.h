#pragma once
// The texts of the file that the keys of the records one import met stood for: each record it added or
// matched, and each it created or found through a link. Two texts that the program spells alike but that
// differ beyond case and accents ("Жора" and "Зора", "王伟" and "王维") name two records, so that the
// second never becomes the first: a record is known by the first text that named it.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// One key value of an import record: its field, its text as the file wrote it (UTF-8) and whether its
// letters changed on their way in, the import record it came from, and the summary's name of its field.
struct CImportKeyText
{
    int m_nFieldId = 0;
    std::string m_strFileText;
    BOOL m_bLettersChanged = FALSE;
    int m_nImportRecord = 0;
    CString m_strFieldName;
};

class CImportKeyTexts
{
public:
    void Clear();
    // Whether the import has met the record.
    BOOL Knows(int typeIndex, int record) const;
    // The first of `keys` whose text differs beyond case and accents from the text the record's same key
    // stood for when the import first met it, or null; `earlier` then receives that earlier text.
    const CImportKeyText* FindDiffering(int typeIndex, int record, const std::vector<CImportKeyText>& keys,
                                        std::string& earlier) const;
    // The record is met by these keys: each key the record is not yet known by is remembered.
    void Remember(int typeIndex, int record, const std::vector<CImportKeyText>& keys);
    // The record the import met by the same texts of the file as `keys` (beyond case and accents), key
    // field by key field, neither more nor fewer, some of them with letters changed on the way in; -1
    // when none. One text is one record, even where its letters were lost on the way in.
    int FindMetBy(int typeIndex, const std::vector<CImportKeyText>& keys) const;

private:
    struct CKnown
    {
        std::string m_strFolded;
        std::string m_strFileText;
    };
    std::map<std::tuple<int, int, int>, CKnown> m_texts;
    std::set<std::pair<int, int>> m_records;
    // By record type index and the folded texts of all the keys a record is known by, the first record
    // known so.
    std::map<std::pair<int, std::string>, int> m_byTexts;
};
