#pragma once
// The roads from the record lists to the genetics analyses: each opens its options dialog on the list's
// index and current record, then runs the analysis of the genetics engine over the records chosen.
// A dialog cancelled, or an analysis cancelled from its progress window, shows nothing.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CRecordIndex;
class CRegistersDocument;
class CWnd;

// The animal's four analyses by command id (Gene Frequency, Gene Probability, Covariance Between
// Relatives and Between Traits): TRUE with the report when it ran to the end. The animal commands'
// analysis runner.
BOOL RunGeneticsAnalysis(UINT nId, CRecordIndex& activeIndex, int r, int scopeKind, CString& report,
                         CWnd* pParent);

// Gene Probability Analysis of matings or trial matings, ranked by their offspring's estimate under
// the father's configuration; the report in its window. The matings' opener.
void OpenGeneProbabilityAnalysis(CRegistersDocument& doc, CRecordIndex& activeIndex, int r, CWnd* pParent);
