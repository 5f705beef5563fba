/*
 * Runs a document's transaction over two registers and checks that they are committed or rolled
 * back as one. BeginUpdate on the document opens it, the registers' own calls make the changes,
 * and EndUpdate keeps them with TRUE or undoes them with FALSE. CDocumentTransaction does the same
 * for a scope and rolls back when an exception leaves it. Further tests cover earlier record
 * states that are paged out to a file, and names that registers keep in the document's settings.
 */
#include "store/document/RegistersDocument.h"

#include "persist/TempFileName.h"
#include "store/document/DocSettings.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/TableTransaction.h"
#include "tests/store/registers/RegisterFixtures.h"

#include "text/NumberText.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// A document of two registers of the registers' test type, three records in each.
class CTwoRegisterDocument : public CRegistersDocument
{
public:
    CTwoRegisterDocument()
    {
        // The order of attaching gives the registers their numbers, 0 and 1, which the settings
        // test below relies on.
        for (CRegister& reg : m_regs) {
            reg.Attach(GetRegisterTable(), TestRegisterSchema());
            FillTestRegister(reg, 3);
        }
    }
    CRegister m_regs[2];
};

CString TxnDocText(CRegister& reg, int r)
{
    return reg.GetRecord(r)->GetFieldText(kTestText, 0);
}

// Adds a record to the first register and renames record 1 of the second, through the registers'
// own operations, inside the document's transaction.
void ChangeBothRegisters(CTwoRegisterDocument& doc)
{
    CRecord* pNew = doc.m_regs[0].CreateRecord(nullptr, nullptr, 0, nullptr);
    pNew->SetFieldText(kTestText, "New");
    doc.m_regs[0].CommitNewRecord(pNew);
    CRecord* pCopy = doc.m_regs[1].BeginUpdate(1);
    pCopy->SetFieldText(kTestText, "Changed");
    doc.m_regs[1].CommitUpdate(pCopy);
}

TEST(DocumentTransaction, CommitKeepsChangesOfEveryRegister)
{
    CTwoRegisterDocument doc;
    doc.BeginUpdate(0);
    ChangeBothRegisters(doc);
    // One added record and one renamed record make two changes. They are pending until EndUpdate,
    // yet the document already counts as modified.
    EXPECT_EQ(2, doc.GetPendingChangeCount());
    EXPECT_EQ(2, doc.GetCommitCount());
    EXPECT_TRUE(doc.IsModified());
    doc.EndUpdate(TRUE);

    EXPECT_EQ(4, doc.m_regs[0].m_allocated.GetCount());
    EXPECT_EQ("New", TxnDocText(doc.m_regs[0], 3));
    EXPECT_EQ("Changed", TxnDocText(doc.m_regs[1], 1));
    EXPECT_EQ(0, doc.GetPendingChangeCount());
    EXPECT_TRUE(doc.IsModified());
    for (CRegister& reg : doc.m_regs) {
        EXPECT_FALSE(reg.IsInTransaction());
        EXPECT_FALSE(reg.GetHook()->IsInUpdate());
    }
}

TEST(DocumentTransaction, RollBackRestoresEveryRegisterAndTheModifiedFlag)
{
    CTwoRegisterDocument doc;
    // Tagged before the transaction begins, so the roll-back has a state to return to after the
    // tag is removed inside it.
    doc.m_regs[0].SetTag(2, TRUE);
    doc.BeginUpdate(0);
    ChangeBothRegisters(doc);
    doc.m_regs[0].SetTag(2, FALSE);
    doc.EndUpdate(FALSE);

    EXPECT_EQ(3, doc.m_regs[0].m_allocated.GetCount());
    // The new record had taken number 3, and getting 3 again shows that the roll-back released it.
    // This call takes a number itself, so the count is checked first.
    EXPECT_EQ(3, doc.m_regs[0].m_allocated.AllocateNumber());
    EXPECT_TRUE(doc.m_regs[0].m_tagged.Contains(2));
    EXPECT_EQ("R1", TxnDocText(doc.m_regs[1], 1));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(0, doc.GetUpdateLockCount());
}

TEST(DocumentTransaction, PreUpdateObjectsBeyondTheCacheLimitArePagedThroughTheDocument)
{
    InitTempFolder();
    for (BOOL commit : {TRUE, FALSE}) {
        CTwoRegisterDocument doc;
        // Three records are changed but one earlier state may stay in memory, so 3 - 1 = 2 are
        // written to the paging file. After a roll-back R0, R1 and R2 must all be back, including
        // those read from the file.
        doc.m_regs[1].SetCacheLimit(1);
        doc.BeginUpdate(0);
        for (int r = 0; r < 3; ++r) {
            CRecord* pCopy = doc.m_regs[1].BeginUpdate(r);
            pCopy->SetFieldText(kTestText, "X");
            doc.m_regs[1].CommitUpdate(pCopy);
        }
        EXPECT_EQ(2, doc.m_regs[1].GetPagedPreUpdateCount());
        // Fetched before EndUpdate, since a commit removes the file.
        const CString pagingPath = doc.GetPagingFile()->GetFilePath();
        doc.EndUpdate(commit);
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(commit ? CString("X") : "R" + IntToString(r), TxnDocText(doc.m_regs[1], r));
        // Deleted after a commit; a roll-back leaves it for the next transaction.
        EXPECT_EQ(!commit, ::access(pagingPath.ToUtf8().c_str(), F_OK) == 0) << commit;
    }
}

// An error inside a transaction rolls it back on the way out, the records it left open for update or
// creation put back first; a transaction begun inside another leaves the outer one's open record to it.
TEST(DocumentTransaction, AnErrorInsideRollsBackAndPutsOpenRecordsBack)
{
    CTwoRegisterDocument doc;
    try {
        // Declared inside the try block, so its destructor has rolled everything back by the time
        // the handler is entered.
        CDocumentTransaction transaction(doc.GetRegisterTable(), 0);
        ChangeBothRegisters(doc);
        // This record and the next are left open on purpose; neither is committed or cancelled
        // before the error.
        doc.m_regs[1].BeginUpdate(2)->SetFieldText(kTestText, "Open");
        doc.m_regs[0].CreateRecord(nullptr, nullptr, 0, nullptr)->SetFieldText(kTestText, "Open new");
        AfxThrowFileException(CFileException::hardIO);
    } catch (CFileException&) {
    }
    EXPECT_FALSE(doc.IsInBulkUpdate());
    EXPECT_FALSE(doc.IsModified());
    for (CRegister& reg : doc.m_regs) {
        EXPECT_FALSE(reg.IsInTransaction());
        EXPECT_EQ(reg.m_allocated.GetCount(), 3);
        EXPECT_EQ(reg.m_openUpdate.GetCount(), 0u);
        EXPECT_EQ(reg.m_openNew.GetCount(), 0u);
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ("R" + IntToString(r), TxnDocText(reg, r));
    }

    doc.BeginUpdate(0);
    CRecord* pOuter = doc.m_regs[1].BeginUpdate(1);
    EXPECT_THROW(
        {
            CDocumentTransaction inner(doc.GetRegisterTable(), 0);
            AfxThrowFileException(CFileException::hardIO);
        },
        CFileException);
    // While a record is open for update, GetRecord returns the object that BeginUpdate gave out.
    // Finding the same pointer shows that the inner roll-back did not close it.
    EXPECT_EQ(doc.m_regs[1].GetRecord(1), pOuter);
    doc.m_regs[1].CancelUpdate(pOuter);
}

TEST(DocumentTransaction, RegistersKeepTheirSettingsNamesInTheDocumentsSettings)
{
    struct CSettingsDocument : CTwoRegisterDocument
    {
        CSettingsDocument() { m_pSettings = std::make_unique<CDocSettings>(); }
    } doc;
    doc.m_regs[1].SetActiveIndexName("By Name");
    // In the settings the item number comes first and the register's number second, so item 2 of
    // register 1 is read with GetLastForm(2, 1).
    doc.m_regs[1].SetSelectedItemName(2, "Web Page");
    // A null name is stored as an empty one.
    doc.m_regs[0].SetSelectedItemName(0, nullptr);
    EXPECT_EQ("By Name", doc.GetSettings()->GetLastIndex(1));
    EXPECT_EQ("", doc.GetSettings()->GetLastIndex(0));
    EXPECT_EQ("Web Page", doc.GetSettings()->GetLastForm(2, 1));
    EXPECT_EQ("By Name", doc.m_regs[1].GetActiveIndexName());
    EXPECT_EQ("Web Page", doc.m_regs[1].GetSelectedItemName(2));
    EXPECT_EQ("", doc.m_regs[0].GetSelectedItemName(0));
}

} // namespace
