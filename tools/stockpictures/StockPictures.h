#pragma once
// The pictures the program ships beside itself for its ready-made forms: the decorative words of the
// certificates' and agreements' headings and the sample watermarks and cavy picture. Each is drawn here
// as a two-colour bitmap (so that a form's ink colour and fade apply to it) and sealed as the picture
// loader expects of a ".pvg" file.

#include <string>
#include <vector>

struct CStockPicture
{
    // The name the stored forms use: relative to the program's folder, with backslashes.
    std::string m_name;
    // The decorative words, one line an entry; empty for a drawing of a cavy.
    std::vector<std::string> m_lines;
    bool m_bScript;    // a flowing, upright hand rather than a plain italic
    bool m_bTile;      // a small cavy for tiling rather than a large one
    bool m_bWatermark; // printed behind a form's text, so drawn in a pale ink
};

const std::vector<CStockPicture>& StockPictures();

// The ink of a watermark: pale enough for black text printed over it to read clearly.
inline constexpr unsigned kWatermarkInk = 0xD8D8D8;

// The BMP bytes of the picture.
std::vector<unsigned char> DrawStockPicture(const CStockPicture& picture);

// Writes every picture, sealed, under `folder` (its sub-folders made as needed); false with `error` set
// when a file cannot be written. Needs a Qt GUI application for the fonts.
bool WriteStockPictures(const std::string& folder, std::string& error);
