/*
 * Stores numbers, long texts, lists and name-to-number maps as strings in the application profile.
 * Lists and maps are first encoded as one text and then go through the long-text functions, which
 * choose between an inline entry and chunk sections and apply the optional transform. A header in
 * the main entry tells the reader which form was used and how long the text is. Readers check what
 * they find against that header and fall back to the caller's default on a mismatch.
 * SerializeStringMap is separate: it works on an archive, not on the profile.
 */
#include "persist/ProfileValues.h"

#include "persist/CommaText.h"
#include "platform/base/AppProfile.h"
#include "platform/base/Registry.h"

#include <string_view>
#include <vector>

namespace {

const int kChunkSize = 2000;
const int kLongestInlineText = 80;

// Section "Lists", entry "Recent" and index 0 give "Lists_Recent_0". Reader and writer both build
// the name here, so a change would cut off texts already stored.
CString ChunkSection(LPCTSTR section, LPCTSTR entry, int index)
{
    return CString(section) + "_" + CString(entry) + "_" + IntToText(index);
}

// Sets stored to true only when a non-empty text was really read. The fallback and the empty text
// of header "0" leave it false, which is how the caller knows not to apply its read transform.
CString ReadStoredLongText(LPCTSTR section, LPCTSTR entry, const CString& fallback, bool& stored)
{
    const CAppProfile& profile = AfxGetAppProfile();
    const CString header = profile.GetProfileString(section, entry, "");
    stored = false;
    const int comma = header.Find(',');
    if (comma < 0) {
        int number;
        if (TextToInt(header, number) && number == 0) return CString();
        return fallback;
    }
    int length;
    // In "5,b,Hello" the first comma is at 1, the kind letter at 2, the second comma at 3 and the
    // text starts at 4, that is comma + 3.
    if (header.GetLength() < comma + 3 || header[comma + 2] != ',' ||
        !TextToInt(header.Left(comma), length) || length <= 0)
        return fallback;
    if (header[comma + 1] == 'b') {
        stored = true;
        // The inline text runs to the end of the header, so commas within it do no harm.
        return header.Mid(comma + 3);
    }
    if (header[comma + 1] != 'a') return fallback;
    // The chunk size is taken from the header, not from kChunkSize, so texts already stored stay
    // readable if the constant changes.
    int chunkSize;
    if (!TextToInt(header.Mid(comma + 3), chunkSize) || chunkSize <= 0) return fallback;
    // The count comes from the header: the loop stops at the first chunk that is not there, and the
    // text grows only by what the chunks really hold.
    const long long chunks = ((long long)length + chunkSize - 1) / chunkSize;
    CString text;
    // A length of 4500 with chunks of 2000 gives (4500 + 1999) / 2000 = 3 rounds. The sum is
    // formed in 64 bits because both numbers come from the store and could overflow an int.
    for (long long k = 0; k < chunks; ++k) {
        const CString chunk = profile.GetProfileString(ChunkSection(section, entry, int(k)), "value", "");
        // Each chunk but the last must be exactly full; the 4500 characters must arrive as 2000,
        // 2000 and 500. The last one is checked through the total length below.
        if (chunk.IsEmpty() || (k + 1 < chunks && chunk.GetLength() != chunkSize)) return fallback;
        text += chunk;
    }
    if (text.GetLength() != length) return fallback;
    stored = true;
    return text;
}

void CopyMap(CNameValueMap& target, const CNameValueMap* source)
{
    if (source)
        target = *source;
    else
        target.RemoveAll();
}

} // namespace

DWORD GetProfileNumber(LPCTSTR section, LPCTSTR entry, DWORD defaultValue)
{
    DWORD value = defaultValue;
    TextToUnsigned(AfxGetAppProfile().GetProfileString(section, entry, ""), value);
    return value;
}

BOOL WriteProfileNumber(LPCTSTR section, LPCTSTR entry, DWORD value)
{
    return AfxGetAppProfile().WriteProfileString(section, entry, UnsignedToText(value));
}

CString GetProfileLongString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultText,
                             ProfileTextTransform readTransform)
{
    bool stored;
    const CString text = ReadStoredLongText(section, entry, CString(defaultText), stored);
    return stored && readTransform ? readTransform(text) : text;
}

BOOL WriteProfileLongString(LPCTSTR section, LPCTSTR entry, LPCTSTR text, ProfileTextTransform writeTransform)
{
    const CAppProfile& profile = AfxGetAppProfile();
    // The transform runs before the length is taken, so header and chunks describe the transformed
    // text, which may be longer or shorter than the one passed in.
    const CString value = writeTransform ? writeTransform(CString(text)) : CString(text);
    const int length = value.GetLength();
    // The chunks and the header reach the file together, or none of them does.
    CRegistryBatch batch;
    CString header;
    if (length == 0) {
        header = "0";
    } else if (length <= kLongestInlineText) {
        header = IntToText(length) + ",b," + value;
    } else {
        // For 4500 characters start takes the values 0, 2000 and 4000, and the last Mid yields the
        // remaining 500.
        for (int k = 0, start = 0; start < length; ++k, start += kChunkSize) {
            if (!profile.WriteProfileString(ChunkSection(section, entry, k), "value",
                                            value.Mid(start, kChunkSize)))
                return FALSE;
        }
        header = IntToText(length) + ",a," + IntToText(kChunkSize);
    }
    const BOOL written = profile.WriteProfileString(section, entry, header);
    // End stands first so that it is called even when the header could not be written.
    return batch.End() == ERROR_SUCCESS && written;
}

void GetProfileStringList(LPCTSTR section, LPCTSTR entry, const CStringArray* defaultList,
                          CStringArray& target, ProfileTextTransform readTransform)
{
    if (DecodeStringList(GetProfileLongString(section, entry, "", readTransform), target)) return;
    if (defaultList)
        CopyStringArray(target, *defaultList);
    else
        target.RemoveAll();
}

BOOL WriteProfileStringList(LPCTSTR section, LPCTSTR entry, const CStringArray& list,
                            ProfileTextTransform writeTransform)
{
    return WriteProfileLongString(section, entry, EncodeStringList(list), writeTransform);
}

void GetProfileNameValueMap(LPCTSTR section, LPCTSTR entry, const CNameValueMap* defaultMap,
                            CNameValueMap& target, ProfileTextTransform readTransform)
{
    const CString text = GetProfileLongString(section, entry, "", readTransform);
    // The tokens are views into text and own nothing, so text must stay alive and unchanged until
    // the pairs have been read.
    std::vector<std::string_view> tokens;
    const std::string_view view = text.View();
    for (size_t start = 0; start < view.size();) {
        size_t comma = view.find(',', start);
        if (comma == std::string_view::npos) comma = view.size();
        // Empty pieces are dropped, so doubled or trailing commas do not count as pairs.
        if (comma > start) tokens.push_back(view.substr(start, comma - start));
        start = comma + 1;
    }
    int count;
    if (tokens.empty() || !TextToInt(CString(tokens[0]), count)) {
        CopyMap(target, defaultMap);
        return;
    }
    target.RemoveAll();
    int read = 0;
    // Pairs beyond the count are ignored. The tally goes by tokens, not by distinct names, so a
    // repeated name still counts towards it.
    for (size_t i = 1; read < count && i < tokens.size(); ++i, ++read) {
        const size_t equals = tokens[i].find('=');
        int value;
        if (equals == std::string_view::npos || !TextToInt(CString(tokens[i].substr(equals + 1)), value))
            break;
        target[CString(tokens[i].substr(0, equals))] = value;
    }
    // A text such as "3,A=1,B=2" ends short, and the default replaces the two pairs read. When the
    // target is its own default, its earlier content is already gone, so the pairs read so far
    // stay.
    if (read < count && defaultMap != &target) CopyMap(target, defaultMap);
}

BOOL WriteProfileNameValueMap(LPCTSTR section, LPCTSTR entry, const CNameValueMap& map,
                              ProfileTextTransform writeTransform)
{
    CString text = IntToText(int(map.GetCount()));
    for (POSITION pos = map.GetStartPosition(); pos;) {
        CString name;
        int value;
        map.GetNextAssoc(pos, name, value);
        text += ',';
        text += name;
        text += '=';
        text += IntToText(value);
    }
    return WriteProfileLongString(section, entry, text, writeTransform);
}

void CopyStringArray(CStringArray& target, const CStringArray& source)
{
    target.Copy(source);
}

void SerializeStringMap(CNamedStringMap& map, CArchive& ar, ProfileTextTransform storeTransform,
                        ProfileTextTransform loadTransform)
{
    if (ar.IsStoring()) {
        // The count must come first, since the loading loop below runs by it. Names are written as
        // they are; only the texts pass through the transform.
        ar.WriteCount(DWORD(map.GetCount()));
        for (POSITION pos = map.GetStartPosition(); pos;) {
            CString name, text;
            map.GetNextAssoc(pos, name, text);
            ar.WriteString(name);
            ar.WriteString(storeTransform ? storeTransform(text) : text);
        }
        return;
    }
    // The count is not trusted for anything but the loop: a short archive ends it with its exception.
    for (DWORD n = ar.ReadCount(); n > 0; --n) {
        CString name, text;
        ar.ReadString(name);
        ar.ReadString(text);
        // An entry of the same name already in the map is overwritten. If the archive throws
        // midway, the pairs loaded up to then remain.
        map[name] = loadTransform ? loadTransform(text) : text;
    }
}
