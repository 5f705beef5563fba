#pragma once
// The computed inbreeding fields of animals, matings and trial matings: the record types answer their
// "InbreedingCoefficient" field (and a mating's relationship field) by calling these with the animal
// register's parent-linkage table and the field's arguments as the record receives them, a text of
// comma-separated values: the item, the generations and the optimisation.

#include "platform/base/String.h"

#include <vector>

class CParentLinkTable;

struct CInbreedingFieldArguments
{
    // The item as written: 13 asks for the largest loss of heterozygosity over 2 to the generations,
    // any other number for the item of one computation (CInbreedingResult::FormatItem).
    int m_nItem = 0;
    // The preference "InbreedingGens" when the argument is missing or not a number, else clamped to
    // 2..60.
    int m_nGenerations = 0;
    // The preference "InbreedingOptimization" unless the argument is a number from 1 to 4.
    int m_nOptimisation = 0;
};

CInbreedingFieldArguments ParseInbreedingFieldArguments(LPCTSTR arguments);

// An item of the animal's inbreeding result.
CString GetAnimalInbreedingField(CParentLinkTable& table, int animal, LPCTSTR arguments);
// An item of the result of the prospective offspring of mother and father.
CString GetMatingInbreedingField(CParentLinkTable& table, int mother, int father, LPCTSTR arguments);
// Wright's coefficient of relationship of two animals, 2 f / √((1 + F1)(1 + F2)) with f the
// coefficient of their prospective offspring, as a percentage; "" when either animal is missing or
// any of the three computations has an error. The item argument is ignored.
CString GetMatingRelationshipField(CParentLinkTable& table, int first, int second, LPCTSTR arguments);
