#pragma once
// What the ancestor reports show of one ancestor's record: its titled name with the opening markup of
// its title highlight, its sex letter, breed and genotype, and a report template expanded for it. The
// record is read once, through a holder released before the next ancestor is read.

#include "platform/base/String.h"
#include "store/registers/PartialRecord.h"

#include <initializer_list>

class CRecord;
class CRegister;

struct CAncestorRecordTexts
{
    CString m_strTitledName;
    // The opening brace codes of the animal's title highlight style; empty without one.
    CString m_strHighlight;
    CString m_strSexLetter;
    CString m_strBreed;
    // Only when asked for: the combined text of the genotype fields.
    CString m_strGenotype;
};

// The texts of many animals in turn, each read into one partial record of the fields they are made from
// (and any others the caller names), so that no animal is unpacked.
class CAncestorRecordReader
{
public:
    explicit CAncestorRecordReader(CRegister& animals, std::initializer_list<int> otherFields = {});
    // The animal's record object, holding those fields; null for a number without a record.
    CRecord* MoveTo(int animal);
    // The texts of the animal moved to; empty texts when it has no record.
    CAncestorRecordTexts GetTexts(BOOL withGenotype) const;

private:
    CPartialRecord m_record;
};

// Empty texts for a number without a record.
CAncestorRecordTexts ReadAncestorRecordTexts(CRegister& animals, int animal, BOOL withGenotype);
// The template's angle fields filled from the animal's record, with no field-name prefix.
CString ExpandAncestorTemplate(CRegister& animals, int animal, const CString& templateText);

// The sex system (as CAncestorCollector names it) of the genetics section that applies to the animal;
// none without a loaded configuration or an applying section.
int GetAnimalGeneticsSexSystem(CRecord& animal);

// Genetics is available when a configuration is loaded; the reports that need it answer the
// unavailability text otherwise.
BOOL IsGeneticsAvailable();
