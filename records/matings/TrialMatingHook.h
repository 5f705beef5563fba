#pragma once
// CTrialMatingHook: the trial-mating register's hook. A trial mating is only a plan, so a change to one
// has no follow-ups in other records; the hook is the base's behaviour under a type of its own.

#include "store/registers/RegisterHook.h"

class CTrialMatingHook : public CRegisterHook
{
    DECLARE_DYNAMIC(CTrialMatingHook)
public:
    using CRegisterHook::CRegisterHook;
};
