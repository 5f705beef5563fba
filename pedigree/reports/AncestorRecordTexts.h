#pragma once
// What the ancestor reports show of one ancestor's record: its titled name with the opening markup of
// its title highlight, its sex letter, breed and genotype, and a report template expanded for it. The
// record is read once, through a holder released before the next ancestor is read.

#include "platform/base/String.h"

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
