#pragma once
// The ready-made layouts of a form type laid out on a page of 10,000 units square without margins,
// where one percent of the printable page is 100 units, and how they share the page from the top.

#include "forms/model/DocForm.h"
#include "forms/model/FormLayout.h"
#include "store/schema/FormType.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

inline constexpr int kLaidOutPage = 10000;

inline std::unique_ptr<CDocForm> LaidOutEntry(CFormType& type, LPCTSTR name)
{
    auto form = std::make_unique<CDocForm>();
    CString text;
    EXPECT_TRUE(type.m_entryTexts.Lookup(name, text)) << name;
    EXPECT_TRUE(form->FromText(text)) << name;
    CResolutionOnlyDevice device(1000, 1000);
    EXPECT_TRUE(form->Layout(0, device, kLaidOutPage, kLaidOutPage, 0)) << name;
    return form;
}

// Top to bottom, the boxes' heights and the gaps between them, in percent; a box that stands beside
// the one before it (the same top) counts once.
inline std::vector<int> VerticalBudget(const CDocForm& form)
{
    std::vector<int> budget;
    int bottom = 0;
    int top = -1;
    for (int i = 0; i < form.GetBoxCount(); ++i) {
        const CRect& rect = form.GetBox(i)->m_layoutRect;
        if (rect.top == top) continue;
        if (rect.top != bottom) budget.push_back((rect.top - bottom) / 100);
        budget.push_back(rect.Height() / 100);
        top = rect.top;
        bottom = rect.bottom;
    }
    return budget;
}
