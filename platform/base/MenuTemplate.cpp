#include "platform/base/MenuTemplate.h"

#include "platform/base/TemplateReader.h"

namespace {

const WORD kPopup = 0x10;
const WORD kEnd = 0x80;

// The tree is destroyed and copied recursively, so popups nested deeper than any menu a person can use
// are refused rather than risking the stack.
const size_t kMaxDepth = 64;

// A popup whose items are being read.
struct OpenPopup
{
    CMenuTemplateItem popup;
    bool lastOfItsLevel;
};

} // namespace

BOOL CMenuTemplate::Read(LPCVOID data, size_t size)
{
    m_items.clear();
    CTemplateReader reader(data, size);
    WORD version, headerSize;
    std::vector<BYTE> header;
    if (!reader.ReadWord(version) || !reader.ReadWord(headerSize) || version != 0 ||
        !reader.ReadBytes(headerSize, header))
        return FALSE;

    // The open levels are kept here rather than on the stack.
    std::vector<CMenuTemplateItem> top;
    std::vector<OpenPopup> open;
    auto level = [&]() -> std::vector<CMenuTemplateItem>& {
        return open.empty() ? top : open.back().popup.m_items;
    };
    for (;;) {
        WORD flags;
        if (!reader.ReadWord(flags)) return FALSE;
        CMenuTemplateItem item;
        item.m_nFlags = WORD(flags & ~kEnd);
        if (!(flags & kPopup) && !reader.ReadWord(item.m_nId)) return FALSE;
        if (!reader.ReadText(item.m_strText)) return FALSE;
        bool last = (flags & kEnd) != 0;
        if (flags & kPopup) {
            if (open.size() == kMaxDepth) return FALSE;
            open.push_back({std::move(item), last});
            continue;
        }
        level().push_back(std::move(item));
        // The last item closes its level, and the popup of that level closes its own when it was last.
        while (last) {
            if (open.empty()) {
                m_items = std::move(top);
                return TRUE;
            }
            OpenPopup closed = std::move(open.back());
            open.pop_back();
            level().push_back(std::move(closed.popup));
            last = closed.lastOfItsLevel;
        }
    }
}
