/*
 * Passes trace text unchanged to one sink shared by the whole program, or to standard error while
 * none is set, adding no line break.
 */
#include "platform/base/Trace.h"

#include <cstdio>
#include <utility>

namespace {

std::function<void(LPCTSTR)>& TraceSink()
{
    static std::function<void(LPCTSTR)> sink;
    return sink;
}

} // namespace

void AfxTrace(LPCTSTR lpszText)
{
    if (!lpszText) return;
    if (TraceSink())
        TraceSink()(lpszText);
    else
        std::fputs(lpszText, stderr);
}

std::function<void(LPCTSTR)> SetTraceSink(std::function<void(LPCTSTR)> sink)
{
    return std::exchange(TraceSink(), std::move(sink));
}
