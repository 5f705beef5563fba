#pragma once
// The words the field families show: directions, condition modes, number operators and text matches,
// kept in one table rather than scattered through the families.

#include "platform/base/String.h"

enum class FieldText
{
    Ascending,
    Descending,
    NoValue,
    AnyValue,
    DontCare,
    Unknown,
    EqualTo,
    NotEqualTo,
    LessThan,
    LessThanOrEqualTo,
    GreaterThan,
    GreaterThanOrEqualTo,
    EarlierThan,
    EarlierThanOrEqualTo,
    LaterThan,
    LaterThanOrEqualTo,
    ExactMatch,
    LeftMatch,
    RightMatch,
    MatchAnywhere,
    IgnoreCase,
};

CString GetFieldText(FieldText which);
