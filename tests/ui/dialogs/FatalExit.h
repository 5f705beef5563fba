#pragma once
// An exit function for the fatal-error box that throws instead of ending the test process, so that a
// test sees the exit and its code.

struct CFatalExit
{
    int code;
};

inline void ThrowingExit(int code)
{
    throw CFatalExit{code};
}
