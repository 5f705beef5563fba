// The problems the designer is shown after an edit: boxes past the side margins, across a page break
// they may not span, and overlapping one another.

#include "forms/model/LayoutCheck.h"

#include "forms/model/DocForm.h"
#include "forms/model/TextBoxes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Boxes may reach x = 1000 and y = 1500 exactly; these are the right margin and the page break
// used by the cases.
constexpr int kWidth = 1000;
constexpr int kHeight = 1500;

struct SPlacedBox
{
    LPCTSTR name;
    CRect rect;
    // Zero forbids crossing the page break, and being the default it can be left out of most
    // cases.
    int spansPages = 0;
};

// A form "laid out" with its boxes where the case puts them.
void PlaceBoxes(CDocForm& form, const std::vector<SPlacedBox>& boxes)
{
    // One form serves all the cases in turn, so the boxes of the case before must go first.
    form.Clear();
    for (const SPlacedBox& placed : boxes) {
        auto box = std::make_unique<CTextBox>();
        box->m_geometry.m_name = placed.name;
        box->m_geometry.m_allowPageSpanning = placed.spansPages;
        box->m_layoutRect = placed.rect;
        form.AddBox(std::move(box));
    }
    // Without this flag CheckFormLayout reports nothing, whatever the boxes.
    form.m_layout.layoutValid = TRUE;
}

TEST(LayoutCheck, NamesEachProblemOnItsOwnLineInOrder)
{
    const struct
    {
        const char* what;
        // Rectangles are left, top, right, bottom, and touching is allowed: "a" ending at 500 and
        // "b" starting there do not overlap, while kHeight + 1 is already too far. A box is named
        // under each problem it has, as "y" is for both the right and the bottom margin.
        std::vector<SPlacedBox> boxes;
        // Problems come in the order left, right, bottom, overlap, joined by a newline with none
        // at the end. Names follow the form's order, so "c, a, b" is not sorted, and "free" is
        // left out because it touches nobody.
        const char* problems;
    } cases[] = {
        {"sharing an edge",
         {{"a", {0, 0, 500, 100}}, {"b", {500, 0, kWidth, 100}}, {"c", {0, 100, 500, 200}}},
         ""},
        {"the whole width", {{"a", {0, 0, kWidth, 100}}}, ""},
        {"ending on the page break", {{"a", {0, 1000, 100, kHeight}}}, ""},
        {"one pixel past the break",
         {{"a", {0, 1000, 100, kHeight + 1}}},
         "- 1 box overlaps the bottom page margin (a)"},
        {"past the break but spanning", {{"a", {0, 1000, 100, kHeight + 1}, 1}}, ""},
        {"left, singular", {{"a", {-1, 0, 100, 100}}}, "- 1 box overlaps the left page margin (a)"},
        {"right, plural",
         {{"a", {900, 0, kWidth + 1, 100}}, {"b", {900, 200, kWidth + 5, 300}}},
         "- 2 boxes overlap the right page margin (a, b)"},
        {"three overlapping, in form order",
         {{"c", {0, 0, 300, 300}},
          {"free", {0, 400, 10, 410}},
          {"a", {100, 100, 400, 400}},
          {"b", {200, 200, 500, 350}}},
         "- 3 boxes overlap with each other (c, a, b)"},
        {"every kind, in order",
         {{"x", {-5, 0, 100, 100}}, {"y", {50, 1400, kWidth + 1, 1600}}},
         "- 1 box overlaps the left page margin (x)\n- 1 box overlaps the right page margin (y)\n"
         "- 1 box overlaps the bottom page margin (y)"},
        {"overlap after margins",
         {{"x", {-5, 0, 100, 100}}, {"y", {50, 50, 150, 150}}},
         "- 1 box overlaps the left page margin (x)\n- 2 boxes overlap with each other (x, y)"},
    };
    CDocForm form;
    for (const auto& c : cases) {
        PlaceBoxes(form, c.boxes);
        // The whole message is compared, so wording, plural and line breaks all count.
        EXPECT_EQ(CheckFormLayout(form, kWidth, kHeight), c.problems) << c.what;
    }
}

TEST(LayoutCheck, AFormNotLaidOutHasNoProblems)
{
    CDocForm form;
    // Once laid out, these boxes would give two problems: "a" lies past the left margin and
    // overlaps "b". The empty result is thus due to the flag alone.
    PlaceBoxes(form, {{"a", {-5, 0, 100, 100}}, {"b", {0, 0, 100, 100}}});
    form.m_layout.layoutValid = FALSE;
    EXPECT_EQ(CheckFormLayout(form, kWidth, kHeight), "");
}

TEST(LayoutCheck, AppendsNothingForNoBoxes)
{
    // With a count of zero, neither a line nor a separating newline may be added to the existing
    // text.
    CString message = "kept";
    AppendLayoutProblem(message, 0, "the left page margin", CStringArray());
    EXPECT_EQ(message, "kept");
}

} // namespace
