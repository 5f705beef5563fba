// A new database with sample data, as the program makes it: every record type, the breeds and titles
// databases and the contacts of the user's region.

#include "app/DocumentFields.h"
#include "forms/model/PrintingDate.h"
#include "app/ProgramDatabase.h"

#include "forms/text/TextForm.h"
#include "forms/text/TextFormOutput.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "pedigree/forms/TextPedigreeFormType.h"
#include "pedigree/forms/TextPedigreeFormats.h"

#include "platform/base/WinIni.h"
#include "records/accounting/AccountingFields.h"
#include "records/accounting/AccountingStockTexts.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/OwnContacts.h"
#include "records/breedstitles/LookupDatabases.h"
#include "records/matings/MatingFields.h"
#include "store/document/DatabaseConfigure.h"
#include "store/document/LookupDatabaseFiles.h"
#include "store/document/RecentContacts.h"
#include "store/document/RecentContactCommands.h"
#include "store/indexes/RecordIndex.h"
#include "store/indexes/SampleRecords.h"
#include "store/namedlists/DataFormat.h"
#include "store/namedlists/DataFormatLanguage.h"
#include "store/document/NamedListCollection.h"
#include "store/records/Record.h"
#include "store/registers/FieldReferences.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "tests/records/OwnNamesForTests.h"
#include "tests/records/breedstitles/LookupDatabasesFixture.h"
#include "platform/base/CmdUI.h"
#include "text/RegionalSettings.h"
#include "text/TermTable.h"
#include "values/Calendar.h"
#include "values/PartialDate.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

// Far more than the samples of any type.
constexpr int kRecordScan = 400;

// Sets up what the program itself installs before a database is made, so that OnNewDocument in a
// test fills in the samples and the lookup databases without asking anyone. The hooks are shared
// by the whole process, so the constructor keeps the earlier ones and the destructor puts them
// back.
class SampleDatabaseTest : public LookupDatabasesFixture
{
protected:
    SampleDatabaseTest()
    {
        RegisterRecordTypes();
        CRegister::SetDefaultIndexesMaker(MakeDefaultIndexes);
        // Each setter returns the hook it replaces, so setting null is the way to read the old
        // one. This has to come before InstallLookupDatabases, or the hooks installed there would
        // be kept as the earlier ones.
        m_previousStep = CDatabaseDocument::SetLookupDatabasesStep(nullptr);
        m_previousValues = CDatabaseDocument::SetSampleLookupValues(nullptr);
        m_previousCompleter = SetSampleLookupCompleter(nullptr);
        m_previousFiles = SetLookupDatabaseFiles(nullptr);
        InstallLookupDatabases();
        // Answers the question whether to add sample data, so a new document is filled without a
        // dialog.
        m_previousQuestion = CDatabaseDocument::SetSampleDataQuestion([] { return TRUE; });
        // The sample contacts depend on the user's region, so the country is fixed before a
        // document is made. The reset comes after the change, so that settings read earlier do not
        // stay in use.
        SetWinIniValueForTests("intl", "iCountry", "44");
        ResetRegionalSettingsForTests();
    }
    ~SampleDatabaseTest() override
    {
        CDatabaseDocument::SetSampleDataQuestion(m_previousQuestion);
        CDatabaseDocument::SetLookupDatabasesStep(m_previousStep);
        CDatabaseDocument::SetSampleLookupValues(m_previousValues);
        SetSampleLookupCompleter(m_previousCompleter);
        SetLookupDatabaseFiles(m_previousFiles);
        CRegister::SetDefaultIndexesMaker(nullptr);
        // The null value takes the test's country away again; here too the reset has to follow.
        SetWinIniValueForTests("intl", "iCountry", nullptr);
        ResetRegionalSettingsForTests();
    }

    // The texts of one field of every record of a register.
    static std::vector<CString> Texts(CRegister& reg, int fieldId)
    {
        std::vector<CString> texts;
        // Record numbers can have gaps, so each is asked for first. The result therefore has one
        // text for each record, but its positions are not record numbers.
        for (int r = 0; r < kRecordScan; ++r)
            if (reg.HasRecord(r)) texts.push_back(reg.GetRecord(r)->GetFieldText(fieldId, 0));
        return texts;
    }
    static std::vector<CString> LinkedNames(CRegister& reg, int linkFieldId)
    {
        std::vector<CString> names;
        // The same walk for a link field, giving the name of the record it points at instead of a
        // text stored in the record itself.
        for (int r = 0; r < kRecordScan; ++r)
            if (reg.HasRecord(r)) names.push_back(reg.GetRecord(r)->GetLinkedRecordName(linkFieldId));
        return names;
    }
    static bool Holds(const std::vector<CString>& texts, LPCTSTR text)
    {
        // Compares whole texts with their case, so a name that is only part of a longer one does
        // not count.
        for (const CString& each : texts)
            if (each == text) return true;
        return false;
    }
    // A text still naming a sample value by its key: a term or reference that found no value.
    static bool NamesAKey(const CString& text)
    {
        // A key counts wherever it stands in the text, and case matters: "breed" finds the key but
        // not a word beginning with a capital. The caret is the separator in packed names such as
        // "Dr^Ada^Quill" and must not reach a field.
        for (LPCTSTR key :
             {"~", "!", "^", "animal", "Breeder", "Vet1", "Vet2", "Judge1", "Club1", "Club2", "breed"})
            if (text.Find(key) >= 0) return true;
        return false;
    }

    CTempSettingsFolder m_settings;

private:
    CDatabaseDocument::SampleDataQuestion m_previousQuestion;
    CDatabaseDocument::PreparationStep m_previousStep;
    CDatabaseDocument::SampleLookupValues m_previousValues;
    SampleLookupCompleter m_previousCompleter = nullptr;
    LookupDatabaseFiles m_previousFiles;
};

TEST_F(SampleDatabaseTest, AnimalsContactsAndMatingsHaveRealNamesAndLinks)
{
    CProgramDatabaseDocument doc;
    ASSERT_TRUE(doc.OnNewDocument());
    CRegister& contacts = *doc.GetRegister(kContactRecords);
    CRegister& animals = *doc.GetRegister(kAnimalRecords);
    CRegister& matings = *doc.GetRegister(kMatingRecords);
    // These minimum counts keep the loops below from passing merely because there was nothing to
    // look at.
    ASSERT_GT(animals.GetRecordCount(), 20);
    ASSERT_GE(contacts.GetRecordCount(), 17);
    ASSERT_GT(matings.GetRecordCount(), 0);

    const auto animalNames = Texts(animals, animal_fields::kName);
    EXPECT_TRUE(Holds(animalNames, "Meadowsweet Barnaby"));
    const auto surnames = Texts(contacts, contact_fields::kSurname);
    EXPECT_TRUE(Holds(surnames, "Ashworth"));
    EXPECT_TRUE(Holds(surnames, "Northshire Cavy Club"));
    const auto addresses = Texts(contacts, contact_fields::kAddress);
    // The address may hold either kind of line end, so both are accepted.
    EXPECT_TRUE(
        Holds(addresses, "Meadowsweet Cottage\r\nChurch Lane\r\nLittle Barnby\r\nNorthshire NS4 7QT") ||
        Holds(addresses, "Meadowsweet Cottage\nChurch Lane\nLittle Barnby\nNorthshire NS4 7QT"));
    const std::vector<CString> all[] = {animalNames,
                                        surnames,
                                        Texts(contacts, contact_fields::kForenames),
                                        Texts(animals, animal_fields::kType),
                                        Texts(animals, animal_fields::kFullTitle),
                                        LinkedNames(animals, animal_fields::kBreeder),
                                        LinkedNames(matings, mating_fields::kFather),
                                        LinkedNames(matings, mating_fields::kMother)};
    // An empty text passes here; what is refused is one with a key left in it.
    for (const auto& texts : all)
        for (const CString& text : texts)
            EXPECT_FALSE(NamesAKey(text)) << text;
    // The breeds and titles came from the lookup databases.
    EXPECT_TRUE(Holds(Texts(animals, animal_fields::kType), "Self Black") ||
                Holds(Texts(animals, animal_fields::kType), "Self White"));
    EXPECT_TRUE(Holds(Texts(animals, animal_fields::kFullTitle), "Champion"));
    // Links point at those records: a breeder at the first sample breeder, a mating at named animals.
    EXPECT_TRUE(Holds(LinkedNames(animals, animal_fields::kBreeder), "Mrs Helen Ashworth"))
        << LinkedNames(animals, animal_fields::kBreeder).front();
    // A mating's father shows by his record name, the title before it ("Ch Meadowsweet Lupin").
    for (const CString& father : LinkedNames(matings, mating_fields::kFather)) {
        bool named = false;
        // The name is compared with the end of the father's text, so "Ch Meadowsweet Lupin"
        // matches "Meadowsweet Lupin". Empty names are passed over, because the last zero
        // characters of any text equal an empty name and would match every father.
        for (const CString& name : animalNames)
            named = named || (!name.IsEmpty() && father.Right(name.GetLength()) == name);
        EXPECT_TRUE(named) << father;
    }
}

// A date of birth as year, month and day in one number; 0 for none. The sample dates read day first.
int BirthOrder(const CString& text)
{
    int d = 0, m = 0, y = 0;
    // 7/5/2031 becomes (2031 * 100 + 5) * 100 + 7 = 20310507, so a later date is always the larger
    // number. A text without all three parts gives 0.
    return std::sscanf(text, "%d/%d/%d", &d, &m, &y) == 3 ? (y * 100 + m) * 100 + d : 0;
}

TEST_F(SampleDatabaseTest, EverySampleParentIsBornBeforeItsYoung)
{
    CProgramDatabaseDocument doc;
    ASSERT_TRUE(doc.OnNewDocument());
    CRegister& animals = *doc.GetRegister(kAnimalRecords);
    int compared = 0;
    for (int r = 0; r < kRecordScan; ++r) {
        if (!animals.HasRecord(r)) continue;
        // The dates come through the form fields, which reach a parent by a prefix:
        // "<FatherDateOfBirth>" is the father's own date as seen from the young animal.
        const int born = BirthOrder(ExpandTextFormMarkup(animals, r, "<DateOfBirth>"));
        for (const LPCTSTR parent : {"Father", "Mother"}) {
            const int parentBorn =
                BirthOrder(ExpandTextFormMarkup(animals, r, CString("<") + parent + "DateOfBirth>"));
            // An animal or parent without a date cannot be compared, and a 0 would otherwise look
            // like the earliest birth of all.
            if (born == 0 || parentBorn == 0) continue;
            ++compared;
            EXPECT_LT(parentBorn, born) << ExpandTextFormMarkup(animals, r, "<Name>") << ", " << parent;
        }
    }
    // With every pair skipped the loop would prove nothing, so a minimum number of real
    // comparisons is required.
    EXPECT_GE(compared, 15) << "the dated family lines";
}

// An animal's importable text pedigree, printed from the stock form and read back with the database's
// own built-in decoding format.
TEST_F(SampleDatabaseTest, ImportableTextPedigreeReadsBackThroughTheBuiltInFormat)
{
    // Installed before the document is made, because the decoding format is later looked up in
    // that document's own list. The last line of the test takes the maker out again.
    InstallTextPedigreeFormats();
    CProgramDatabaseDocument doc;
    ASSERT_TRUE(doc.OnNewDocument());
    CRegister& animals = *doc.GetRegister(kAnimalRecords);
    auto* type = AnimalSchema().FindFormType(kFormKindText, "Text Pedigree");
    ASSERT_NE(type, nullptr);
    CString formText;
    int imageIndex = 0;
    // Builds the form as a user's choice of style would, with two generations and the importable
    // column; what comes back is the form's stored text, which has to be read into a CTextForm
    // before its body can be used.
    type->MakeFormFromChoice(0, &animals, {"Importable 2 G", kColumnImportable}, formText, imageIndex, 0);
    CTextForm form;
    ASSERT_TRUE(form.FromText(formText));

    auto field = [&](int r, LPCTSTR markup) { return ExpandTextFormMarkup(animals, r, markup); };
    int subject = CRegister::kNoRecord;
    // Takes the first animal with a named father's father and a named mother. Without them the
    // comparisons at the end could set one empty text against another and still pass.
    for (int r = 0; r < kRecordScan && subject == CRegister::kNoRecord; ++r)
        if (animals.HasRecord(r) && !field(r, "<FatherFatherShortTitledName>").IsEmpty() &&
            !field(r, "<MotherShortTitledName>").IsEmpty())
            subject = r;
    ASSERT_NE(subject, CRegister::kNoRecord);

    // The tree is the body's last seven lines; their indents go as the definition's do.
    const CString body = field(subject, form.m_strText);
    std::vector<CString> lines;
    // Splits the body at its line breaks. When no further break is found, the rest of the text is
    // the last line, even if it is empty.
    for (int start = 0;;) {
        const int end = body.Find("\r\n", start);
        lines.push_back(body.Mid(start, (end < 0 ? body.GetLength() : end) - start));
        if (end < 0) break;
        start = end + 2;
    }
    // Fewer than seven lines would make the start index below wrap round, since size_t has no
    // negative values.
    ASSERT_GE(lines.size(), 7u) << body;
    CString tree;
    // Two generations of ancestors make 1 + 2 + 4 = 7 lines; what stands above them in the body is
    // not part of the tree.
    for (size_t i = lines.size() - 7; i < lines.size(); ++i) {
        CString line = lines[i];
        line.TrimLeft(' ');
        // The last line gets a break too, although the split took it without one, so all seven
        // have the same form for the parser.
        tree += line + "\r\n";
    }

    CString stored;
    const auto* list = static_cast<CNamedListCollection*>(doc.GetItemType(kThirdDecodingFormatsList));
    // The built-in format is found by its exact name, so renaming it breaks this lookup.
    ASSERT_TRUE(list->GetList().m_items.Lookup("VREL Importable Text Pedigree - 2 Gen", stored));
    CDataFormat format;
    ASSERT_TRUE(format.FromText(stored));
    CFormatParser parser;
    // Parse and MatchText return an error text, and an empty one means success. The definition has
    // to be parsed before a text can be matched against it.
    ASSERT_EQ(parser.Parse(format.m_strDefinition), "");
    ASSERT_EQ(parser.MatchText(tree, FALSE), "") << body;
    // Values are read back by element name after the match. Each is compared with the field it was
    // printed from, so the printed form and the reading format cannot drift apart unnoticed.
    auto value = [&](LPCTSTR name) { return parser.GetValue(parser.FindElement(name, 0, FALSE, FALSE)); };
    EXPECT_EQ(value("_TitledName"), field(subject, "<ShortTitledName>")) << body;
    EXPECT_EQ(value("_Sex"), field(subject, "<Sex>")) << body;
    EXPECT_EQ(value("S_TitledName"), field(subject, "<FatherShortTitledName>")) << body;
    EXPECT_EQ(value("SS_TitledName"), field(subject, "<FatherFatherShortTitledName>")) << body;
    EXPECT_EQ(value("D_TitledName"), field(subject, "<MotherShortTitledName>")) << body;
    EXPECT_EQ(value("D_DateOfBirth"), field(subject, "<MotherDateOfBirth>")) << body;
    SetTextPedigreeFormatMaker(nullptr);
}

TEST_F(SampleDatabaseTest, FindContactByNameMatchesEveryPartAnEmptyOneOnlyEmpty)
{
    CProgramDatabaseDocument doc;
    ASSERT_TRUE(doc.OnNewDocument());
    const int helen = doc.FindContactByName("Mrs", "Helen", "Ashworth");
    ASSERT_NE(helen, CRegister::kNoRecord);
    EXPECT_EQ(doc.GetRegister(kContactRecords)->GetRecord(helen)->GetFieldText(contact_fields::kForenames, 0),
              CString("Helen"));
    // An empty part is no wildcard: leaving out "Mrs" or "Helen" finds nobody, while the club,
    // which is stored with a surname alone, is found by just that. "Ash" fails because a part must
    // match whole and not only at its start.
    const struct
    {
        LPCTSTR title, forenames, surname;
        bool found;
    } cases[] = {
        {"", "Helen", "Ashworth", false},
        {"Mrs", "", "Ashworth", false},
        {"Mrs", "Helen", "Ash", false},
        {"", "", "Northshire Cavy Club", true},
        {"Mr", "", "Northshire Cavy Club", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(doc.FindContactByName(c.title, c.forenames, c.surname) != CRegister::kNoRecord, c.found)
            << c.title << "^" << c.forenames << "^" << c.surname;

    // During a bulk update a contact added in it is found at once.
    doc.BeginUpdate(1);
    // The packed name holds title, forenames and surname separated by carets. The contact is new,
    // so it is added while the update is still open.
    const int added = FindOrAddContactByName(*doc.GetRegister(kContactRecords), "Dr^Ada^Quill");
    EXPECT_EQ(doc.FindContactByName("Dr", "Ada", "Quill"), added);
    doc.EndUpdate(TRUE);
    // Asked again after the update, when the contact must be found under the same number as
    // before.
    EXPECT_EQ(doc.FindContactByName("Dr", "Ada", "Quill"), added);
}

// The user's own contacts follow the names the user goes by: the sample contacts take them as they are
// stored, and confirmed preferences bring every contact in step with a changed list, which the index
// of own contacts follows.
TEST_F(SampleDatabaseTest, TheOwnContactsFollowTheUsersNames)
{
    // The title is in capitals here but stored as "Mrs", so the test also shows that letter case
    // does not matter in the comparison.
    CScopedOwnNames names{"MRS, Helen, Ashworth"};
    // The keeper has to be in place before the document is made, because the flags are expected on
    // the sample contacts at once, without the preferences being opened.
    CDatabaseDocument::SetOwnContactsKeeper(RefreshOwnContacts);
    // Stands in for the preferences dialog and returns TRUE as if it had been confirmed, so
    // OnConfigurePreferences goes on to apply the names.
    const CPreferencesEditor previousEditor = SetPreferencesEditor([] { return TRUE; });
    CProgramDatabaseDocument doc;
    ASSERT_TRUE(doc.OnNewDocument());
    CRegister& contacts = *doc.GetRegister(kContactRecords);
    const int helen = doc.FindContactByName("Mrs", "Helen", "Ashworth");
    const int club = doc.FindContactByName("", "", "Northshire Cavy Club");
    ASSERT_NE(club, CRegister::kNoRecord);
    auto listed = [&] {
        std::vector<int> records;
        // Reads the records straight from the index of own contacts. If the index is missing the
        // list is empty, and the comparison fails instead of a null pointer being used.
        auto* index = dynamic_cast<CRecordIndex*>(contacts.FindIndex("d-c-aha"));
        for (int i = 0; index && i < index->GetCount(); ++i)
            records.push_back(index->GetAt(i));
        return records;
    };
    EXPECT_EQ(listed(), std::vector<int>{helen});
    EXPECT_EQ(FirstUsersOwnContact(contacts), helen);

    // The new database may already count as modified, so the flag is cleared; the check further
    // down then sees only what the preferences changed.
    doc.SetModifiedFlag(FALSE);
    // The name list is exchanged, not extended: one contact must lose its flag and another gain it
    // in the same step. An update that only added flags would leave both in the index.
    OwnNames.Empty();
    CScopedOwnNames::Add("Northshire Cavy Club");
    doc.OnConfigurePreferences();
    EXPECT_EQ(listed(), std::vector<int>{club});
    EXPECT_TRUE(IsUsersOwnContact(contacts, club));
    EXPECT_FALSE(IsUsersOwnContact(contacts, helen));
    EXPECT_TRUE(doc.IsModified()) << "the flags are stored with the database";

    // Nothing to change: nothing marked.
    doc.SetModifiedFlag(FALSE);
    // The same names confirmed a second time. Writing the flags again regardless would mark the
    // database as changed and fail here.
    doc.OnConfigurePreferences();
    EXPECT_FALSE(doc.IsModified());
    SetPreferencesEditor(previousEditor);
    CDatabaseDocument::SetOwnContactsKeeper(nullptr);
}

// The document-wide fields as the program answers them: found through the register being drawn.
TEST_F(SampleDatabaseTest, FormsShowTheVatNumberTheDateAndTheUsersOwnName)
{
    CScopedOwnNames names{"MRS, Helen, Ashworth"};
    CDatabaseDocument::SetOwnContactsKeeper(RefreshOwnContacts);
    const CPreferencesEditor previousEditor = SetPreferencesEditor([] { return TRUE; });
    // Without a resolver the forms have nobody to ask for values that belong to the document and
    // not to a record, such as the VAT number.
    SetDocumentFieldResolver(ResolveProgramDocumentField);
    // A fixed day, so that the date printed on the receipt can be foretold.
    SetTodayForTests(2031, 12, 31);
    CProgramDatabaseDocument doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.GetAccountsConfig().m_strVatNumber = "GB 123 4567 89";
    CRegister& accounts = *doc.GetRegister(kAccountingRecords);
    int income = CRegister::kNoRecord;
    // Looks for the first accounting record that is not an expense, for the invoice and receipt
    // texts below to be drawn from.
    for (int r = 0; r < kRecordScan && income == CRegister::kNoRecord; ++r)
        if (accounts.HasRecord(r) &&
            accounts.GetRecord(r)->GetFieldInt(accounting_fields::kIsExpense, 0, 0) == 0)
            income = r;
    ASSERT_NE(income, CRegister::kNoRecord);

    // A form made from a stock text holds it with its terms substituted.
    const CString invoice =
        ExpandTextFormMarkup(accounts, income, SubstitutedTerms(GetAccountingInvoiceText(1)));
    EXPECT_GE(invoice.Find("GB 123 4567 89"), 0) << invoice;
    // Formatted with the same preference the form uses, so the check holds whatever date format is
    // set.
    const CString today = CPartialDate(2031, 12, 31).Format(OutputDateFormat);
    const CString receipt =
        ExpandTextFormMarkup(accounts, income, SubstitutedTerms(GetAccountingInvoiceText(0)));
    EXPECT_GE(receipt.Find(today), 0) << receipt;

    CRegister& contacts = *doc.GetRegister(kContactRecords);
    const int helen = doc.FindContactByName("Mrs", "Helen", "Ashworth");
    ASSERT_NE(helen, CRegister::kNoRecord);
    // The footer's sentence may wrap: its lines joined again at the breaks.
    auto footer = [&] {
        CTextForm form;
        CString title;
        CStringArray lines;
        ProduceTextForm(contacts, helen, form, TRUE, title, lines);
        CString joined;
        for (INT_PTR i = 0; i < lines.GetSize(); ++i)
            joined += (i ? " " : "") + lines[i];
        return joined;
    };
    const CString fullName = contacts.ResolveFieldReference(helen, "FullName", 0);
    ASSERT_FALSE(fullName.IsEmpty());
    // The full stop is part of the text looked for, so the name has to end the sentence with
    // nothing after it.
    EXPECT_GE(footer().Find(", for " + fullName + "."), 0) << footer();
    // The same details through "$" fields of any record of the database.
    EXPECT_EQ(
        accounts.FormatRecordName(income, "<$LicencedUserFullName>|<$licenceduseraddress>", "", nullptr, 0),
        fullName + "|" + contacts.ResolveFieldReference(helen, "Address", 0));

    // Without names of their own the user has no contact, and the footer names nobody.
    OwnNames.Empty();
    // Emptying the list alone leaves the contacts' flags as they were; confirming the preferences
    // brings them in step, and the footer reads the result.
    doc.OnConfigurePreferences();
    // Find gives -1 when the text does not occur. The whole phrase has to go, not just the name.
    EXPECT_EQ(footer().Find(", for "), -1) << footer();
    EXPECT_STREQ(accounts.FormatRecordName(income, "<$LicencedUserFullName>", "", nullptr, 0), "");

    // The printing date, in any letter case, stands as "***" until an output dialog sets one.
    EXPECT_STREQ(accounts.FormatRecordName(income, "<$printdate>", "", nullptr, 0), "***");
    // A reference to a value shared by the program: the assignment is seen by the next form drawn,
    // and it has to be emptied again after the checks.
    CurrentPrintDate() = CPartialDate(2031, 6, 1);
    EXPECT_EQ(accounts.FormatRecordName(income, "<$PrintDate>", "", nullptr, 0),
              CPartialDate(2031, 6, 1).Format(OutputDateFormat));
    CStringArray yearOnly;
    // A format given with the field takes precedence over the preferred date format, so 1 June
    // 2031 is written as just "2031".
    yearOnly.Add("fmt=yyyy");
    // Called directly, the resolver takes the field's name without the "$" that marks it in a
    // form.
    EXPECT_STREQ(ResolveProgramDocumentField(&accounts, "PRINTDATE", yearOnly, 0), "2031");
    CurrentPrintDate().Empty();

    SetTodayForTests(0, 0, 0);
    SetDocumentFieldResolver(nullptr);
    CDatabaseDocument::SetOwnContactsKeeper(nullptr);
    SetPreferencesEditor(previousEditor);
}

// The recent address commands over a sample database, the dialog and the menu answered by the test.
class RecentContactCommandsTest : public SampleDatabaseTest
{
protected:
    RecentContactCommandsTest()
    {
        // Stands in for the dialog: it notes what it was asked to show and answers with m_nPicked.
        // The notes are what the tests examine, so each call adds one and none is overwritten.
        m_previousPicker = SetRecentContactPicker(
            [this](UINT dialogId, CRecordIndex& index, LPCTSTR listName, int preselect) {
                m_picks.push_back({dialogId, CString(listName), preselect, index.GetName()});
                return m_nPicked;
            });
        // Stands in for the menu: it keeps the texts and the picture's command of the latest menu,
        // and answers with the position in m_nMenuChoice.
        m_previousTracker = SetRecentContactMenuTracker([this](const CStringArray& texts, UINT imageCommand) {
            m_menuTexts.Copy(texts);
            m_nMenuImage = imageCommand;
            return m_nMenuChoice;
        });
        // Null returns the earlier opener for the destructor and leaves none of its own in place;
        // the tests read the opened addresses from m_ui.
        m_previousOpener = SetContactAddressOpener(nullptr);
    }
    ~RecentContactCommandsTest() override
    {
        SetRecentContactPicker(m_previousPicker);
        SetRecentContactMenuTracker(m_previousTracker);
        SetContactAddressOpener(m_previousOpener);
    }

    // A contact of the surname, e-mail address and web site, added in a transaction of its own as the
    // entry windows do, so that the indexes take it; its record number.
    static int AddContact(CDatabaseDocument& doc, LPCTSTR surname, LPCTSTR email, LPCTSTR webSite)
    {
        // The record is created, filled and committed within one update.
        doc.BeginUpdate(1);
        CRegister& contacts = *doc.GetRegister(kContactRecords);
        CRecord* contact = contacts.CreateRecord(nullptr, nullptr, 0, nullptr);
        contact->SetFieldText(contact_fields::kSurname, surname);
        // An empty address is not stored at all, so the contact looks like one whose field was
        // never filled in.
        if (*email) contact->SetFieldText(contact_fields::kEmail, email);
        if (*webSite) contact->SetFieldText(contact_fields::kWebsite, webSite);
        // Read before the commit, so the record is not touched again once the register has taken
        // it.
        const int r = contact->m_nRecordNumber;
        contacts.CommitNewRecord(contact);
        doc.EndUpdate(TRUE);
        return r;
    }

    // One call of the dialog: the arguments as they were given, with the index kept by its name
    // because only a reference to it is passed.
    struct CPick
    {
        UINT dialogId;
        CString listName;
        int preselect;
        CString indexName;
    };
    std::vector<CPick> m_picks;
    // As long as a test sets nothing else, the dialog answers that no contact was picked.
    int m_nPicked = CRegister::kNoRecord;
    CStringArray m_menuTexts;
    UINT m_nMenuImage = 0;
    // -1 is a menu closed without a choice; otherwise the position of the item, counted from 0.
    int m_nMenuChoice = -1;

private:
    RecentContactPicker m_previousPicker;
    RecentContactMenuTracker m_previousTracker;
    ContactAddressOpener m_previousOpener;
};

// Notes what the update handler said.
class CEnableProbe : public CCmdUI
{
public:
    void Enable(BOOL bOn) override { m_bEnabled = bOn; }
    // Neither TRUE nor FALSE, so a handler that never calls Enable fails the comparison in the
    // test whichever value it expects.
    BOOL m_bEnabled = -1;
};

TEST_F(RecentContactCommandsTest, TheCommandsAreEnabledOnlyWhileAContactHasAnAddress)
{
    for (const BOOL sampleData : {TRUE, FALSE}) {
        // Replaces the fixture's constant yes for this pass. With FALSE the new database has no
        // sample contacts, and so no address that could enable a command.
        CDatabaseDocument::SetSampleDataQuestion([sampleData] { return sampleData; });
        CProgramDatabaseDocument doc;
        ASSERT_TRUE(doc.OnNewDocument());
        CEnableProbe mail, web;
        doc.OnUpdateRecentEmail(&mail);
        doc.OnUpdateRecentWebSite(&web);
        EXPECT_EQ(mail.m_bEnabled, sampleData) << "sample data " << sampleData;
        EXPECT_EQ(web.m_bEnabled, sampleData) << "sample data " << sampleData;
        // The rest needs a database where the contacts added here are the only ones, since a
        // sample contact with an address would keep both commands enabled.
        if (sampleData) continue;
        // A contact without either keeps them disabled; one with a web site enables only that one.
        AddContact(doc, "Nobody", "", "");
        // An address field left empty must not bring the contact into the index for that kind of
        // address, so the mail command stays disabled while the web site command comes on.
        AddContact(doc, "Webber", "", "www.webber.example");
        doc.OnUpdateRecentEmail(&mail);
        doc.OnUpdateRecentWebSite(&web);
        EXPECT_FALSE(mail.m_bEnabled);
        EXPECT_TRUE(web.m_bEnabled);
    }
}

TEST_F(RecentContactCommandsTest, TheDialogPreselectsTheMostRecentContactAndMailsThePickedOne)
{
    CProgramDatabaseDocument doc;
    ASSERT_TRUE(doc.OnNewDocument());
    // An empty list: the menu command opens the dialog, with nothing preselected.
    doc.ShowRecentEmailMenu();
    // The dialog was asked once and answered with no contact, so nothing is mailed: further down
    // just one address has been opened in the whole test.
    ASSERT_EQ(m_picks.size(), 1u);
    EXPECT_EQ(m_picks[0].dialogId, 608u);
    EXPECT_EQ(m_picks[0].listName, CString("EmailAddresses"));
    EXPECT_EQ(m_picks[0].indexName, CString("s-c-withemailaddresses-byname"));
    EXPECT_EQ(m_picks[0].preselect, -1);
    EXPECT_EQ(m_menuTexts.GetSize(), 0) << "no menu";

    const int helen = doc.FindContactByName("Mrs", "Helen", "Ashworth");
    ASSERT_NE(helen, CRegister::kNoRecord);
    // Notes Helen with an address that differs from the one in her record, so the checks below can
    // tell which of the two is used.
    doc.AddRecentEmailAddress("Mrs", "Helen", "Ashworth", "old@address.example");
    m_nPicked = helen;
    doc.ChooseContactToMail();
    ASSERT_EQ(m_picks.size(), 2u);
    auto* index = dynamic_cast<CRecordIndex*>(
        doc.GetRegister(kContactRecords)->FindIndex("s-c-withemailaddresses-byname"));
    ASSERT_NE(index, nullptr);
    // The dialog wants a position in its index and not a record number. Helen is found by her name
    // although the noted address is out of date.
    EXPECT_EQ(m_picks[1].preselect, index->FindRecordPosition(helen, 0));
    EXPECT_GE(m_picks[1].preselect, 0);
    ASSERT_EQ(m_ui.m_opened.size(), 1u);
    // The mail goes to the address stored with the contact, not to the older one in the recent
    // list.
    EXPECT_EQ(m_ui.m_opened[0], "mailto:helen@meadowsweet-cavies.example");
    CRecentContact latest;
    // The newest entry stands first. It must now hold the address just used, so picking a contact
    // also renews an outdated entry.
    ASSERT_TRUE(latest.Unpack(doc.GetRecentEmailAddresses().m_items[0]));
    EXPECT_EQ(latest.m_strAddress, CString("helen@meadowsweet-cavies.example")) << "the mail is noted";

    // The web sites: dialog 652 over their own index.
    doc.ChooseContactWebSite();
    // The web site command has its own list name and index, and both commands share the picker;
    // m_nPicked still names Helen.
    ASSERT_EQ(m_picks.size(), 3u);
    EXPECT_EQ(m_picks[2].dialogId, 652u);
    EXPECT_EQ(m_picks[2].listName, CString("WebSites"));
    EXPECT_EQ(m_picks[2].indexName, CString("s-c-withwebsites-byname"));
    EXPECT_EQ(m_ui.m_opened.back(), "http://www.meadowsweet-cavies.example");
}

TEST_F(RecentContactCommandsTest, AMenuItemChosenOpensItsAddressAndMovesToTheFrontUnlessFirst)
{
    CProgramDatabaseDocument doc;
    ASSERT_TRUE(doc.OnNewDocument());
    // Added from the last to the first, so the menu lists a, b, c. The three share a name and
    // differ in address only, and are still kept as three entries.
    for (LPCTSTR address : {"c@three.example", "b@two.example", "a@one.example"})
        doc.AddRecentEmailAddress("", "", "Smith & Sons", address);
    // The cases build on each other. Choice 0 opens a, which is already first; choice 2 opens c
    // and moves it to the front, giving c, a, b; the dismissed menu then leaves c there. Another
    // order of cases needs other expected values.
    const struct
    {
        int choice;
        const char* opened;
        const char* first;
    } cases[] = {{0, "mailto:a@one.example", "a@one.example"},
                 {2, "mailto:c@three.example", "c@three.example"},
                 {-1, nullptr, "c@three.example"}};
    for (const auto& c : cases) {
        m_nMenuChoice = c.choice;
        // Emptied for each case, so that the count below covers this menu choice alone.
        m_ui.m_opened.clear();
        doc.ShowRecentEmailMenu();
        ASSERT_EQ(m_menuTexts.GetSize(), 3);
        EXPECT_EQ(m_nMenuImage, 33205u);
        // A single ampersand in a menu text marks the next letter as its shortcut, so the one in
        // the name has to be doubled to be shown. The address follows in brackets.
        EXPECT_EQ(m_menuTexts[0].Find("Smith && Sons ("), 0) << m_menuTexts[0];
        if (c.opened) {
            ASSERT_EQ(m_ui.m_opened.size(), 1u);
            EXPECT_EQ(m_ui.m_opened[0], c.opened);
        } else {
            EXPECT_TRUE(m_ui.m_opened.empty()) << "a dismissed menu does nothing";
        }
        CRecentContact first;
        ASSERT_TRUE(first.Unpack(doc.GetRecentEmailAddresses().m_items[0]));
        EXPECT_EQ(first.m_strAddress, CString(c.first)) << c.choice;
        // The chosen entry is moved and not added a second time, so the number stays at three.
        EXPECT_EQ(doc.GetRecentEmailAddresses().m_items.GetSize(), 3);
    }
    EXPECT_TRUE(m_picks.empty()) << "the dialog did not open";
}

TEST_F(RecentContactCommandsTest, AddressesFromContactsOpenOnlyAsEncodedMailOrWebPages)
{
    CProgramDatabaseDocument doc;
    ASSERT_TRUE(doc.OnNewDocument());
    // In a mailto address a question mark starts further fields such as a subject, and the web
    // site names a local file, so neither may be passed on as it stands.
    m_nPicked = AddContact(doc, "Imported", "a@b.c?attach=/etc/passwd", "file:///etc");
    doc.ChooseContactToMail();
    doc.ChooseContactWebSite();
    ASSERT_EQ(m_ui.m_opened.size(), 1u) << "the file address is refused";
    // The question mark, the equals signs and the slashes become %3f, %3d and %2f, so the whole
    // text stays part of the address; the @ is left as it is.
    EXPECT_EQ(m_ui.m_opened[0], "mailto:a@b.c%3fattach%3d%2fetc%2fpasswd");
    ASSERT_FALSE(m_ui.m_messages.empty());
    // The refusal is not silent: the user is told which kinds of address can be opened.
    EXPECT_NE(m_ui.m_messages.back().m_text.find("Only web addresses beginning with http:// or https://"),
              std::string::npos);

    // The same through the recent menus.
    m_ui.m_opened.clear();
    m_nMenuChoice = 0;
    // Both contacts were noted by the commands above, so each recent list has an entry at position
    // 0 and a menu comes up instead of the dialog.
    doc.ShowRecentEmailMenu();
    doc.ShowRecentWebSiteMenu();
    // The tracker keeps the picture of the latest menu, so this value shows that the web site menu
    // did open and that the refused address was in its list.
    EXPECT_EQ(m_nMenuImage, 33207u);
    // Two items were chosen but only the mail was opened, so the menus apply the same encoding and
    // the same refusal as the dialog does.
    ASSERT_EQ(m_ui.m_opened.size(), 1u);
    EXPECT_EQ(m_ui.m_opened[0], "mailto:a@b.c%3fattach%3d%2fetc%2fpasswd");
}

} // namespace
