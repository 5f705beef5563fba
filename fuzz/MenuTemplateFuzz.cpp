// Menu templates.

#include "fuzz/FuzzTarget.h"
#include "platform/base/MenuTemplate.h"

namespace {

// Low byte first: 0x0090, the flags of the last popup, becomes 90 00.
void AppendWord(FuzzBytes& bytes, WORD value)
{
    bytes.push_back(BYTE(value));
    bytes.push_back(BYTE(value >> 8));
}

// One word for each character, then a zero word; the cast to BYTE keeps characters above 0x7F from
// being sign-extended.
void AppendText(FuzzBytes& bytes, const char* text)
{
    for (; *text; ++text)
        AppendWord(bytes, WORD(BYTE(*text)));
    AppendWord(bytes, 0);
}

} // namespace

void FuzzOneInput(const BYTE* data, size_t size)
{
    CMenuTemplate menu;
    menu.Read(data, size);
}

std::vector<FuzzBytes> FuzzSeeds()
{
    constexpr WORD kPopup = 0x10;
    constexpr WORD kEnd = 0x80;
    // A bar of two popups: File with Open, a separator and Exit; Help with About.
    FuzzBytes menu;
    AppendWord(menu, 0);
    AppendWord(menu, 0);
    // A popup has flags and text but no id word, unlike the items inside it.
    AppendWord(menu, kPopup);
    AppendText(menu, "&File");
    AppendWord(menu, 0);
    AppendWord(menu, 100);
    AppendText(menu, "&Open...");
    AppendWord(menu, 0);
    AppendWord(menu, 0);
    AppendText(menu, "");
    // The end flag marks the last entry of its own level: Exit closes File, Help the bar.
    AppendWord(menu, kEnd);
    AppendWord(menu, 101);
    AppendText(menu, "E&xit");
    AppendWord(menu, kPopup | kEnd);
    AppendText(menu, "&Help");
    AppendWord(menu, kEnd);
    AppendWord(menu, 102);
    AppendText(menu, "&About");
    return {menu};
}
