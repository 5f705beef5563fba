#pragma once
// A file that holds the current input, for readers that read only from a file. One per process, removed
// when the process ends.

#include "fuzz/FuzzTarget.h"
#include "platform/base/String.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

class CFuzzInputFile
{
public:
    explicit CFuzzInputFile(const char* name)
        : m_path((std::filesystem::temp_directory_path() /
                  ("pellidor-fuzz-" + std::string(name) + "-" + std::to_string(::getpid())))
                     .string())
    {
    }
    ~CFuzzInputFile()
    {
        std::error_code error;
        std::filesystem::remove(m_path, error);
    }
    CFuzzInputFile(const CFuzzInputFile&) = delete;
    CFuzzInputFile& operator=(const CFuzzInputFile&) = delete;

    // Replaces the file's bytes; the path to read it by, as the program spells it.
    CString Write(const BYTE* data, size_t size) const
    {
        std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
        return CString::FromUtf8(m_path);
    }

private:
    std::string m_path;
};
