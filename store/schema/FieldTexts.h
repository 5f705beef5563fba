#pragma once
// The words the field families show: directions, condition modes and number operators, kept in one
// table rather than scattered through the families.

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
};

CString GetFieldText(FieldText which);
