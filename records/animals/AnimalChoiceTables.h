#pragma once
// The choice tables of an animal's sex and status: the choice texts (female first; neuter first) and
// the choice names ("Female,F"). Filled from the term words on first use and refilled when the
// terminology changes; the animal schema refers to them and never copies them.

#include "platform/base/Array.h"

struct CAnimalChoiceTables
{
    CStringArray m_sexChoices;
    CStringArray m_sexNames;
    CStringArray m_statusChoices;
    CStringArray m_statusNames;
};

CAnimalChoiceTables& AnimalChoiceTables();
// Rebuilds the tables from the current term words.
void RefillAnimalChoiceTables();
