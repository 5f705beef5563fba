#include "persist/FieldListArchive.h"

#include "tests/persist/ArchiveHex.h"

#include <gtest/gtest.h>

using namespace archive_hex;

namespace {

struct CSample
{
    DWORD m_a = 0, m_b = 0, m_c = 0;
    int m_signed = 0;
    CString m_name, m_note;
};

DWORD CSample::*const kDwords[] = {&CSample::m_a, &CSample::m_b, &CSample::m_c};
int CSample::*const kInts[] = {&CSample::m_signed};
CString CSample::*const kTexts[] = {&CSample::m_name, &CSample::m_note};

} // namespace

TEST(FieldListArchive, StoresFieldsAsSingleValuesWouldWithTheSameCheck)
{
    CSample sample;
    sample.m_a = 0x11223344;
    sample.m_b = 2;
    sample.m_c = 0xFFFFFFFF;
    sample.m_signed = -2;
    sample.m_name = "Bramble";
    WORD listCheck = 0, singleCheck = 0;
    const std::string listed = Stored([&](CArchive& ar) {
        ar.BeginCheckRegion();
        EXPECT_EQ(SerializeDwordFields(ar, kDwords, 3, sample), 3);
        listCheck = ar.EndCheckRegion();
        SerializeIntFields(ar, kInts, 1, sample);
        SerializeTextFields(ar, kTexts, 2, sample);
    });
    const std::string single = Stored([&](CArchive& ar) {
        ar.BeginCheckRegion();
        ar << sample.m_a << sample.m_b << sample.m_c;
        singleCheck = ar.EndCheckRegion();
    });
    EXPECT_EQ(listed, WithoutSpaces("44332211 02000000 ffffffff  feffffff  07427261 6d626c65 00"));
    EXPECT_EQ(listed.substr(0, 24), single);
    EXPECT_EQ(listCheck, singleCheck);
    EXPECT_EQ(listCheck, CCheckFold().Dword(0x11223344).Dword(2).Dword(0xFFFFFFFF).Value());

    CSample loaded;
    Loaded(listed, [&](CArchive& ar) {
        SerializeDwordFields(ar, kDwords, 3, loaded);
        SerializeIntFields(ar, kInts, 1, loaded);
        SerializeTextFields(ar, kTexts, 2, loaded);
    });
    EXPECT_EQ(loaded.m_a, sample.m_a);
    EXPECT_EQ(loaded.m_b, sample.m_b);
    EXPECT_EQ(loaded.m_c, sample.m_c);
    EXPECT_EQ(loaded.m_signed, -2);
    EXPECT_EQ(loaded.m_name, "Bramble");
    EXPECT_EQ(loaded.m_note, "");
}
