#include "store/document/DatabaseDocument.h"
#include "store/registers/FieldReferences.h"

#include <gtest/gtest.h>

namespace {

CString AnswerByName(LPCTSTR name, const CStringArray&, int)
{
    return CString("resolved ") + name;
}

TEST(FormFields, TheVatNumberComesFromTheAccountsAndOtherNamesFromTheResolver)
{
    CDatabaseDocument doc;
    const CStringArray none;
    EXPECT_STREQ(doc.ResolveFormField("VATNumber", none, 0), "") << "no VAT number set";
    doc.GetAccountsConfig().m_strVatNumber = "GB 123 4567 89";
    EXPECT_STREQ(doc.ResolveFormField("VATNumber", none, 0), "GB 123 4567 89");
    SetDocumentFieldResolver(AnswerByName);
    EXPECT_STREQ(doc.ResolveFormField("Today", none, 0), "resolved Today");
    EXPECT_STREQ(doc.ResolveFormField("", none, 0), "");
    EXPECT_STREQ(doc.ResolveFormField(nullptr, none, 0), "");
    SetDocumentFieldResolver(nullptr);
}

} // namespace
