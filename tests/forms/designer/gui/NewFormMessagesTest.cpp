#include "forms/designer/gui/NewFormMessages.h"

#include "forms/model/DocForm.h"
#include "forms/model/TextBoxes.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

std::vector<std::pair<CString, CString>> g_queued;

// A box that, as the merge-fields box does, shows fields asked for at print time.
class CPlaceholderBox : public CTextBox
{
public:
    BOOL HasPlaceholderFields() const override { return TRUE; }
};

struct NewFormMessages : ::testing::Test
{
    NewFormMessages()
    {
        g_queued.clear();
        m_previous =
            SetNamedPromptQueue([](LPCTSTR name, LPCTSTR text) { g_queued.emplace_back(name, text); });
    }
    ~NewFormMessages() override { SetNamedPromptQueue(m_previous); }
    NamedPromptQueue m_previous = nullptr;
};

} // namespace

TEST_F(NewFormMessages, TheFormsOwnMessageThenOnePlaceholderMessageAreQueued)
{
    CDocForm form;
    form.AddBox(std::make_unique<CTextBox>());
    QueueNewFormMessages(form);
    EXPECT_TRUE(g_queued.empty()) << "a form without advice or placeholders says nothing";

    form.m_settings.m_newFormMessage = "Labels print 100% of ~AppName~'s %s";
    form.m_settings.m_newFormPromptName = "LabelFormMessage";
    form.AddBox(std::make_unique<CPlaceholderBox>());
    form.AddBox(std::make_unique<CPlaceholderBox>());
    QueueNewFormMessages(form);
    ASSERT_EQ(g_queued.size(), 2u);
    EXPECT_EQ(g_queued[0].first, "LabelFormMessage");
    EXPECT_EQ(g_queued[0].second.Left(16), "Labels print 100");
    EXPECT_EQ(g_queued[0].second.Right(3), " %s");
    EXPECT_EQ(g_queued[0].second.Find('~'), -1);
    EXPECT_EQ(g_queued[1].first, kPlaceholderPromptName);
    EXPECT_EQ(g_queued[1].second.Left(33), "The pink question marks (?) you s");
    EXPECT_EQ(g_queued[1].second.Find('~'), -1);
}

TEST_F(NewFormMessages, NothingIsQueuedWithoutAQueue)
{
    SetNamedPromptQueue(nullptr);
    CDocForm form;
    form.AddBox(std::make_unique<CPlaceholderBox>());
    QueueNewFormMessages(form);
    EXPECT_TRUE(g_queued.empty());
}
