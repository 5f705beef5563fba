#pragma once
// CFollowUpHook: the base of the register hooks that follow the user's added and changed records with
// questions and records of their own (vet visits, vaccinations, show entries, matings). It collects the
// records of the committed batch and of each pass of the follow-up loop, forgets its own changes when a
// batch begins, and hands every record to the type's own follow-ups, added ones first, passing over the
// records it changed itself. Updates of the quiet mode bring nothing.

#include "store/registers/FollowUpWork.h"
#include "store/registers/RegisterHook.h"

class CFollowUpHook : public CRegisterHook
{
    DECLARE_DYNAMIC(CFollowUpHook)
public:
    void CommitUpdate(int mode, const CRecordSet& added, const CRecordSet& changed) override;
    void AfterRecordsChanged(int mode, const CRecordSet& added, const CRecordSet& changed) override;

protected:
    // `reader` tells which watched values of a changed record changed; null watches none.
    CFollowUpHook(CRegister* pRegister, CFollowUpWork::CChangeReader reader)
        : CRegisterHook(pRegister), m_reader(reader)
    {
    }

    // The type's follow-ups of one record.
    virtual void ProcessFollowUps(const CFollowUpItem& item) = 0;

private:
    CFollowUpWork m_work;
    CFollowUpWork::CChangeReader m_reader;
};
