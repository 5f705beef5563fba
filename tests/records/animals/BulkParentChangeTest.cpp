#include "persist/UserPrompts.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactSchema.h"
#include "store/indexes/BulkFieldChange.h"
#include "store/indexes/RecordScope.h"
#include "store/records/Record.h"
#include "store/records/RecordSet.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/ReferenceField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace animal_fields;

std::vector<std::string>* t_pParentInfos = nullptr;

// A family of five: Sire and Dam, their son Pup, his son Grandpup, and a Stranger of no kin. Sire and
// Pup are recorded male, Dam female; Grandpup and Stranger have no sex recorded.
class BulkParentChange : public ::testing::Test
{
protected:
    BulkParentChange()
    {
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, AnimalSchema());
        BeginTableTransaction(table, 0);
        sire = Add("Sire", kSexMale, kNoLinkedRecord, kNoLinkedRecord);
        dam = Add("Dam", kSexFemale, kNoLinkedRecord, kNoLinkedRecord);
        pup = Add("Pup", kSexMale, sire, dam);
        grandPup = Add("Grandpup", -1, pup, kNoLinkedRecord);
        stranger = Add("Stranger", -1, kNoLinkedRecord, kNoLinkedRecord);
        EndTableTransaction(table, TRUE, 0, FALSE);
        t_pParentInfos = &infos;
        SetShowInfoHook([](LPCTSTR text) { t_pParentInfos->push_back(text); });
        SetShowPromptedInfoHook([](LPCTSTR, LPCTSTR text) { t_pParentInfos->push_back(text); });
    }
    ~BulkParentChange() override
    {
        SetShowInfoHook(nullptr);
        SetShowPromptedInfoHook(nullptr);
        t_pParentInfos = nullptr;
    }

    int Add(LPCTSTR name, int sex, int father, int mother)
    {
        CRecord* added = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
        added->SetFieldText(kName, name);
        if (sex >= 0) added->SetFieldFlag(kSex, sex == kSexMale);
        added->SetFieldLink(kFather, father);
        added->SetFieldLink(kMother, mother);
        const int r = added->m_nRecordNumber;
        animals.CommitNewRecord(added);
        return r;
    }
    CBulkChangeResult Run(CBulkFieldChange& change)
    {
        CRecordSet all;
        all = animals.m_allocated;
        CRecordIterator scope;
        scope.CRecordIteratorSet(&all);
        return RunBulkFieldChange(animals, scope, change);
    }
    int Link(int r, int fieldId)
    {
        return animals.GetRecord(r)->GetFieldInt(fieldId, kNoLinkedRecord, CFieldType::kCurrentValues);
    }
    CBulkChangeResult RunReplace(int matchMode, int match, int replacement)
    {
        CReferenceFieldReplace replace;
        replace.m_nFieldId = kFather;
        replace.m_nMatchMode = matchMode;
        replace.m_nReplaceMode = CFieldReplace::kReplaceWithValue;
        replace.m_nMatchRecord = match;
        replace.m_nReplacementRecord = replacement;
        CFindReplaceChange change(replace);
        return Run(change);
    }
    // Whether the last summary lists the record by name, with the reason that names the linked one.
    bool Lists(const char* record, const char* linked) const
    {
        const std::string& summary = infos.back();
        const size_t line = summary.find(std::string("\n") + record + ": ");
        return line != std::string::npos && summary.find(linked, line) != std::string::npos;
    }

    CRegisterTable table;
    CRegister contacts;
    CRegister animals;
    int sire = 0, dam = 0, pup = 0, grandPup = 0, stranger = 0;
    std::vector<std::string> infos;
};

TEST_F(BulkParentChange, FindReplaceRefusesAnAncestorLoopForThatRecordAndCommitsTheRest)
{
    // Every animal without a father is given Grandpup: his grandparents are refused, the Stranger
    // takes him.
    EXPECT_EQ(1, RunReplace(CFieldReplace::kMatchNotSet, kNoLinkedRecord, grandPup).m_nChanged);
    EXPECT_EQ(grandPup, Link(stranger, kFather));
    EXPECT_EQ(kNoLinkedRecord, Link(sire, kFather));
    EXPECT_EQ(kNoLinkedRecord, Link(dam, kFather));
    ASSERT_FALSE(infos.empty());
    EXPECT_EQ(0u, infos.back().find("1 record was changed.\n\nThese records were left unchanged:"));
    EXPECT_TRUE(Lists("Sire", "Grandpup cannot be the father")) << infos.back();
    EXPECT_TRUE(Lists("Dam", "Grandpup cannot be the father")) << infos.back();

    // An animal as its own father.
    EXPECT_EQ(0, RunReplace(CFieldReplace::kMatchSpecific, sire, pup).m_nChanged);
    EXPECT_EQ(sire, Link(pup, kFather));
    EXPECT_TRUE(Lists("Pup", "Pup cannot be the father")) << infos.back();
}

TEST_F(BulkParentChange, TransferFieldRefusesAParentOfTheWrongSex)
{
    // The mothers copied into the fathers: Pup's mother Dam is female; the others have no mother.
    CTransferFieldChange change(kMother, kFather, FALSE, FALSE);
    Run(change);
    EXPECT_EQ(sire, Link(pup, kFather));
    EXPECT_TRUE(Lists("Pup", "Dam is recorded as female")) << infos.back();
    // Grandpup's empty mother empties his father, which sets no link to check.
    EXPECT_EQ(kNoLinkedRecord, Link(grandPup, kFather));
}

} // namespace
