#pragma once
// Clicks on a record selector as the user makes them: on one of its controls (the field, which drops
// its list, or a button), and on a record's row in the list the field dropped. Each click is followed
// by what it posts and what that posts in turn, so that the selector's owner has heard of a new choice.

#include "platform/base/Geometry.h"
#include "platform/gui/Wnd.h"
#include "store/indexes/RecordIndex.h"
#include "tests/support/GuiTestSupport.h"
#include "ui/entry/RecordSelectorPopup.h"

#include <QPoint>
#include <QTest>

#include <gtest/gtest.h>

inline void ClickSelectorControl(CWnd& control)
{
    QTest::mouseClick(control.GetQWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    PumpPending();
    PumpPending();
}

// The record's row in the open list, a greyed one too.
inline void ClickListedRecord(int record)
{
    auto* list = dynamic_cast<CRecordListPopup*>(CWnd::GetFocus());
    ASSERT_NE(list, nullptr) << "no list open";
    CRect row;
    ASSERT_TRUE(list->GetRowRect(row, list->GetIndex()->FindRecordPosition(record, 0)));
    QTest::mouseClick(list->GetQWidget(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(row.CenterPoint().x, row.CenterPoint().y));
    PumpPending();
    PumpPending();
}
