#include "tools/rc/Blob.h"

#include <map>

namespace rc {

namespace {

const uint32_t kVersion = 1;
const uint32_t kHeaderSize = 16;
const uint32_t kEntrySize = 20;
const uint32_t kNameFlag = 0x80000000;

void PutWord(std::vector<unsigned char>& out, size_t at, uint16_t value)
{
    out[at] = static_cast<unsigned char>(value & 0xFF);
    out[at + 1] = static_cast<unsigned char>(value >> 8);
}

void PutDword(std::vector<unsigned char>& out, size_t at, uint32_t value)
{
    PutWord(out, at, uint16_t(value & 0xFFFF));
    PutWord(out, at + 2, uint16_t(value >> 16));
}

} // namespace

std::vector<unsigned char> BuildResourceBlob(const CResourceSet& resources)
{
    const std::vector<Resource>& list = resources.GetResources();
    std::vector<unsigned char> blob(kHeaderSize + kEntrySize * list.size());

    // Each distinct name is written once.
    std::map<std::string, uint32_t> nameOffsets;
    auto nameField = [&](const ResourceName& name) -> uint32_t {
        if (name.isNumber) return name.number;
        auto [at, added] = nameOffsets.try_emplace(name.text, uint32_t(blob.size()));
        if (added) {
            blob.insert(blob.end(), name.text.begin(), name.text.end());
            blob.push_back(0);
        }
        return kNameFlag | at->second;
    };

    for (size_t i = 0; i < list.size(); ++i) {
        const size_t entry = kHeaderSize + kEntrySize * i;
        PutDword(blob, entry, nameField(list[i].type));
        PutDword(blob, entry + 4, nameField(list[i].name));
        PutWord(blob, entry + 8, list[i].language);
        PutWord(blob, entry + 10, 0);
    }
    for (size_t i = 0; i < list.size(); ++i) {
        blob.resize((blob.size() + 3) & ~size_t(3));
        const size_t entry = kHeaderSize + kEntrySize * i;
        PutDword(blob, entry + 12, uint32_t(blob.size()));
        PutDword(blob, entry + 16, uint32_t(list[i].data.size()));
        blob.insert(blob.end(), list[i].data.begin(), list[i].data.end());
        if (blob.size() > 0x7FFFFFFF) throw CRcError("the resources come to more than 2 GB");
    }

    blob[0] = 'P';
    blob[1] = 'R';
    blob[2] = 'E';
    blob[3] = 'S';
    PutDword(blob, 4, kVersion);
    PutDword(blob, 8, uint32_t(list.size()));
    PutDword(blob, 12, uint32_t(blob.size()));
    return blob;
}

std::string WriteBlobSource(const std::vector<unsigned char>& blob, const std::string& function,
                            const std::string& scriptName)
{
    // A string literal compiles far faster than a list of numbers. Printable characters stand for
    // themselves; every other byte is a three-digit octal escape, which no following digit can extend.
    // '?' is escaped too, so that no trigraph can form.
    std::string out;
    out += "// The program's resources, compiled from " + scriptName + " by pellidor_rc. Do not edit.\n\n";
    out += "namespace {\n\nalignas(8) const char kBlob[] =\n";
    const size_t kPerLine = 64;
    if (blob.empty()) out += "    \"\"";
    for (size_t start = 0; start < blob.size(); start += kPerLine) {
        out += "    \"";
        for (size_t i = start; i < blob.size() && i < start + kPerLine; ++i) {
            const unsigned char c = blob[i];
            if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '?') {
                out += char(c);
            } else {
                out += '\\';
                out += char('0' + (c >> 6));
                out += char('0' + ((c >> 3) & 7));
                out += char('0' + (c & 7));
            }
        }
        out += "\"";
        if (start + kPerLine < blob.size()) out += "\n";
    }
    out += ";\n\n} // namespace\n\n";
    out += "const unsigned char* " + function + "(unsigned long* pSize)\n{\n";
    out += "    if (pSize)\n        *pSize = sizeof(kBlob) - 1; // the literal's own terminator is no part "
           "of it\n";
    out += "    return reinterpret_cast<const unsigned char*>(kBlob);\n}\n";
    return out;
}

} // namespace rc
