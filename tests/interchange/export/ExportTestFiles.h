#pragma once
// What the export tests read of the files a run wrote, and the remembered-choices texts they build.

#include "persist/CommaText.h"
#include "platform/base/String.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>

inline std::string ReadExportFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline size_t CountExportFiles(const std::filesystem::path& folder)
{
    return size_t(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

inline CString EncodedList(std::initializer_list<LPCTSTR> entries)
{
    CStringArray texts;
    for (LPCTSTR entry : entries)
        texts.Add(entry);
    return EncodeStringList(texts);
}
