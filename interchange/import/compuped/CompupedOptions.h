#pragma once
// The options of the Compuped 4 import: whether contacts and notes come too, how addresses are laid
// out, and the fields that receive what the program has no fixed place for (user texts, a tag, a user
// letter, a user date and four gene characters). Kept as the database's setting "MRUImportCP4Options".

#include "interchange/import/ImportOptions.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

// The common user fields of every record type, the default targets.
namespace user_fields {
inline constexpr int kText1 = 2;
inline constexpr int kText2 = 3;
inline constexpr int kText3 = 4;
inline constexpr int kText4 = 376;
inline constexpr int kText5 = 377;
inline constexpr int kDate1 = 378;
} // namespace user_fields

class CImportCompupedOptions : public CImportOptions
{
public:
    static constexpr int kContactUserFieldCount = 5;
    static constexpr int kUserFieldCount = 3;
    static constexpr int kGeneFieldCount = 4;

    CImportCompupedOptions() { Reset(); }
    // The common defaults, contacts and notes imported, the country of the regional settings, and the
    // user fields as the targets.
    void Reset();
    void CopyFrom(const CImportCompupedOptions& other) { *this = other; }
    // A packed list of 23 items, version "c": "c", the common options' text, ImportContacts and
    // IncludeCountryInAddress as tri-state letters, DefaultCountry, ImportNotes, the five contact user
    // fields, the tag, user letter and user date fields, the three user fields, MergeGenes, the merged
    // gene field and the four gene fields (field ids in decimal).
    CString ToText() const;
    // Reads versions "a" (5 items), "b" (6) and "c" (23); any other shape, a flag that is no flag code or
    // a field id outside 1 to 480 gives the defaults.
    void FromText(LPCTSTR text);

    int m_bImportContacts;
    int m_bImportNotes;
    int m_bIncludeCountryInAddress;
    CString m_strDefaultCountry;
    int m_contactUserFields[kContactUserFieldCount];
    int m_nTagField;
    int m_nUserLetterField;
    int m_nUserDateField;
    int m_userFields[kUserFieldCount];
    int m_bMergeGenes;
    int m_nMergedGeneField;
    int m_geneFields[kGeneFieldCount];
};
