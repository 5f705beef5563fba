/*
 * Checks that a lookup record's fields travel into a page's edit controls and back under a page
 * mask, and that field requests show their texts in the same controls. The fixture points the
 * lookup data folder at a scratch folder before it makes the database, then builds a dialog with
 * three edits and a record with two fields set. Each test passes the database or its requests to
 * the free functions and reads the dialog through Text().
 */
#include "lookupfiles/gui/LookupControls.h"

#include "platform/gui/Dialog.h"
#include "store/document/LookupDatabaseFiles.h"
#include "tests/lookupfiles/TestBreedDatabase.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class LookupControls : public ::testing::Test
{
protected:
    LookupControls()
    {
        InstallLookupTestServices();
        SetLookupDataFolderForTests(m_folder.Path());
        m_db = std::make_unique<CTestBreedDatabase>();
        EXPECT_TRUE(m_dialog.CreateIndirect(
            MakeTemplate(WS_POPUP | WS_CAPTION, 200, 80, "Breed",
                         {TemplateItem(0x81, kBreedFullControl, WS_BORDER, 5, 5, 90, 14),
                          TemplateItem(0x81, kBreedShortControl, WS_BORDER, 5, 25, 90, 14),
                          TemplateItem(0x81, kBreedGestationControl, WS_BORDER, 5, 45, 90, 14)})));
        m_record.SetFieldText(kBreedFull, "Abyssinian");
        m_record.SetFieldNumber(kBreedGestation, 68);
    }
    // The body runs before the members are destroyed, so the folder setting is dropped while
    // m_folder still exists.
    ~LookupControls() override { SetLookupDataFolderForTests(nullptr); }

    CString Text(UINT id)
    {
        CString text;
        m_dialog.GetDlgItemText(int(id), text);
        return text;
    }

    CScratchFolder m_folder;
    std::unique_ptr<CTestBreedDatabase> m_db;
    CDialog m_dialog;
    CTestBreedRecord m_record;
};

} // namespace

TEST_F(LookupControls, RecordGoesIntoTheMaskedRowsControlsAndComesBackTrimmed)
{
    ShowLookupRecordInControls(*m_db, kLookupGenotypePage, m_dialog, m_record);
    EXPECT_TRUE(Text(kBreedFullControl).IsEmpty()); // a mask that selects none of these rows does nothing
    ShowLookupRecordInControls(*m_db, kLookupFirstPage, m_dialog, m_record);
    EXPECT_EQ(Text(kBreedFullControl), CString("Abyssinian"));
    EXPECT_EQ(Text(kBreedGestationControl), CString("68"));

    m_dialog.SetDlgItemText(int(kBreedShortControl), "  Aby ");
    m_dialog.SetDlgItemText(int(kBreedGestationControl), "70");
    // A fresh record, so its full breed can only come from the control filled above.
    CTestBreedRecord read;
    ReadLookupRecordFromControls(*m_db, kLookupFirstPage, m_dialog, read);
    EXPECT_EQ(read.GetFieldText(kBreedShort, 0), CString("Aby"));
    EXPECT_EQ(read.GetFieldInt(kBreedGestation, 0, 0), 70);
    EXPECT_EQ(read.GetFieldText(kBreedFull, 0), CString("Abyssinian"));
}

TEST_F(LookupControls, RequestsWithARowShowTheirTexts)
{
    LookupFieldRequest requests[kLookupRequestCount];
    const int count = m_db->BuildFieldRequests(requests, CIdArray());
    requests[1].m_strOwnText = "Aby"; // the short breed's row
    // One request past those the database built, so count must stay below kLookupRequestCount. It
    // names a field that has a control here, yet has no table row to lead to it.
    CLookupDatabase::InitFieldRequest(requests[count], kBreedFull, nullptr);
    requests[count].m_strOwnText = "no row: not shown";
    ShowLookupRequestsInControls(count + 1, requests, m_dialog);
    EXPECT_EQ(Text(kBreedShortControl), CString("Aby"));
    EXPECT_TRUE(Text(kBreedFullControl).IsEmpty());
}
