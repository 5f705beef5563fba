#pragma once
// A whole genetics configuration: its sections in file order, read from the configuration text
// (Parse), with the description, notes and version the text gives.

#include "records/genetics/engine/GeneticsConfigParser.h"
#include "platform/base/Array.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"

#include <memory>
#include <vector>

// Whether the line heads a section: "[", "genes" or "rules" (any case), a blank, the name, "]". The
// name and kind (CGeneticsConfigParser::kGenesSection or kRulesSection) go to the outputs given.
bool ParseSectionHeader(const CString& line, CString* name = nullptr, int* kind = nullptr);

class CUserGenetics : public CObject
{
public:
    CUserGenetics() = default;
    CUserGenetics(const CUserGenetics&) = delete;
    CUserGenetics& operator=(const CUserGenetics&) = delete;

    // Deletes the sections and empties the description, notes and version.
    void Reset();

    // Fills the configuration from its lines and their numbers (neither list is changed). The lines of
    // the breeder's extension file, when given, replace the marker lines of their blocks first. The
    // message is empty on success; after an error the sections read so far stay.
    CString Parse(const CStringArray& lines, const std::vector<int>& numbers,
                  const CStringArray* extensionLines = nullptr);

    int GetSectionCount() const { return int(m_sections.size()); }
    CGeneticsConfigParser& GetSection(int index) const { return *m_sections[size_t(index)]; }
    // The first section of the name, without regard to case; null for an empty or unknown name.
    CGeneticsConfigParser* FindSection(const CString& name) const;
    // The first section that applies to the animal; null when none does.
    CGeneticsConfigParser* FindSectionForRecord(const CGeneticsFieldSource& record) const;
    int CountRulesSections() const;

    const CString& GetDescription() const { return m_strDescription; }
    const CString& GetNotes() const { return m_strNotes; }
    const CString& GetVersion() const { return m_strVersion; }

private:
    CString ParseSections(const CStringArray& lines, const std::vector<int>& numbers);
    CString CheckGotoTargets() const;
    CString ExpandNotesCodes();
    CString ExpandNotesCode(const CString& code, CString& expansion) const;

    std::vector<std::unique_ptr<CGeneticsConfigParser>> m_sections;
    CString m_strDescription;
    CString m_strNotes;
    CString m_strVersion;
};
