#pragma once
// CChartSides: whose ancestors the halves of a chart show, as the key prefix of each half's ancestors and
// the caret prefix of the animal each half stands for ("Father" four times shows the ancestry of a
// mating's father). Both charts keep them and store them, and a form wizard gives them to a new chart.

#include "platform/base/String.h"

struct CChartSides
{
    CString fatherPrefix;
    CString fatherCaretPrefix;
    CString motherPrefix;
    CString motherCaretPrefix;

    bool operator==(const CChartSides&) const = default;
};
