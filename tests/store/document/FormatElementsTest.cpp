/*
 * Checks field references that take named parts out of a field's text, such as the town out of an
 * address. The record's GetFormatField tells which field holds the name of its format, the
 * document's list for that field holds the definition, and the register's ResolveFieldReference
 * brings them together. SetUp installs the collection maker and the element reader, then makes the
 * document, attaches the register and adds the formats; TearDown takes the two hooks out again.
 */
#include "store/document/FormatElements.h"

#include "store/document/DatabaseDocument.h"
#include "store/document/NamedListCollection.h"
#include "store/namedlists/DataFormat.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/FormatElementOutput.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The field ids the database keeps address and telephone formats for.
constexpr int kAddress = 102;
constexpr int kPhone = 103;
constexpr int kAddressFormat = 371;
constexpr int kPhoneFormat = 372;

class CAddressedRecord : public CRecord
{
    DECLARE_DYNCREATE(CAddressedRecord)
public:
    CAddressedRecord();
    CRecord* Clone() const override { return nullptr; }
    // Links a field to the one that names its format: 102 gives 371 and 103 gives 372. Any other
    // field gives 0, meaning that it has no format.
    int GetFormatField(int fieldId) const override
    {
        return fieldId == kAddress ? kAddressFormat : fieldId == kPhone ? kPhoneFormat : 0;
    }
};

const CRecordSchema& AddressedSchema()
{
    // Built once, on the first call, and then shared: the register and every record of this class
    // refer to the same schema object.
    static const std::unique_ptr<CRecordSchema> schema = [] {
        auto made = std::make_unique<CRecordSchema>();
        made->AddTextField(kAddress, kFieldMultiLine, "Address\nAddress\nAddress\nAddress\n40", "");
        made->AddTextField(kPhone, 0, "Phone\nPhone\nPhone\nPhone\n20", "");
        made->AddTextField(kAddressFormat, 0, "AddrFmt\nAddrFmt\nAddrFmt\nAddrFmt\n20", "");
        made->AddTextField(kPhoneFormat, 0, "PhoneFmt\nPhoneFmt\nPhoneFmt\nPhoneFmt\n20", "");
        made->Finish();
        made->m_nRecordTag = 0x9E;
        made->m_strTypeName = "contact";
        made->m_strPluralName = "contacts";
        made->m_pRecordClass = RUNTIME_CLASS(CAddressedRecord);
        return made;
    }();
    return *schema;
}

IMPLEMENT_DYNCREATE(CAddressedRecord, CRecord)

CAddressedRecord::CAddressedRecord()
{
    m_pSchema = &AddressedSchema();
    SizeValueArrays();
}

void AddFormat(CNamedItemType& list, LPCTSTR name, LPCTSTR definition)
{
    CDataFormat format;
    format.m_strDefinition = definition;
    list.m_items.SetAt(name, format.ToText());
}

class FormatElements : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousMaker = InstallNamedListCollections();
        InstallFormatElementReader();
        m_doc = std::make_unique<CDatabaseDocument>();
        m_reg.Attach(m_doc->GetRegisterTable(), AddressedSchema());
        CNamedItemType* addresses = m_doc->GetFieldFormats(kAddressFormat);
        CNamedItemType* phones = m_doc->GetFieldFormats(kPhoneFormat);
        // AddFormat takes references, so a missing list has to stop the setup here, before the
        // pointers are dereferenced.
        ASSERT_TRUE(addresses && phones);
        // Each line of the definition stands for one line of the address, in order: for kCottage,
        // TownOrCity is the third line, "Deepdale", and ZipOrPostcode the fourth.
        AddFormat(*addresses, "Two streets", "Street1-*-1\nStreet2-*-1\nTownOrCity-*-1\nZipOrPostcode-*-0");
        // A definition that cannot be read as a format, for the test that such a format leaves the
        // text whole.
        AddFormat(*addresses, "Broken", "Street1-*-1-\nTown(");
        // Splits at the space: "0161 4960000" gives Area "0161" and Num "4960000".
        AddFormat(*phones, "Dialled", "Area/#/1 Num/*/1");
    }
    void TearDown() override
    {
        SetFormatElementReader(nullptr);
        CDocumentCollection::SetMaker(m_previousMaker);
    }

    // Adds a contact inside its own table transaction and returns its number, which is what
    // ResolveFieldReference takes. The number is read before the commit, so the pointer is not
    // used once the register has taken the record.
    int AddContact(LPCTSTR address, LPCTSTR addressFormat, LPCTSTR phone = "", LPCTSTR phoneFormat = "")
    {
        BeginTableTransaction(m_doc->GetRegisterTable(), 0);
        CRecord* added = m_reg.CreateRecord(nullptr, nullptr, 0, nullptr);
        EXPECT_NE(added, nullptr);
        added->SetFieldText(kAddress, address);
        added->SetFieldText(kAddressFormat, addressFormat);
        added->SetFieldText(kPhone, phone);
        added->SetFieldText(kPhoneFormat, phoneFormat);
        const int r = added->m_nRecordNumber;
        m_reg.CommitNewRecord(added);
        EndTableTransaction(m_doc->GetRegisterTable(), TRUE, 0, FALSE);
        return r;
    }

    CDocumentCollection::Maker m_previousMaker;
    std::unique_ptr<CDatabaseDocument> m_doc;
    // Declared after the document, so it is destroyed first, while the register table it is
    // attached to still exists.
    CRegister m_reg;
};

// The underscore shows which way a text came: an element gives "Rose Cottage,", while text
// returned whole keeps "Rose_Cottage,".
constexpr char kCottage[] = "Rose_Cottage,\r\nHill Lane\r\nDeepdale\r\nDD1 2AB";

TEST_F(FormatElements, AReferenceTakesTheElementOfTheFormatTheRecordNames)
{
    const int r = AddContact(kCottage, "Two streets", "0161 4960000", "Dialled");
    // Street* takes both street lines, and of mask and element the later one counts. An element
    // that the format lacks gives empty text, but an empty element name, or the filename option,
    // gives the whole address. In the last address case line breaks become separators, and the
    // comma already ending the first line is not doubled.
    const struct
    {
        const char* reference;
        const char* output;
    } cases[] = {
        {"Address,element=TownOrCity", "Deepdale"},
        {"Address,ELEMENT=ZipOrPostcode", "DD1 2AB"},
        {"Address,element=Street1", "Rose Cottage,"},
        // Several lines of an element keep the multi-line field's line breaks.
        {"Address,element=Street*", "Rose Cottage,\r\nHill Lane"},
        {"Address,element=Street*,cnv=1", "ROSE COTTAGE,\r\nHILL LANE"},
        {"Address,mask=Street1,element=ZipOrPostcode", "DD1 2AB"},
        {"Address,element=Nowhere", ""},
        {"Address,element=", "Rose_Cottage,\r\nHill Lane\r\nDeepdale\r\nDD1 2AB"},
        {"Address,filename,element=TownOrCity", "Rose_Cottage,\r\nHill Lane\r\nDeepdale\r\nDD1 2AB"},
        {"Address,cnv=0;1", "Rose_Cottage, Hill Lane, Deepdale, DD1 2AB"},
        // A one-line field joins several elements with a space.
        {"Phone,element=!Nothing", "0161 4960000"},
        {"Phone,element=Num", "4960000"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(m_reg.ResolveFieldReference(r, c.reference, 0), c.output) << c.reference;
}

TEST_F(FormatElements, WithoutAFormatThatReadsTheTextStaysAsItIs)
{
    // Four ways to have no usable format: no name, a name not in the list, a definition that
    // cannot be read, and a name that differs in case and by a trailing space.
    for (LPCTSTR format : {"", "Not Used", "Broken", "two streets "}) {
        const int r = AddContact(kCottage, format);
        EXPECT_STREQ(m_reg.ResolveFieldReference(r, "Address,element=TownOrCity,nosep", 0), kCottage)
            << "format '" << format << "'";
    }
    const int r = AddContact(kCottage, "Two streets");
    // GetFormatField gives 0 for the format field itself, so the element option has nothing to
    // work with and the field's own text comes back.
    EXPECT_STREQ(m_reg.ResolveFieldReference(r, "AddrFmt,element=TownOrCity", 0), "Two streets")
        << "a field without a format field";

    // The record and its format are unchanged and would give "Deepdale" in a primary document, so
    // the whole address here is due to the secondary flag alone.
    m_doc->SetSecondary(TRUE);
    EXPECT_STREQ(m_reg.ResolveFieldReference(r, "Address,element=TownOrCity", 0), kCottage)
        << "an import's source database is never asked";
}

} // namespace
