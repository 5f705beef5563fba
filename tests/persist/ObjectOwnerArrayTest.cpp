#include "persist/ObjectOwnerArray.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// An element that records when it dies.
class CTally : public CConfigObject
{
public:
    CTally(int value, std::vector<int>* deaths) : m_nValue(value), m_pDeaths(deaths) {}
    ~CTally() override
    {
        if (m_pDeaths) m_pDeaths->push_back(m_nValue);
    }
    CConfigObject* Clone() const override { return new CTally(m_nValue, m_pDeaths); }
    BOOL IsEqual(const CConfigObject* other) const override
    {
        return m_nValue == static_cast<const CTally*>(other)->m_nValue;
    }

    int m_nValue;

private:
    std::vector<int>* m_pDeaths;
};

void Add(CObjectOwnerArray& array, std::vector<int> values, std::vector<int>* deaths = nullptr)
{
    for (int value : values)
        array.Add(value < 0 ? nullptr : new CTally(value, deaths));
}

std::vector<int> Values(const CObjectOwnerArray& array)
{
    std::vector<int> values;
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        values.push_back(array[i] ? static_cast<const CTally*>(array[i])->m_nValue : -1);
    return values;
}

TEST(ObjectOwnerArray, CompareBySizeThenElementByElement)
{
    struct Case
    {
        std::vector<int> a;
        std::vector<int> b;
        BOOL equal;
    };
    // -1 is an empty slot.
    const Case cases[] = {
        {{}, {}, TRUE},
        {{1, 2}, {1, 2, 3}, FALSE},
        {{1, 2, 3}, {1, 2, 3}, TRUE},
        {{1, 2, 3}, {1, 5, 3}, FALSE},
        {{1, -1}, {1, -1}, TRUE},
        {{1, -1}, {1, 2}, FALSE},
        {{1, 2}, {1, -1}, FALSE},
    };
    for (const Case& c : cases) {
        CObjectOwnerArray a, b;
        Add(a, c.a);
        Add(b, c.b);
        EXPECT_EQ(a.Compare(b), c.equal)
            << ::testing::PrintToString(c.a) << " " << ::testing::PrintToString(c.b);
    }
}

TEST(ObjectOwnerArray, ElementsOfTheBaseClassNeverCompareEqual)
{
    CObjectOwnerArray a, b;
    a.Add(new CConfigObject);
    b.Add(new CConfigObject);
    EXPECT_FALSE(a.Compare(b));
}

TEST(ObjectOwnerArray, CloneFromMakesDeepCopiesAndKeepsEmptySlots)
{
    std::vector<int> deaths;
    CObjectOwnerArray source;
    Add(source, {4, -1, 6});
    CObjectOwnerArray target;
    Add(target, {9, 8}, &deaths);

    target.CloneFrom(source);
    EXPECT_EQ(deaths, (std::vector<int>{9, 8}));
    EXPECT_EQ(Values(target), (std::vector<int>{4, -1, 6}));
    EXPECT_NE(target[0], source[0]);
    EXPECT_TRUE(target.Compare(source));

    // A class that cannot clone leaves an empty slot.
    CObjectOwnerArray plain;
    plain.Add(new CConfigObject);
    target.CloneFrom(plain);
    ASSERT_EQ(target.GetSize(), 1);
    EXPECT_EQ(target[0], nullptr);
}

TEST(ObjectOwnerArray, CloneFromItselfKeepsTheElements)
{
    CObjectOwnerArray array;
    Add(array, {1, 2});
    array.CloneFrom(array);
    EXPECT_EQ(Values(array), (std::vector<int>{1, 2}));
}

TEST(ObjectOwnerArray, DeleteAllAndDestructorDeleteInIndexOrder)
{
    std::vector<int> deaths;
    {
        CObjectOwnerArray array;
        Add(array, {3, -1, 1}, &deaths);
        array.DeleteAll();
        EXPECT_EQ(array.GetSize(), 0);
        EXPECT_EQ(deaths, (std::vector<int>{3, 1}));
        Add(array, {7, 5}, &deaths);
    }
    EXPECT_EQ(deaths, (std::vector<int>{3, 1, 7, 5}));
}

TEST(ObjectOwnerArray, FindMatchesThePointerNotTheContents)
{
    CObjectOwnerArray array;
    Add(array, {1, 2, 1});
    EXPECT_EQ(array.Find(array[2]), 2);
    CTally lookalike(1, nullptr);
    EXPECT_EQ(array.Find(&lookalike), -1);
}

TEST(PtrArrayEx, SwapArrayItemsExchangesTwoSlots)
{
    CObjectOwnerArray array;
    Add(array, {1, 2, 3});
    SwapArrayItems(&array, 0, 2);
    SwapArrayItems(&array, 1, 1);
    EXPECT_EQ(Values(array), (std::vector<int>{3, 2, 1}));
}

} // namespace
