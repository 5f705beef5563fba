#pragma once
// The states a power cut may leave in one folder, from the changes a save made to it (recorded through
// the file seam, platform/base/File.h). A disk keeps what was flushed: a file's bytes once the file
// was flushed after them, a folder's names once the folder was flushed after them. Of what was not yet
// flushed when the power went, the folder's changes survive as a prefix of them (a journalling file
// system applies them in order) and the files' writes in any subset: a cut may keep a later write and
// lose an earlier one.

#include "platform/base/File.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The folder's files after the cut, name to bytes; the bytes are valid while the state is visited.
using CFolderState = std::map<std::string, const std::string*>;

class CPowerCutStates
{
public:
    // Takes `folder` as it stands, before the changes (hard links share their bytes).
    explicit CPowerCutStates(const std::string& folder);
    // The changes made to the folder since, in order; those elsewhere (the settings store, say) are
    // no part of it.
    void Follow(const std::vector<CFileChange>& changes);

    // Calls `visit` with every state of a cut after each change (and before the first), each once per
    // choice of surviving folder changes and surviving writes; where more writes are unflushed than
    // `maxExhaustive`, `sampled` random choices of them stand in for all of them (with none and all
    // among them). The number of states visited.
    long Visit(int maxExhaustive, int sampled, std::uint32_t seed,
               const std::function<void(const CFolderState&)>& visit) const;

    // The number of changes, flushes and folder flushes included.
    int GetChangeCount() const { return int(m_changes.size()); }

private:
    struct CChange
    {
        enum EKind
        {
            create,      // m_name names the new file m_nFile
            rename,      // m_name to m_newName
            link,        // m_name linked as m_newName
            unlink,      // m_name
            write,       // m_bytes at m_nOffset into m_nFile
            setLength,   // m_nFile cut or grown to m_nOffset
            flush,       // m_nFile
            folderFlush, // every folder change before it
        };
        EKind m_kind = create;
        int m_nFile = -1;
        std::string m_name;
        std::string m_newName;
        unsigned long long m_nOffset = 0;
        std::string m_bytes;
        bool IsFolderChange() const { return m_kind <= unlink; }
        bool IsWrite() const { return m_kind == write || m_kind == setLength; }
    };

    void Build(int cut, int folderChanges, const std::vector<bool>& keptWrites,
               const std::vector<int>& unflushed,
               const std::function<void(const CFolderState&)>& visit) const;

    std::string m_folder;
    std::map<std::string, int> m_names;
    std::vector<std::string> m_files;
    std::vector<CChange> m_changes;
};
