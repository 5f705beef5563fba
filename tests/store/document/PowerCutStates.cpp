#include "tests/store/document/PowerCutStates.h"

#include "tests/support/ScratchFolder.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <sys/stat.h>

CPowerCutStates::CPowerCutStates(const std::string& folder) : m_folder(folder)
{
    namespace fs = std::filesystem;
    std::map<ino_t, int> byInode;
    for (const auto& entry : fs::directory_iterator(folder)) {
        struct stat info;
        if (::lstat(entry.path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        auto [at, added] = byInode.emplace(info.st_ino, int(m_files.size()));
        if (added) m_files.push_back(ReadBytes(CString::FromUtf8(entry.path().string())));
        m_names[entry.path().filename().string()] = at->second;
    }
}

void CPowerCutStates::Follow(const std::vector<CFileChange>& changes)
{
    // The names as the changes went, to tell which file each change touched.
    const std::string prefix = m_folder + "/";
    auto inFolder = [&](const std::string& path, std::string& name) {
        if (path.compare(0, prefix.size(), prefix) != 0) return false;
        name = path.substr(prefix.size());
        return name.find('/') == std::string::npos;
    };
    std::map<std::string, int> live = m_names;
    std::map<int, int> fileOf;
    for (const CFileChange& change : changes) {
        CChange made;
        std::string name, newName;
        switch (change.m_kind) {
        case CFileChange::open: {
            if (!inFolder(change.m_path, name)) {
                fileOf.erase(change.m_nFile);
                continue;
            }
            if (!live.count(name)) {
                live[name] = int(m_files.size());
                m_files.emplace_back();
                m_changes.push_back({CChange::create, live[name], name, "", 0, ""});
            }
            fileOf[change.m_nFile] = live[name];
            if (change.m_bTruncate) m_changes.push_back({CChange::setLength, live[name], "", "", 0, ""});
            continue;
        }
        case CFileChange::write:
        case CFileChange::setLength:
        case CFileChange::flush:
            if (!fileOf.count(change.m_nFile)) continue;
            made.m_kind = change.m_kind == CFileChange::write       ? CChange::write
                          : change.m_kind == CFileChange::setLength ? CChange::setLength
                                                                    : CChange::flush;
            made.m_nFile = fileOf[change.m_nFile];
            made.m_nOffset = change.m_nOffset;
            made.m_bytes = change.m_bytes;
            break;
        case CFileChange::rename:
        case CFileChange::link:
            if (!inFolder(change.m_path, name) || !inFolder(change.m_newPath, newName) || !live.count(name))
                continue;
            made.m_kind = change.m_kind == CFileChange::rename ? CChange::rename : CChange::link;
            made.m_name = name;
            made.m_newName = newName;
            live[newName] = live[name];
            if (made.m_kind == CChange::rename) live.erase(name);
            break;
        case CFileChange::unlink:
            if (!inFolder(change.m_path, name)) continue;
            made.m_kind = CChange::unlink;
            made.m_name = name;
            live.erase(name);
            break;
        case CFileChange::folderFlush:
            if (!inFolder(change.m_path, name)) continue;
            made.m_kind = CChange::folderFlush;
            break;
        }
        m_changes.push_back(made);
    }
}

long CPowerCutStates::Visit(int maxExhaustive, int sampled, std::uint32_t seed,
                            const std::function<void(const CFolderState&)>& visit) const
{
    std::mt19937 random(seed);
    long visited = 0;
    for (int cut = 0; cut <= int(m_changes.size()); ++cut) {
        int folderChanges = 0, flushedFolderChanges = 0;
        std::vector<int> unflushed;
        for (int i = 0; i < cut; ++i) {
            const CChange& change = m_changes[size_t(i)];
            if (change.IsFolderChange()) ++folderChanges;
            if (change.m_kind == CChange::folderFlush) flushedFolderChanges = folderChanges;
            if (!change.IsWrite()) continue;
            bool flushed = false;
            for (int j = i + 1; j < cut && !flushed; ++j)
                flushed = m_changes[size_t(j)].m_kind == CChange::flush &&
                          m_changes[size_t(j)].m_nFile == change.m_nFile;
            if (!flushed) unflushed.push_back(i);
        }

        std::vector<std::vector<bool>> choices;
        const size_t count = unflushed.size();
        if (int(count) <= maxExhaustive) {
            for (std::uint64_t mask = 0; mask < (std::uint64_t(1) << count); ++mask) {
                std::vector<bool> kept(count);
                for (size_t w = 0; w < count; ++w)
                    kept[w] = (mask >> w) & 1;
                choices.push_back(kept);
            }
        } else {
            choices.push_back(std::vector<bool>(count, false));
            choices.push_back(std::vector<bool>(count, true));
            std::bernoulli_distribution keep(0.5);
            for (int s = 0; s < sampled; ++s) {
                std::vector<bool> kept(count);
                for (size_t w = 0; w < count; ++w)
                    kept[w] = keep(random);
                choices.push_back(kept);
            }
        }
        for (int kept = flushedFolderChanges; kept <= folderChanges; ++kept) {
            for (const std::vector<bool>& choice : choices) {
                Build(cut, kept, choice, unflushed, visit);
                ++visited;
            }
        }
    }
    return visited;
}

void CPowerCutStates::Build(int cut, int folderChanges, const std::vector<bool>& keptWrites,
                            const std::vector<int>& unflushed,
                            const std::function<void(const CFolderState&)>& visit) const
{
    std::map<std::string, int> names = m_names;
    // Only the files that writes reach are copied: the sweep visits thousands of states.
    std::map<int, std::string> written;
    int folderChange = 0;
    for (int i = 0; i < cut; ++i) {
        const CChange& change = m_changes[size_t(i)];
        if (change.IsFolderChange()) {
            if (folderChange++ >= folderChanges) continue;
            if (change.m_kind != CChange::create && !names.count(change.m_name)) continue;
            switch (change.m_kind) {
            case CChange::create:
                names[change.m_name] = change.m_nFile;
                break;
            case CChange::rename:
                names[change.m_newName] = names[change.m_name];
                names.erase(change.m_name);
                break;
            case CChange::link:
                names[change.m_newName] = names[change.m_name];
                break;
            default:
                names.erase(change.m_name);
                break;
            }
            continue;
        }
        if (!change.IsWrite()) continue;
        const auto at = std::find(unflushed.begin(), unflushed.end(), i);
        if (at != unflushed.end() && !keptWrites[size_t(at - unflushed.begin())]) continue;
        auto [copy, first] = written.try_emplace(change.m_nFile);
        if (first) copy->second = m_files[size_t(change.m_nFile)];
        std::string& bytes = copy->second;
        if (change.m_kind == CChange::setLength) {
            bytes.resize(change.m_nOffset);
            continue;
        }
        if (bytes.size() < change.m_nOffset + change.m_bytes.size())
            bytes.resize(change.m_nOffset + change.m_bytes.size());
        bytes.replace(change.m_nOffset, change.m_bytes.size(), change.m_bytes);
    }
    CFolderState state;
    for (const auto& [name, file] : names) {
        const auto changed = written.find(file);
        state[name] = changed != written.end() ? &changed->second : &m_files[size_t(file)];
    }
    visit(state);
}
