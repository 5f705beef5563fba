#pragma once
// Files a pedigree form type in a record type's schema with its stock pedigree forms: each of the
// type's combinable layouts as a table of the default number of generations for every details field
// set that offers them, and the further forms the record type names ("extras"), which keep the names
// older databases knew them by.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <vector>

class CPedigreeFormType;
class CRecordSchema;

// A details field set (a column style) the record type offers its pedigrees in.
struct CPedigreeFieldSet
{
    int id;
    CString name;
    // Its stock forms include every combinable layout as a table of the default generations.
    BOOL enabled;
};

// A stock form the record type names beyond the default ones.
struct CPedigreeExtraForm
{
    int fieldSetId;
    LPCTSTR name;    // "Table, Logo+Details+Signature - 5 G"
    LPCTSTR oldName; // "5 G Grid, Logo, Signature, Reg. No.s"
    int number;      // non-zero: the default form of its kind
};

// The stock form's name: "Table, Logo+Details - 3 G".
CString PedigreeStockFormName(LPCTSTR tableStyle, LPCTSTR layout, int generations);

// The schema owns the type from now on. A stock form's data text is its table style's letter and its
// generations ("t3"); the extras are titled by the type's title, " - " and their old name.
void RegisterPedigreeStockForms(CRecordSchema& schema, CPedigreeFormType* type,
                                const std::vector<int>& generationCounts, int defaultGenerations,
                                LPCTSTR printerPaper, const std::vector<CPedigreeFieldSet>& fieldSets,
                                const std::vector<CPedigreeExtraForm>& extras);

// The record type's details field sets: the column styles it offers (with the predicted phenotypes'
// with kListPhenotypeStyles), the variety-based ones enabled.
std::vector<CPedigreeFieldSet> ListPedigreeFieldSets(int options);
// Files the type with the stock forms of three, four and five generations, three by default, on
// "Default-Landscape", in the record type's field sets.
void RegisterRecordPedigreeForms(CRecordSchema& schema, CPedigreeFormType* type, int fieldSetOptions,
                                 const std::vector<CPedigreeExtraForm>& extras);
