// Decoding imported texts into field values: the "ignore" field, the field error dialog by mode, and
// the fields an import may set or choose.

#include "interchange/import/ImportFieldDecoding.h"

#include "interchange/import/ImportPass.h"
#include "persist/IdArray.h"
#include "store/document/RegistersDocument.h"
#include "store/registers/Register.h"
#include "store/schema/AdminFieldIds.h"
#include "store/schema/RecordSchema.h"
#include "tests/interchange/import/ImportFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace animal_fields;

// Reads one animal per text: the name, and the same text as the date of birth.
class CDecodingImporter : public CImportSession
{
public:
    CDecodingImporter(CImportDatabase& db, std::vector<std::string> texts)
        : CImportSession(db.Document(), m_options, kHerdAnimals), m_texts(std::move(texts))
    {
        const CRecordSchema& schema = *db.Animals().GetSchema();
        m_nameType.reset(schema.CreateFieldItem(kName));
        m_dateType.reset(schema.CreateFieldItem(kDateOfBirth));
    }
    void CopyOptions(CImportOptions& destination, const CImportOptions& source) override
    {
        destination.CopyFrom(source);
    }
    CString OpenSource(LPCTSTR) override { return CString(); }
    void CloseSource(LPCTSTR) override {}
    BOOL ReadNextRecord(BOOL& error) override
    {
        if (m_nNext >= m_texts.size()) return FALSE;
        const CString text = m_texts[m_nNext++].c_str();
        int cancel = 0;
        const CImportFieldItem name{kName, 0, "", m_nameType.get()};
        const CImportFieldItem born{kDateOfBirth, 0, "", m_dateType.get()};
        const CImportFieldItem ignored{kIgnoreFieldId, 0, "", m_dateType.get()};
        // Where in the record the text came from, as a text pedigree names an ancestor.
        const CString label = text + ": ";
        if (!DecodeImportField(*this, ignored, text, cancel) ||
            !DecodeImportField(*this, name, text, cancel) ||
            !DecodeImportField(*this, born, text, cancel, label)) {
            error = cancel == 1;
            return FALSE;
        }
        return TRUE;
    }

    CImportOptions m_options;
    std::vector<std::string> m_texts;
    size_t m_nNext = 0;
    std::unique_ptr<CFieldType> m_nameType;
    std::unique_ptr<CFieldType> m_dateType;
};

struct CDecodingRun
{
    CDecodingRun(CImportDatabase& db, std::vector<std::string> texts, BOOL automatic) : importer(db, texts)
    {
        importer.m_bAutomaticMode = automatic;
        db.Document().BeginUpdate(0);
        pass = std::make_unique<CImportPass>(importer);
        BOOL error = FALSE;
        importer.ReadNextRecord(error);
    }
    ~CDecodingRun() { pass.reset(); }
    CDecodingImporter importer;
    std::unique_ptr<CImportPass> pass;
};

TEST(ImportFieldDecoding, SteppingByHandOffersNoIgnoreChoicesAndAddAllOffersThem)
{
    CImportDatabase db;
    CScriptedImportQuestions questions;
    questions.m_nFieldErrorChoice = kFieldErrorIgnoreOnce;
    CDecodingRun run(db, {"Nov", "Oak", "Ivy", "Elm"}, FALSE);
    // The first record was read by hand, the second by Skip.
    run.pass->Skip();
    EXPECT_EQ((std::vector<BOOL>{FALSE, FALSE}), questions.m_fieldErrorOffers);
    // The question names the record's number before the label.
    EXPECT_EQ(questions.m_fieldErrors[1],
              "Record Number 2: Oak: Unable to decode DOB field from 'Oak'.\n\nNOTE: if "
              "this is a failure to decode a date field, you probably need to adjust the "
              "date import format. Select 'Cancel the import entirely', then adjust the "
              "import date format.");
    // The decoded record holds the name and an empty date: no value for the ignored field.
    EXPECT_EQ(run.pass->GetValues().GetCount(), 2);
    EXPECT_TRUE(IsEmptyImportValue(run.pass->GetValues().Find(kDateOfBirth, 0)));

    // Add All: both ignore choices are offered; Examine stops it with the record shown.
    questions.m_nFieldErrorChoice = kFieldErrorExamine;
    run.pass->AddAll();
    EXPECT_EQ(questions.m_fieldErrorOffers.back(), TRUE);
    EXPECT_FALSE(run.pass->IsEnded());
    EXPECT_FALSE(run.pass->IsAddAllRunning());
    EXPECT_TRUE(run.pass->HasCurrentRecord());
    EXPECT_EQ(run.pass->GetAddedCount(), 1);
    db.Document().EndUpdate(FALSE);
}

TEST(ImportFieldDecoding, IgnoreAllLastsForTheSessionAndAutomaticModeNeverAsks)
{
    CImportDatabase db;
    CScriptedImportQuestions questions;
    {
        questions.m_nFieldErrorChoice = kFieldErrorIgnoreAll;
        CDecodingRun run(db, {"Oak", "Ivy"}, FALSE);
        run.pass->Skip();
        EXPECT_EQ(questions.m_fieldErrorOffers.size(), 1u);
        EXPECT_TRUE(run.importer.m_bIgnoreAllFieldErrors);
        // A later pass of the same session asks nothing either.
        run.pass = std::make_unique<CImportPass>(run.importer);
        run.importer.m_nNext = 0;
        run.pass->Skip();
        EXPECT_EQ(questions.m_fieldErrorOffers.size(), 1u);
        db.Document().EndUpdate(FALSE);
    }
    {
        CDecodingRun run(db, {"Oak", "Ivy"}, TRUE);
        run.pass->AddAll();
        EXPECT_EQ(questions.m_fieldErrorOffers.size(), 1u);
        EXPECT_TRUE(run.pass->IsCompleted());
        EXPECT_EQ(run.pass->GetAddedCount(), 2);
        db.Document().EndUpdate(FALSE);
    }
}

// The summary tells of the values left empty without a question, never of those the user was asked
// about: after "Ignore field error in all records", and in automatic mode.
TEST(ImportFieldDecoding, OnlyValuesLeftEmptyWithoutAQuestionAreNotedForTheSummary)
{
    CImportDatabase db;
    CScriptedImportQuestions questions;
    questions.m_nFieldErrorChoice = kFieldErrorIgnoreAll;
    {
        CDecodingRun run(db, {"Oak", "Ivy", "Elm"}, FALSE);
        run.pass->Skip();
        run.pass->Skip();
        EXPECT_EQ(questions.m_fieldErrorOffers.size(), 1u);
        EXPECT_EQ(run.importer.m_valueNotes.Describe(), "2 values of DateOfBirth could not be read and were "
                                                        "left empty:\n  record 2 'Ivy'\n  record 3 'Elm'");
        db.Document().EndUpdate(FALSE);
    }
    {
        CDecodingRun run(db, {"Oak", "Ivy", "Elm", "Ash", "Fir"}, TRUE);
        run.pass->AddAll();
        EXPECT_EQ(run.importer.m_valueNotes.Describe(),
                  "5 values of DateOfBirth could not be read and were left empty:\n  record 1 'Oak'\n"
                  "  record 2 'Ivy'\n  record 3 'Elm'\n  record 4 'Ash'\n  record 5 'Fir'");
        db.Document().EndUpdate(FALSE);
    }
}

TEST(ImportFieldDecoding, CancellingTheImportEndsThePassWithAnError)
{
    CImportDatabase db;
    CScriptedImportQuestions questions;
    questions.m_nFieldErrorChoice = kFieldErrorCancelImport;
    CDecodingRun run(db, {"Oak", "Ivy"}, FALSE);
    EXPECT_EQ(run.pass->GetValues().GetCount(), 1); // the name; the decoding stopped at the date
    run.pass->Skip();
    EXPECT_TRUE(run.pass->IsEnded());
    EXPECT_FALSE(run.pass->IsCompleted());
    db.Document().EndUpdate(FALSE);
}

TEST(ImportFieldDecoding, TargetFieldsAreChosenOnceExceptIgnore)
{
    CIdArray chosen;
    EXPECT_TRUE(AddTargetField(chosen, kName));
    EXPECT_TRUE(AddTargetField(chosen, kIgnoreFieldId));
    EXPECT_TRUE(AddTargetField(chosen, kIgnoreFieldId));
    EXPECT_FALSE(AddTargetField(chosen, kName));
    EXPECT_EQ(chosen.GetSize(), 1);
}

TEST(ImportFieldDecoding, StampsAndHistoryAreNeverImportable)
{
    CImportDatabase db;
    for (CRegister* reg : {&db.Contacts(), &db.Animals()}) {
        CIdArray ids;
        GetImportableFields(ids, *reg);
        EXPECT_GE(ids.Find(reg == &db.Animals() ? kName : kHerdContactSurname), 0);
        for (const int id : {admin_fields::kDateCreated, admin_fields::kTimeCreated,
                             admin_fields::kDateUpdated, admin_fields::kTimeUpdated, 463})
            EXPECT_LT(ids.Find(id), 0) << id;
    }
}

} // namespace
