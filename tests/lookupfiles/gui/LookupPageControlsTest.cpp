/*
 * Checks how a lookup page's controls exchange values with a record through a field binder, and
 * how the page's value drop-downs are emptied and filled. The fixture loads a database from a
 * scratch folder, commits two breeds and stores one further variety that no record uses. The test
 * first declares the page's fields on the binder, then exchanges once to load the controls and
 * once to save them. The same combo array goes through each of these exchanges and through the
 * reset and refill between them.
 */
#include "lookupfiles/gui/LookupPageControls.h"

#include "platform/gui/DataExchange.h"
#include "platform/gui/Dialog.h"
#include "store/document/LookupDatabaseFiles.h"
#include "store/records/Record.h"
#include "tests/lookupfiles/TestBreedDatabase.h"
#include "tests/persist/RecordingUi.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/ScratchFolder.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/entry/RecordEntryBinder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The variety is the fourth row of the breeds field table.
constexpr int kVarietyRow = 3;

class LookupPageControls : public ::testing::Test
{
protected:
    LookupPageControls()
    {
        InstallLookupTestServices();
        SetLookupDataFolderForTests(m_folder.Path());
        m_db = std::make_unique<CTestBreedDatabase>();
        m_db->Load();
        m_record = AddBreed("Abyssinian", "Red");
        AddBreed("Rex", "Agouti");
        m_db->AfterLoad();
        CStringArray stored;
        stored.Add("Roan");
        m_db->CopyStoredValues(kBreedVariety, stored);
        EXPECT_TRUE(m_page.CreateIndirect(
            MakeTemplate(WS_POPUP | WS_CAPTION, 200, 100, "Breed",
                         {TemplateItem(0x81, kBreedFullControl, WS_BORDER, 5, 5, 90, 14),
                          TemplateItem(0x81, kBreedGestationControl, WS_BORDER, 5, 25, 90, 14),
                          TemplateItem(0x85, kBreedVarietyControl, CBS_DROPDOWN, 5, 45, 90, 60),
                          TemplateItem(0x81, kBreedGenotypeControl, WS_BORDER, 5, 65, 90, 14)})));
    }
    ~LookupPageControls() override { SetLookupDataFolderForTests(nullptr); }

    // Creates and commits a record between BeginUpdate() and EndUpdate(), and returns its number,
    // by which the test fetches the record again from the register.
    int AddBreed(const char* name, const char* variety)
    {
        m_db->BeginUpdate(0);
        CRecord* record = m_db->GetLookupRegister().CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(kBreedFull, name);
        record->SetFieldText(kBreedVariety, variety);
        record->SetFieldNumber(kBreedGestation, 68);
        const int r = record->m_nRecordNumber;
        m_db->GetLookupRegister().CommitNewRecord(record);
        m_db->EndUpdate(TRUE);
        return r;
    }

    CString Text(UINT id)
    {
        CString text;
        m_page.GetDlgItemText(int(id), text);
        return text;
    }

    CScratchFolder m_folder;
    CRecordingUi m_ui;
    std::unique_ptr<CTestBreedDatabase> m_db;
    int m_record = 0;
    CDialog m_page;
    // One combo for each row of the field table, indexed by row, so a row that is no drop-down
    // leaves its element unused.
    CMyComboBox m_combos[kTestBreedFieldCount];
};

} // namespace

TEST_F(LookupPageControls, FirstPageFieldsGoBothWaysAndTheComboOffersTheValues)
{
    CFieldBinder binder(m_db->GetLookupRegister().GetRecord(m_record));
    DeclareLookupPageControls(*m_db, kLookupFirstPage, binder, &m_page);
    EXPECT_TRUE(binder.m_declaredFields.Contains(kBreedFull));
    // The page has a genotype control, but the first page's mask leaves that row out: it is
    // neither declared here nor filled below.
    EXPECT_FALSE(binder.m_declaredFields.Contains(kBreedGenotype));
    {
        // FALSE loads the controls from the record; the later exchange with TRUE saves them.
        CDataExchange load(&m_page, FALSE);
        ExchangeLookupPageControls(*m_db, kLookupFirstPage, binder, &load, m_combos);
    }
    EXPECT_EQ(Text(kBreedFullControl), CString("Abyssinian"));
    EXPECT_EQ(Text(kBreedGestationControl), CString("68"));
    EXPECT_EQ(Text(kBreedVarietyControl), CString("Red"));
    EXPECT_TRUE(Text(kBreedGenotypeControl).IsEmpty());
    CMyComboBox& variety = m_combos[kVarietyRow];
    // Two varieties come from the records and Roan from the stored values. They are in
    // alphabetical order, so Agouti is first although Red was added before it.
    ASSERT_EQ(variety.GetCount(), 3); // Agouti, Red, Roan
    CString first;
    variety.GetLBText(0, first);
    EXPECT_EQ(first, CString("Agouti"));

    ResetLookupValueListCombos(*m_db, kLookupFirstPage, m_combos);
    EXPECT_EQ(variety.GetCount(), 0);
    // The refill has to merge the records' values and the stored ones again, giving the same
    // three.
    FillLookupValueListCombos(*m_db, kLookupFirstPage, binder, m_combos);
    EXPECT_EQ(variety.GetCount(), 3);

    // These change only the controls; the record is expected to follow at the saving exchange.
    m_page.SetDlgItemText(int(kBreedVarietyControl), "Roan");
    m_page.SetDlgItemText(int(kBreedGestationControl), "70");
    {
        CDataExchange save(&m_page, TRUE);
        ExchangeLookupPageControls(*m_db, kLookupFirstPage, binder, &save, m_combos);
    }
    CRecord* record = m_db->GetLookupRegister().GetRecord(m_record);
    EXPECT_EQ(record->GetFieldText(kBreedVariety, 0), CString("Roan"));
    EXPECT_EQ(record->GetFieldInt(kBreedGestation, 0, 0), 70);
}
