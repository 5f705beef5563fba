#pragma once
// What the Descendants report shows of one descendant beyond its tally: its sex letter, date of birth,
// inbreeding, genotype, full breed and the report's line template filled for it. Each descendant's
// fields are read through one partial record for the whole report, so that none is unpacked.

#include "reports/AncestorRecordTexts.h"
#include "platform/base/String.h"

class CRegister;

struct CDescendantDetails
{
    // "F", "M" (as the terms say) or "?" when the sex is not set.
    CString m_strSexLetter;
    // Empty when the year is not known.
    CString m_strDateOfBirth;
    // Item 0 of the inbreeding result; empty without a parent-link table.
    CString m_strInbreeding;
    CString m_strGenotype;
    CString m_strFullBreed;
    // The line template with its angle fields filled; empty without a template.
    CString m_strTemplate;
};

class CDescendantDetailsReader
{
public:
    CDescendantDetailsReader(CRegister& animals, const CString& lineTemplate);
    // Empty texts for a number without a record.
    CDescendantDetails Read(int animal);

private:
    CRegister& m_animals;
    const CString m_strTemplate;
    CAncestorRecordReader m_reader;
};
