#pragma once
// The text pedigree: a sideways tree of plain text in which the father's ancestors stand above the
// subject and the mother's below it, joined by "+-- " connectors and "|" bars; compact (a line for
// each ancestor) or spaced (details on lines of their own). The importable text pedigree is the
// compact one whose lines hold only what a decoding format reads back, and that format is made by
// the same walk, so that a pedigree printed by one database can be imported by another.

#include "pedigree/forms/GenerationTextTable.h"
#include "platform/base/String.h"

#include <map>

// The pedigree kinds of the text pedigree forms.
enum ETextPedigreeKind
{
    kAnimalPedigree = 2,
    kLitterPedigree = 10,
    kTrialMatingPedigree = 12,
};

class CTextPedigreeStyle : public CGenerationTextTable2
{
public:
    CTextPedigreeStyle();

    // The column style for every generation, and the subject's details for the pedigree kind.
    void ApplyStyleCode(int columnStyle, int pedigreeKind);
    // Compact, importable and the importable column style for the number of generations.
    void SetImportable(int generations);

    int m_nCompact = 0;
    CStyleValue m_headingStyle; // the subject's details
    int m_nImportable = 0;
};

// The style an options text makes of `style`: "c" compact, "s" spaced, "i" importable, then a number
// from 1 to 16 of generations, which take the column style's default option sets.
CTextPedigreeStyle ApplyTextPedigreeOptions(const CTextPedigreeStyle& style, int pedigreeKind,
                                            LPCTSTR options, int columnStyle);

// The whole text of a text pedigree form: the heading with the subject's name, the subject's
// details and the tree, its terms substituted, in the style the options text makes
// (ApplyTextPedigreeOptions).
CString BuildTextPedigreeText(const CTextPedigreeStyle& style, int pedigreeKind, LPCTSTR options,
                              int columnStyle);

// The tree of the pedigree: the father's side, the centre line (the subject, or the mating of a
// litter or trial-mating pedigree) and the mother's side, its "~" terms left for the caller.
CString BuildTextPedigreeTree(const CTextPedigreeStyle& style, int pedigreeKind);

// The decoding format of the importable pedigree of the style's tree: a line for each node listing
// its titled name and the columns its generation shows, every item named with the node's path in
// letters (S a father, D a mother: SD_RegNo is the father's mother's registration number).
CString BuildDecodingFormatText(const CTextPedigreeStyle& style);

// The same tree showing the values a decoding found, keyed as the decoding format names its items.
CString BuildVerifyText(const CTextPedigreeStyle& style, const std::map<CString, CString>& values);
