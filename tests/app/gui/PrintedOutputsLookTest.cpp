// The outputs a breeder prints in the first week, printed as the program prints them (through the PDF
// printer, each page turned into a picture by pdftoppm) for records of a generated herd and kept against
// pages looked at by eye: a hutch card on the first label of the standard label sheet, a litter
// certificate whose parents have long names, an invoice of a sale with the seller's name and address and
// no logo reminder, and the mating predictions of a new database.

#include "tests/app/gui/PrintedForms.h"

#include "records/genetics/engine/LoadedGenetics.h"
#include "print/gui/EnginePrinting.h"
#include "records/accounting/AccountingFields.h"
#include "records/accounting/AccountingMoney.h"
#include "records/animals/AnimalFields.h"
#include "records/contacts/ContactFields.h"
#include "records/matings/MatingFields.h"
#include "store/registers/RecordPtr.h"
#include "tests/support/TestFolders.h"
#include "tools/dbgen/HerdRegisters.h"
#include "values/CurrencyAmount.h"
#include "values/PartialDate.h"

#include <QImage>
#include <QRegularExpression>

namespace {

// The first label of the standard sheet (Avery L7160): 0.72 cm from the left and 1.59 cm from the top,
// 6.35 by 3.81 cm; at the label pictures' resolution.
constexpr int kLabelDpi = 150;
const QRect kFirstLabel(int(0.72 / 2.54 * kLabelDpi), int(1.59 / 2.54 * kLabelDpi),
                        int(6.35 / 2.54 * kLabelDpi), int(3.81 / 2.54 * kLabelDpi));

class PrintedOutputsLook : public PrintedFormTest
{
};

// Dark pixels of the picture within the rectangle.
int Ink(const QImage& page, const QRect& area)
{
    int ink = 0;
    const QRect within = area.intersected(page.rect());
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (qGray(page.pixel(x, y)) < 160) ++ink;
    return ink;
}

// A hutch card of the standard label sheet: on the first label alone, with every detail of the style
// whole on it, the long name over two lines above them.
TEST_F(PrintedOutputsLook, AHutchCardFillsTheFirstLabelOnly)
{
    ASSERT_NO_FATAL_FAILURE(StartOnHerd("Cards.vdb", 300, 1));
    const int animal = Register(kHerdAnimals).m_allocated.NextMember(0);
    Change(kHerdAnimals, animal, [](CRecord& record) {
        record.SetFieldText(animal_fields::kName, "Meadowsweet Elderflower Supreme");
        record.SetFieldText(animal_fields::kBreed, "Self");
        record.SetFieldText(animal_fields::kType, "Self Black");
        record.SetFieldText(animal_fields::kVariety, "Black");
        record.SetFieldText(animal_fields::kCage, "B12");
    });
    const QImage page = Print(kHerdAnimals, animal, "Details", kLabelDpi);
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(Ink(page, kFirstLabel), 0);
    EXPECT_EQ(Ink(page, page.rect()), Ink(page, kFirstLabel)) << "the card lies on the first label";
    ExpectLooksAsKept(page.copy(kFirstLabel), "printed-hutch-card.png");
}

// A litter certificate whose parents' names are longer than their column is wide: each name shrinks to
// fit whole, the breeder's name and the date of birth stand whole on their lines.
TEST_F(PrintedOutputsLook, ALitterCertificateShowsEveryNameAndDateWhole)
{
    ASSERT_NO_FATAL_FAILURE(StartOnHerd("Litter.vdb", 300, 1));
    CRegister& matings = Register(kHerdMatings);
    int mating = CRegister::kNoRecord;
    for (int r = matings.m_allocated.NextMember(0);
         r != CRegister::kNoRecord && mating == CRegister::kNoRecord;
         r = matings.m_allocated.NextMember(r + 1))
        if (!Field(kHerdMatings, r, "<LitterMate2Name>").IsEmpty()) mating = r;
    ASSERT_NE(mating, CRegister::kNoRecord) << "a litter of two or more";
    CRecordPtr held(&matings, mating);
    const int father = held->GetFieldInt(mating_fields::kFather, -1, CFieldType::kCurrentValues);
    const int mother = held->GetFieldInt(mating_fields::kMother, -1, CFieldType::kCurrentValues);
    Change(kHerdAnimals, father,
           [](CRecord& record) { record.SetFieldText(animal_fields::kName, "Meadowsweet Elderflower"); });
    Change(kHerdAnimals, mother,
           [](CRecord& record) { record.SetFieldText(animal_fields::kName, "Meadowsweet Marigold"); });
    const QImage page =
        Print(kHerdMatings, mating, "Litter Certificate - 3 G Bracketed, Inbreeding", kPageDpi);
    ASSERT_FALSE(page.isNull());
    ExpectLooksAsKept(page, "printed-litter-certificate.png");
}

// An invoice of a sale: the seller's name and address beside the logo's place, which shows nothing on
// paper while no logo is set.
TEST_F(PrintedOutputsLook, AnInvoiceNamesTheSellerAndPrintsNoLogoReminder)
{
    ASSERT_NO_FATAL_FAILURE(StartOnHerd("Invoice.vdb", 300, 1));
    const auto contact = [&](LPCTSTR forenames, LPCTSTR surname, LPCTSTR address) {
        return Add(kHerdContacts, [&](CRecord& record) {
            record.SetFieldText(contact_fields::kForenames, forenames);
            record.SetFieldText(contact_fields::kSurname, surname);
            record.SetFieldText(contact_fields::kAddress, address);
        });
    };
    const int seller = contact("Mary", "Parker", "Meadowsweet Cavies\r\n2 Mill Lane\r\nAshford TN24 8AB");
    const int buyer = contact("Carol", "Rose", "14 Orchard Close\r\nCanterbury CT1 3PQ");
    const int animal = Register(kHerdAnimals).m_allocated.NextMember(0);
    CCurrencyAmount price;
    ASSERT_TRUE(AmountFromHundredths(4500, price));
    const int sale = Add(kHerdAccounts, [&](CRecord& record) {
        record.SetFieldDate(accounting_fields::kDate, CPartialDate(2026, 5, 16));
        record.SetFieldLink(accounting_fields::kContact, buyer);
        record.SetFieldLink(accounting_fields::kUserContact, seller);
        record.SetFieldLink(accounting_fields::kAnimal, animal);
        record.SetFieldText(accounting_fields::kCategory, "Cavy Sale");
        record.SetFieldText(accounting_fields::kDescription, "Sale of Ashfield Ivy Ivy");
        record.SetFieldText(accounting_fields::kNum, "1");
        record.SetFieldCurrency(accounting_fields::kNetIncome, price);
        record.SetFieldCurrency(accounting_fields::kGrossIncome, price);
    });
    const QImage page = Print(kHerdAccounts, sale, "Invoice - Invoice (Non-Tax)", kPageDpi);
    ASSERT_FALSE(page.isNull());
    // The logo's box, the left two thirds of the top sixth of the page, is blank on paper.
    EXPECT_EQ(Ink(page, QRect(0, 0, page.width() * 2 / 3, page.height() / 6)), 0);
    ExpectLooksAsKept(page, "printed-invoice.png");
}

// The mating predictions of a new database: the shipped configuration selected, every listing of the
// parents' offspring shown, each outcome named.
TEST_F(PrintedOutputsLook, TheMatingPredictionsOfANewDatabaseListTheOffspring)
{
    REQUIRE_TOOL("pdftotext");
    ASSERT_NO_FATAL_FAILURE(StartOnHerd("Predictions.vdb", 300, 1));
    // The program's own folder ships this configuration alone.
    SetStandardGeneticsFolder(CString::FromUtf8(
        std::filesystem::path(TestFolder("PELLIDOR_STANDARD_GENETICS")).parent_path().string()));
    LoadGeneticsConfiguration(TRUE, FALSE);
    SetStandardGeneticsFolder(CString());
    ASSERT_NE(GetGeneticsConfiguration(), nullptr);
    const int mating = Register(kHerdMatings).m_allocated.NextMember(0);
    CRecordPtr held(&Register(kHerdMatings), mating);
    for (const auto& parent : {std::pair{mating_fields::kFather, "Ee Aa Bb Ss"},
                               std::pair{mating_fields::kMother, "ee aa Bb ss"}}) {
        const int animal = held->GetFieldInt(parent.first, -1, CFieldType::kCurrentValues);
        Change(kHerdAnimals, animal, [&](CRecord& record) {
            record.SetFieldText(animal_fields::kCoatColourGenotype, parent.second);
        });
    }
    const CString pdf =
        PrintToPdf(kHerdMatings, mating, "Mating Predictions - Document Forms - All Information");
    // Every outcome is named: no line is a share alone.
    const QString text = PdfText(pdf, true);
    EXPECT_FALSE(text.isEmpty());
    EXPECT_FALSE(text.contains(QRegularExpression("(^|\\n) *[0-9.]+%[ \\t]*(\\n|$)"))) << text.toStdString();
    const QImage page = PdfPageAsPicture(pdf, 1, kPageDpi, m_files.Path("printed"));
    ASSERT_FALSE(page.isNull());
    ExpectLooksAsKept(page, "printed-mating-predictions.png");
    UnloadGeneticsConfiguration();
}

} // namespace
