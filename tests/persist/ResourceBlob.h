#pragma once
// Test helper: a resource blob in the layout tools/rc writes, from resources with numeric types and
// names, and a module over it.

#include "platform/base/Resource.h"

#include <cstring>
#include <memory>
#include <vector>

class CTestResources
{
public:
    void Add(DWORD type, DWORD name, std::vector<BYTE> data)
    {
        m_entries.push_back({type, name, std::move(data)});
    }

    // The module over the blob of what was added so far; it lives as long as this object.
    HINSTANCE Module()
    {
        m_blob = Build();
        m_module = std::make_unique<CResourceModule>(m_blob.data(), m_blob.size());
        return m_module->GetHandle();
    }

private:
    struct Entry
    {
        DWORD type;
        DWORD name;
        std::vector<BYTE> data;
    };

    std::vector<BYTE> Build() const
    {
        std::vector<BYTE> blob(16 + 20 * m_entries.size());
        for (size_t i = 0; i < m_entries.size(); ++i) {
            Put(blob, 16 + 20 * i, m_entries[i].type);
            Put(blob, 20 + 20 * i, m_entries[i].name);
            Put(blob, 24 + 20 * i, 0x0409);
        }
        for (size_t i = 0; i < m_entries.size(); ++i) {
            blob.resize((blob.size() + 3) & ~size_t(3));
            Put(blob, 28 + 20 * i, DWORD(blob.size()));
            Put(blob, 32 + 20 * i, DWORD(m_entries[i].data.size()));
            blob.insert(blob.end(), m_entries[i].data.begin(), m_entries[i].data.end());
        }
        std::memcpy(blob.data(), "PRES", 4);
        Put(blob, 4, 1);
        Put(blob, 8, DWORD(m_entries.size()));
        Put(blob, 12, DWORD(blob.size()));
        return blob;
    }

    static void Put(std::vector<BYTE>& out, size_t at, DWORD value)
    {
        for (int k = 0; k < 4; ++k)
            out[at + k] = BYTE(value >> (8 * k));
    }

    std::vector<Entry> m_entries;
    std::vector<BYTE> m_blob;
    std::unique_ptr<CResourceModule> m_module;
};
