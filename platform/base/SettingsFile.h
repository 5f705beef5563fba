#pragma once
// The text of the settings file: the registry's keys and their values, one line each.
//
//   ; comment                       the first line names the format
//   [HKEY_CURRENT_USER\A\B]         a key, by its full path; every key is listed, empty ones too
//   "name"="text"                   a REG_SZ value of the key above, stored with one terminating zero
//   "name"=dword:0000002a           a REG_DWORD value of four bytes, as a little-endian number
//   "name"=hex(3):01,ff             any other value: its type in decimal and its bytes
// Bytes below 0x20 or above 0x7E, "%", and the character that would end the field ("]" in key
// names, '"' in quoted texts) are written as "%" and two upper-case hex digits, so the file is plain
// ASCII and keeps Windows-1252 texts, line breaks and zero bytes exactly. Lines that cannot be read
// are skipped; a file that breaks the bounds below is refused whole.

#include "platform/base/Registry.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <memory>
#include <string>
#include <vector>

// The bounds of the store, as in the Windows registry: keys at most 512 levels below their root,
// key names of at most 255 characters, value names of at most 16,383. Values hold at most 1 MiB,
// which Windows advises against nearing; ours are a few hundred bytes.
inline constexpr int kMaxSettingsKeyDepth = 512;
inline constexpr int kMaxSettingsKeyNameLength = 255;
inline constexpr int kMaxSettingsValueNameLength = 16383;
inline constexpr size_t kMaxSettingsValueSize = 1024 * 1024;
// The longest line the file may have, its line end not counted. Each byte is written as at most three
// characters, so the longest key path and the largest value fit with room to spare; a longer line
// was not written by us.
inline constexpr size_t kMaxSettingsLineLength = 4 * 1024 * 1024;
static_assert(kMaxSettingsKeyDepth * (1 + 3 * kMaxSettingsKeyNameLength) + 64 < kMaxSettingsLineLength);
static_assert(3 * (kMaxSettingsValueNameLength + kMaxSettingsValueSize) + 64 < kMaxSettingsLineLength);

// A value: its name, type and bytes exactly as written.
struct CSettingsValue
{
    CString m_strName;
    DWORD m_nType = REG_NONE;
    std::string m_data;
};

// A key with its sub-keys and values, each in the order they were made. Names match ignoring the
// case of ASCII letters.
struct CSettingsKey
{
    CString m_strName;
    std::vector<std::unique_ptr<CSettingsKey>> m_children;
    std::vector<CSettingsValue> m_values;

    CSettingsKey* FindChild(const CString& name) const
    {
        for (const auto& child : m_children) {
            if (child->m_strName.CompareNoCase(name) == 0) return child.get();
        }
        return nullptr;
    }
    CSettingsKey* AddChild(const CString& name)
    {
        m_children.push_back(std::make_unique<CSettingsKey>());
        m_children.back()->m_strName = name;
        return m_children.back().get();
    }
    CSettingsValue* FindValue(const CString& name)
    {
        for (CSettingsValue& value : m_values) {
            if (value.m_strName.CompareNoCase(name) == 0) return &value;
        }
        return nullptr;
    }
};

// The root keys as the file names them ("HKEY_CURRENT_USER"), in the order it lists them.
struct CSettingsRoot
{
    const char* m_pszName;
    CSettingsKey* m_pKey;
};

// The file's text for the trees below the roots.
std::string FormatSettingsFile(const CSettingsRoot* roots, int count);
// Fills the roots (emptied first) from the text; lines that cannot be read are skipped. False, with
// the roots empty, when the text breaks a bound: a key deeper than kMaxSettingsKeyDepth or a line
// longer than kMaxSettingsLineLength.
bool ParseSettingsFile(const std::string& text, const CSettingsRoot* roots, int count);
