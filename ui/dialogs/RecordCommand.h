#pragma once
// CRecordCommand: the base of the command objects of the record list and record windows. It adds
// nothing to CCommand that needs undoing; the record windows derive their commands from it so that
// they can be told apart from the dialogs' own.

#include "ui/dialogs/Command.h"

class CRecordCommand : public CCommand
{
public:
    using CCommand::CCommand;
    ~CRecordCommand() override = default;
};
