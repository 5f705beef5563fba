/*
 * Checks how a merge rendition's stored text nests its base part's text as the second element,
 * after a version letter, and that malformed lists, wrong letters and bad numbers make ReadText
 * fail. A bare subclass gives both tests an object to work on.
 */
#include "merge/MergeFieldPart.h"

#include "tests/merge/PackedList.h"

#include <gtest/gtest.h>

namespace {
class CPlainRendition : public CMergeRendition
{
public:
    CMergeFieldPartDlg* CreateEditDialog() override { return nullptr; }
};
} // namespace

TEST(MergeFieldPart, ReadsOnlyTheOneElementA)
{
    // Naming CMergeFieldPart in each call bypasses virtual dispatch, so the base part's own text
    // is written and read, not the rendition's longer one.
    CPlainRendition part;
    EXPECT_TRUE(part.CMergeFieldPart::ReadText(part.CMergeFieldPart::WriteText()));
    EXPECT_EQ(Packed({"a"}), part.CMergeFieldPart::WriteText());
    EXPECT_FALSE(part.CMergeFieldPart::ReadText(Packed({})));
    EXPECT_FALSE(part.CMergeFieldPart::ReadText(Packed({"a", "a"})));
    EXPECT_FALSE(part.CMergeFieldPart::ReadText(Packed({"b"})));
    EXPECT_FALSE(part.CMergeFieldPart::ReadText("not a list"));
}

TEST(MergeRendition, ReadsBothVersionsAndTheNumberAsAWord)
{
    const CString base = Packed({"a"});
    const struct
    {
        CString text;
        BOOL ok;
        DWORD number;
    } cases[] = {
        {Packed({"a", base}), TRUE, 0},
        {Packed({"b", base, "12"}), TRUE, 12},
        {Packed({"b", base, "4294967295"}), TRUE, 0xFFFFFFFFu},
        {Packed({"b", base, "x"}), FALSE, 0},
        {Packed({"b", base, "-1"}), FALSE, 0},
        {Packed({"a", base, "12"}), FALSE, 0},
        {Packed({"b", base}), FALSE, 0},
        {Packed({"b", Packed({"b"}), "12"}), FALSE, 0},
        {Packed({"c", base, "12"}), FALSE, 0},
    };
    for (const auto& c : cases) {
        CPlainRendition rendition;
        // No case expects 77, so version "a", which stores no number, passes only if ReadText
        // itself sets the field to 0.
        rendition.m_nNumber = 77;
        EXPECT_EQ(c.ok, rendition.ReadText(c.text)) << c.text;
        if (c.ok) {
            EXPECT_EQ(c.number, rendition.m_nNumber) << c.text;
        }
    }
    CPlainRendition written;
    written.m_nNumber = 4294967295u;
    EXPECT_EQ(Packed({"b", base, "4294967295"}), written.WriteText());
}
