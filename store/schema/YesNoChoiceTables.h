#pragma once
// The application's tables of the No and Yes choices, which the user flag fields and many flag fields
// of the record types share: the choice texts (No first) and the choice names ("No,N" and "Yes,Y").
// The application fills them at start-up from its words; a schema refers to them and never copies
// them.

#include "platform/base/Array.h"

struct CYesNoChoiceTables
{
    CStringArray m_choices;
    CStringArray m_choiceNames;
};

CYesNoChoiceTables& YesNoChoiceTables();
