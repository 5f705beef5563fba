// The labels of every record type's Record Details forms read in the breeder's words: no label is left
// naming a term the vocabulary does not hold.

#include "app/RecordTypes.h"
#include "store/records/Record.h"
#include "store/schema/AdminFieldIds.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "text/DefaultTerms.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

// More styles than any record type has; the ones past its last give an empty text.
constexpr int kStyleScan = 20;

class DetailsFormLabels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_saved = GetTermTable();
        for (const CDefaultTerm& term : DefaultTermTable())
            AddTerm(term.m_pszName, SubstitutedTerms(term.m_pszValue), 1);
    }
    void TearDown() override { GetTermTable() = m_saved; }

private:
    CNamedStringMap m_saved;
};

TEST_F(DetailsFormLabels, EveryLabelOfEveryRecordTypeReadsAsWords)
{
    // A label of the text form: "[m[<width>r<label>:]]". A term name left in it shows as one word of
    // run-together capitals ("ShortRegistrationBody").
    const std::regex label(R"(\[m\[\d+r([^\]]*):\]\])");
    const std::regex runTogether("[a-z][A-Z]");
    CRegisterTable table;
    int labels = 0;
    for (int type = 0; type < kRecordTypeCount; ++type) {
        CRegister reg;
        reg.Attach(table, RecordTypeSchema(type));
        const CRecord* prototype = reg.GetPrototype();
        ASSERT_NE(prototype, nullptr) << type;
        for (int style = 0; style < kStyleScan; ++style) {
            const std::string text(LPCTSTR(SubstitutedTerms(prototype->GetDetailsFormSpec(1, style, 0))));
            for (std::sregex_iterator it(text.begin(), text.end(), label), end; it != end; ++it) {
                const std::string words = (*it)[1];
                // User field labels are the database's own field names.
                if (words.find('<') != std::string::npos) continue;
                ++labels;
                EXPECT_FALSE(std::regex_search(words, runTogether))
                    << "record type " << type << ", style " << style << ": " << words;
            }
        }
    }
    EXPECT_GT(labels, 300);
}

// The record's creation line is labelled with the field's own name in the breeder's terms, on both
// kinds of form of every record type: "Date Record Created:".
TEST_F(DetailsFormLabels, TheCreationLineReadsAsItsFieldsName)
{
    AddTerm("Animal", "Cavy", 1);
    CRegisterTable table;
    for (int type = 0; type < kRecordTypeCount; ++type) {
        CRegister reg;
        reg.Attach(table, RecordTypeSchema(type));
        const std::string name(LPCTSTR(reg.GetFieldName(admin_fields::kDateCreated)));
        EXPECT_EQ(name, "Date Record Created") << type;
        const std::string textLabel = "r" + name + ":]] %";
        const std::string documentLabel = "{b+}[m" + name + "]:{t}";
        int found[2] = {};
        for (int style = 0; style < kStyleScan; ++style)
            for (int kind = 0; kind < 2; ++kind) {
                const std::string text(
                    LPCTSTR(SubstitutedTerms(reg.GetPrototype()->GetDetailsFormSpec(kind, style, 0))));
                const size_t line = text.find("<DateCreated>");
                if (line == std::string::npos) continue;
                ++found[kind];
                EXPECT_NE(text.rfind(kind == 0 ? documentLabel : textLabel, line), std::string::npos)
                    << "record type " << type << ", style " << style << ", kind " << kind;
            }
        EXPECT_GT(found[0], 0) << type;
        EXPECT_GT(found[1], 0) << type;
    }
}

} // namespace
