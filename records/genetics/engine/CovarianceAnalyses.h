#pragma once
// The covariance analyses over a selection of animals: one trait measured in both animals of every pair
// of relatives of a chosen kind, with a heritability estimate from the correlation, and two traits
// measured in each animal. Each runs with a progress window and returns its text, which always ends
// with a line break: the statistics, or one line saying why there are none.

#include "platform/base/String.h"

class CExprNode;
class CGeneticsConfigParser;
class CRecordIterator;
class CRegister;

// The relatives paired with each selected animal, in the order of the analysis dialog's list.
enum
{
    kRelativesChildren = 0,
    kRelativesFullSiblings = 1,
    kRelativesAllSiblings = 2, // half and full
    kRelativesFatherSide = 3,
    kRelativesMotherSide = 4,
    kRelativesHalfSiblings = 5,
};

// The pairs of relatives are reduced in chunks of this many before the final sort.
inline constexpr int kRecordPairChunk = 50000;

// What both analyses take: the animals under the genes section that the sex filter (0, 1, 2 both)
// passes, their genotypes with the assumed alleles when asked.
struct CCovarianceRequest
{
    int m_nSexFilter = 2;
    bool m_bIncludeAssumed = false;
};

// The trait is the polygene of the name, or whether the expression holds when one is given.
CString AnalyseCovarianceBetweenRelatives(const CGeneticsConfigParser& genesSection, CRegister& animals,
                                          CRecordIterator& selection, const CCovarianceRequest& request,
                                          int relationKind, const CString& polygeneName,
                                          const CExprNode* expression);
CString AnalyseCovarianceBetweenTraits(const CGeneticsConfigParser& genesSection, CRegister& animals,
                                       CRecordIterator& selection, const CCovarianceRequest& request,
                                       const CString& polygeneName1, const CExprNode* expression1,
                                       const CString& polygeneName2, const CExprNode* expression2);
