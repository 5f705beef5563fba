/*
 * Covers run-time class information and exception messages. Three small classes declare different
 * levels of support through the macros, and the tests look them up by name, create them and query
 * them. The exception tests compare whole message texts.
 */
#include "platform/base/Exception.h"
#include "platform/base/Object.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

class CTestShape : public CObject
{
    DECLARE_SERIAL(CTestShape)
};
IMPLEMENT_SERIAL(CTestShape, CObject, 1)

class CTestSquare : public CTestShape
{
    DECLARE_DYNCREATE(CTestSquare)
};
IMPLEMENT_DYNCREATE(CTestSquare, CTestShape)

class CTestOnlyDynamic : public CObject
{
    // This macro gives type information without a factory, so CreateObject on the class has to
    // throw.
    DECLARE_DYNAMIC(CTestOnlyDynamic)
};
IMPLEMENT_DYNAMIC(CTestOnlyDynamic, CObject)

TEST(RuntimeClass, CreatesByExactName)
{
    CRuntimeClass* found = CRuntimeClass::FromName("CTestSquare");
    ASSERT_EQ(found, RUNTIME_CLASS(CTestSquare));
    EXPECT_EQ(CRuntimeClass::FromName("ctestsquare"), nullptr);
    // The caller owns the object that CreateObject returns.
    std::unique_ptr<CObject> made(found->CreateObject());
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CTestShape)));
    EXPECT_NE(DYNAMIC_DOWNCAST(CTestSquare, made.get()), nullptr);
    // Serialization is not inherited: the base class declares it, but this class declares only
    // dynamic creation.
    EXPECT_FALSE(made->IsSerializable());
    EXPECT_TRUE(CTestShape().IsSerializable());
}

TEST(RuntimeClass, ClassWithoutFactoryRaisesMemoryException)
{
    EXPECT_THROW(RUNTIME_CLASS(CTestOnlyDynamic)->CreateObject(), CMemoryException);
}

TEST(Exception, MessagesNameFileAndSystemError)
{
    const CFileException error(CFileException::fileNotFound, ENOENT, "/tmp/x.dat");
    EXPECT_EQ(error.GetErrorMessage(), "/tmp/x.dat was not found. (No such file or directory)");
    // Eight bytes hold seven characters and the terminator, so the message is cut to "/tmp/x." and
    // the call still returns true.
    char small[8];
    EXPECT_TRUE(error.GetErrorMessage(small, sizeof small));
    EXPECT_STREQ(small, "/tmp/x.");
    EXPECT_EQ(CFileException::OsErrorToException(EACCES), CFileException::accessDenied);
    EXPECT_EQ(CArchiveException(CArchiveException::endOfFile, "a.vdb").GetErrorMessage(),
              "An unexpected end of file was found while reading a.vdb.");
}
