#pragma once
// CMatingHook: the mating register's hook. A stud service is paid for: the dam's owner pays the sire's.
// For every mating added or changed by the user whose parents both have owners, it marks on the owners'
// contacts that they used each other's studs, and when one owner is the user and the mating carries a
// fee or costs, offers to book the charge as a stud fee income or expense (asked again only when the
// charges change). Updates of mode 1 (sample data, merged show classes) bring nothing.

#include "store/registers/FollowUpHook.h"

class CMatingHook : public CFollowUpHook
{
    DECLARE_DYNAMIC(CMatingHook)
public:
    // Watches the charges, fee plus costs.
    explicit CMatingHook(CRegister* pRegister);

protected:
    void ProcessFollowUps(const CFollowUpItem& item) override;
};
