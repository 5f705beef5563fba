/*
 * Runs the vaccination entry sheet as a real modal window and checks its eight rows of type, brand
 * and batch numbers, the list of types and the fields fixed by the entry flags. Each test adds a
 * record, then hands Run a function that works the controls while the sheet is shown and ends by
 * pressing a button that closes it. Run puts the edit back afterwards, so what OK has written must
 * be examined in the second function it accepts. The list of types belongs to the fixture and is
 * shared with the open sheet, which lets a test change it while the sheet is up.
 */
#include "records/health/VaccinationFields.h"
#include "records/health/gui/VaccinationEntrySheet.h"
#include "resources/health.h"
#include "store/namedlists/NamedItemType.h"
#include "tests/records/health/gui/HealthSheetFixture.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

namespace vf = vaccination_fields;

// The Clear buttons have consecutive ids, one for each row: row n is at this id plus n - 1, so row
// 3 is at plus 2 and row 8 at plus 7.
constexpr UINT kClear1 = IDC_VACCINATION_CLEAR1;

struct VaccinationEntrySheet : CHealthSheetFixture
{
    VaccinationEntrySheet()
    {
        // Exactly two types; the Configure dialog's test relies on that number.
        for (LPCTSTR name : {"Mites", "Ringworm"})
            types.SetItem(name, "", -1);
        vet = AddContactVet("Herriot");
        animal = AddAnimal("Zoe");
    }
    // A record of the animal, the vet and a date, filled further by `fill`.
    int AddVaccination(const std::function<void(CRecord&)>& fill)
    {
        return Add(vaccinations, [&](CRecord& record) {
            record.SetFieldLink(vf::kAnimal, animal);
            record.SetFieldLink(vf::kVet, vet);
            record.SetFieldDate(vf::kDate, CPartialDate(2024, 5, 1));
            // Runs last, so a test can override the animal, vet or date set above.
            fill(record);
        });
    }
    // Runs the sheet on record r opened for update, with `act` once it shows; `after` sees the edited
    // record before the edit is put back.
    INT_PTR Run(int r, int flags, const std::function<void(CRecordSheet&, CVaccinationGeneralPage&)>& act,
                const std::function<void(CRecord&)>& after = nullptr)
    {
        CRecord* pRecord = vaccinations.BeginUpdate(r);
        CVaccinationEntrySheet sheet(pRecord, FALSE, flags, "Vaccination Record", nullptr, &types, 0);
        // Set before DoModal, which does not return until the sheet closes. For that reason `act`
        // has to finish by pressing OK or Cancel.
        WhenDialogShows([&](CDialog*) { act(sheet, sheet.m_general); });
        const INT_PTR result = sheet.DoModal();
        // The order matters: once CancelUpdate has run, the values the sheet wrote are no longer
        // there to examine. The record is fetched again by its number for both calls.
        if (after) after(*vaccinations.GetRecord(r));
        vaccinations.CancelUpdate(vaccinations.GetRecord(r));
        return result;
    }
    // Rows are counted from 1 here, while the page's array of type boxes starts at 0.
    static bool ClearEnabled(CVaccinationGeneralPage& page, int n)
    {
        // The buttons follow their commands on the dialog's idle.
        page.SendMessage(WM_KICKIDLE, 0, 0);
        return page.GetDlgItem(int(kClear1) + n - 1)->IsWindowEnabled() != FALSE;
    }
    static std::string Selected(CMyComboBox& combo)
    {
        CString text;
        // GetCurSel gives a negative value when nothing is chosen, and the result is then an empty
        // string.
        if (combo.GetCurSel() >= 0) combo.GetLBText(combo.GetCurSel(), text);
        return LPCTSTR(text);
    }

    CNamedItemType types;
    int vet = -1;
    int animal = -1;
};

// Any one of a row's three fields is enough. Row 1 has a type, row 3 a batch number with blanks
// around it and row 8 a brand, so they can be cleared; row 2 holds only blanks and counts as
// empty.
TEST_F(VaccinationEntrySheet, ClearIsEnabledOnlyForARowWithContent)
{
    const int r = AddVaccination([](CRecord& record) {
        record.SetFieldText(vf::TypeField(1), "Mites");
        record.SetFieldText(vf::BrandField(2), "   ");
        record.SetFieldText(vf::BatchNumbersField(3), " B12 ");
        record.SetFieldText(vf::BrandField(8), "Vacc");
    });
    std::vector<bool> enabled;
    Run(r, 0, [&](CRecordSheet& sheet, CVaccinationGeneralPage& page) {
        for (int n = 1; n <= 8; ++n)
            enabled.push_back(ClearEnabled(page, n));
        ClickButton(&sheet, IDCANCEL);
    });
    EXPECT_EQ(enabled, (std::vector<bool>{true, false, true, false, false, false, false, true}));
}

// Row 3 starts with Ringworm and rows 4 and 8 with Mites. If clearing moved later rows up, row 3
// would take over the content of row 4 and the check for empty fields would fail.
TEST_F(VaccinationEntrySheet, ClearingARowLeavesTheRowsAfterItInTheirFields)
{
    const int r = AddVaccination([](CRecord& record) {
        for (int n : {3, 4, 8}) {
            record.SetFieldText(vf::TypeField(n), n == 3 ? "Ringworm" : "Mites");
            record.SetFieldText(vf::BrandField(n), "Brand");
            record.SetFieldText(vf::BatchNumbersField(n), "B1");
        }
    });
    bool enabledAfter = true;
    const INT_PTR result = Run(
        r, 0,
        [&](CRecordSheet& sheet, CVaccinationGeneralPage& page) {
            // The id plus 2 is the button of row 3.
            ClickButton(&page, int(kClear1) + 2);
            enabledAfter = ClearEnabled(page, 3);
            // OK, not Cancel, so that the cleared row is written to the record `after` looks at.
            ClickButton(&sheet, IDOK);
        },
        [&](CRecord& record) {
            for (int id : {vf::TypeField(3), vf::BrandField(3), vf::BatchNumbersField(3)})
                EXPECT_TRUE(record.IsFieldEmpty(id, CFieldType::kCurrentValues)) << id;
            for (int n : {4, 8}) {
                EXPECT_EQ(record.GetFieldTextOrDefault(vf::TypeField(n), "", 0), "Mites") << n;
                EXPECT_EQ(record.GetFieldTextOrDefault(vf::BrandField(n), "", 0), "Brand") << n;
                EXPECT_EQ(record.GetFieldTextOrDefault(vf::BatchNumbersField(n), "", 0), "B1") << n;
            }
        });
    EXPECT_EQ(result, IDOK);
    // The flag starts as true, so the check also fails if the function never ran.
    EXPECT_FALSE(enabledAfter);
}

// The list grows while the sheet is open. Refilling must offer the new type in all eight boxes
// without losing any choice, including Scurvy, which the list does not hold.
TEST_F(VaccinationEntrySheet, ATypeAddedToTheListIsOfferedByEveryRowWhichKeepsItsChoice)
{
    const int r = AddVaccination([](CRecord& record) {
        record.SetFieldText(vf::TypeField(1), "Ringworm");
        record.SetFieldText(vf::TypeField(5), "Mites");
        // A type no longer in the list stays chosen in its row.
        record.SetFieldText(vf::TypeField(6), "Scurvy");
    });
    std::vector<std::string> chosen;
    int offering = 0;
    Run(r, 0, [&](CRecordSheet& sheet, CVaccinationGeneralPage& page) {
        types.SetItem("Fleas", "", -1);
        page.RefillTypeLists();
        for (CMyComboBox& combo : page.m_types) {
            chosen.push_back(Selected(combo));
            // A search from -1 covers the whole box, and a negative result means the text is not
            // there, so each row offering Fleas adds 1.
            offering += combo.FindStringExact(-1, "Fleas") >= 0 ? 1 : 0;
        }
        SaveShot(&sheet, "vaccination_entry_sheet");
        ClickButton(&sheet, IDCANCEL);
    });
    EXPECT_EQ(offering, 8);
    EXPECT_EQ(chosen, (std::vector<std::string>{"Ringworm", "", "", "", "Mites", "Scurvy", "", ""}));
}

// The button opens the Configure dialog of the list; cancelled, the rows keep what they offered.
TEST_F(VaccinationEntrySheet, VaccinationTypesOpensTheListsConfigureDialog)
{
    const int r = AddVaccination([](CRecord& record) { record.SetFieldText(vf::TypeField(1), "Mites"); });
    CString caption;
    int offered = -1;
    Run(r, 0, [&](CRecordSheet& sheet, CVaccinationGeneralPage& page) {
        // Set before the click, because the button opens the second dialog modally and the click
        // returns only when that dialog has closed.
        WhenDialogShows([&](CDialog* dialog) {
            dialog->GetWindowText(caption);
            ClickButton(dialog, IDCANCEL);
        });
        ClickButton(&page, IDC_VACCINATION_TYPES);
        offered = page.m_types[0].GetCount();
        ClickButton(&sheet, IDCANCEL);
    });
    EXPECT_FALSE(caption.IsEmpty());
    // Mites and Ringworm, with no blank entry counted.
    EXPECT_EQ(offered, 2);
}

TEST_F(VaccinationEntrySheet, EntryFlagOneFixesOnlyTheAnimal)
{
    const int r = AddVaccination([](CRecord&) {});
    // Each flag starts as the opposite of what is expected, so the checks fail if the sheet never
    // appears.
    bool animalEnabled = true, vetEnabled = false, rowEnabled = false;
    Run(r, 1, [&](CRecordSheet& sheet, CVaccinationGeneralPage& page) {
        animalEnabled = page.m_animalSelector.m_field.IsWindowEnabled() != FALSE;
        vetEnabled = page.m_vetSelector.m_field.IsWindowEnabled() != FALSE;
        rowEnabled = page.m_types[0].IsWindowEnabled() != FALSE;
        ClickButton(&sheet, IDCANCEL);
    });
    EXPECT_FALSE(animalEnabled);
    EXPECT_TRUE(vetEnabled);
    EXPECT_TRUE(rowEnabled);
}

} // namespace
