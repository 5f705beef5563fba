#pragma once
// One condition edited in the Field Match dialog with the pane of its field's kind.

#include "platform/base/Types.h"

class CFieldCondition;
class CRegister;
class CWnd;

// On OK the condition takes what the user set and the answer is TRUE; on Cancel, or for a kind without
// a pane, the condition is unchanged.
BOOL EditFieldCondition(CFieldCondition& condition, const CRegister& reg, CWnd* parent);
