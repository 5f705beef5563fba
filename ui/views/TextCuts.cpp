#include "ui/views/TextCuts.h"

void CutTextsAtChar(CStringArray& texts, char ch, CStringArray* parallel)
{
    // Windows-1252 has no lead bytes, so a byte search finds the character itself.
    for (INT_PTR i = 0; i < texts.GetSize();) {
        const int at = texts[i].Find(ch);
        if (at < 0) {
            ++i;
            continue;
        }
        if (at == 0 && parallel) {
            texts.RemoveAt(i);
            if (i < parallel->GetSize()) parallel->RemoveAt(i);
            continue;
        }
        texts[i] = texts[i].Left(at);
        ++i;
    }
}
