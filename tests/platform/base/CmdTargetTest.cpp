#include "platform/base/CmdTarget.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr UINT kOpenCommand = 100;
constexpr UINT kFirstRecentCommand = 200;
constexpr UINT kLastRecentCommand = 203;
constexpr UINT kSaveCommand = 300;

// A target with its own map over a base class's map.
class CBaseCommandTarget : public CCmdTarget
{
public:
    std::vector<UINT> m_calls;
    void OnSave() { m_calls.push_back(kSaveCommand); }
    void OnOpen() { m_calls.push_back(1); }
    DECLARE_MESSAGE_MAP()
};

class CDerivedCommandTarget : public CBaseCommandTarget
{
public:
    void OnOpenHere() { m_calls.push_back(kOpenCommand); }
    void OnRecent(UINT id) { m_calls.push_back(id); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseCommandTarget, CCmdTarget)
ON_COMMAND(kSaveCommand, &CBaseCommandTarget::OnSave)
ON_COMMAND(kOpenCommand, &CBaseCommandTarget::OnOpen)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CDerivedCommandTarget, CBaseCommandTarget)
ON_COMMAND(kOpenCommand, &CDerivedCommandTarget::OnOpenHere)
ON_COMMAND_RANGE(kFirstRecentCommand, kLastRecentCommand, &CDerivedCommandTarget::OnRecent)
END_MESSAGE_MAP()

} // namespace

TEST(CmdTarget, CommandsReachTheNearestHandlerOfTheMapChain)
{
    CDerivedCommandTarget target;
    EXPECT_TRUE(target.OnCmdMsg(kOpenCommand, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(target.OnCmdMsg(kSaveCommand, CN_COMMAND, nullptr, nullptr)) << "from the base's map";
    EXPECT_TRUE(target.OnCmdMsg(kLastRecentCommand, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(target.OnCmdMsg(kLastRecentCommand + 1, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(target.OnCmdMsg(kOpenCommand, 5, nullptr, nullptr)) << "a control notification";
    EXPECT_EQ(target.m_calls, (std::vector<UINT>{kOpenCommand, kSaveCommand, kLastRecentCommand}));
}

TEST(CmdTarget, HandlerInfoOnlyAsks)
{
    CDerivedCommandTarget target;
    AFX_CMDHANDLERINFO info{nullptr};
    EXPECT_TRUE(target.OnCmdMsg(kFirstRecentCommand, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(info.pTarget, &target);
    EXPECT_TRUE(target.m_calls.empty());
    CCmdTarget plain;
    EXPECT_FALSE(plain.OnCmdMsg(kOpenCommand, CN_COMMAND, nullptr, &info));
}
