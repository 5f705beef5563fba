#pragma once
// The whole road of an import, for the importers' fuzz targets: the input is imported into a small herd
// as the program saved it, made once per process, and for some inputs the run is cancelled part-way as
// the Cancel button does. After every run the herd is checked: a run that did not commit leaves its
// saved bytes as they were, and a committed one leaves no animal among its own ancestors; either
// finding stops the fuzzer. The whole saved database, stock forms and all, takes longer to write than
// most runs take: every run compares what an import writes (each register's records, their numbers,
// tags, indexes and words, and its hook's state) as the save writes it, and one run in 64 the whole. What a
// committed run imported stays for the inputs after it, its saved bytes the new reference, until the herd has
// grown to twice its animals and is read back as it was made. Titles the imports add go to a list in memory,
// never to the titles file.

#include "fuzz/FuzzTarget.h"
#include "interchange/import/ImportCompletion.h"
#include "interchange/import/ImportDriver.h"
#include "interchange/import/ImportPass.h"
#include "interchange/import/ImportSession.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "records/animals/AnimalFields.h"
#include "store/records/Record.h"
#include "store/registers/Cluster.h"
#include "store/registers/RegisterHook.h"
#include "store/registers/RegisterIndex.h"
#include "store/schema/RecordSchema.h"
#include "store/words/WordDictionary.h"
#include "store/registers/RegisterLinks.h"
#include "store/schema/LinkedRecords.h"
#include "tools/dbgen/HerdDatabase.h"
#include "tools/dbgen/HerdGenerator.h"

#include <unordered_map>
#include <utility>
#include <vector>

class CFuzzHerd
{
public:
    // Never destroyed at exit: the documents' own registry is gone by then.
    static CFuzzHerd& Get()
    {
        static CFuzzHerd* herd = new CFuzzHerd;
        return *herd;
    }

    CHerdDatabase& Db() { return m_db; }
    // After a target has set the herd up for its imports once (an import layout stored): the herd as
    // it is now is the one every input starts from.
    void TakeAsSaved()
    {
        Reference();
        m_made = m_saved;
    }

    // Runs the import, then checks the herd as the header says.
    void Import(CImportSession& session)
    {
        const bool wholeSave = ++m_nRuns % kWholeSaveEvery == 0;
        // A committed run leaves the whole save to be taken again only when a run compares it.
        if (wholeSave && m_saved.empty()) m_saved = Saved();
        const CImportResult result = RunImport(session);
        if (result.m_nOutcome != kImportCommitted) {
            if (RecordState() != m_recordState) __builtin_trap();
            if (wholeSave && Saved() != m_saved) __builtin_trap();
            return;
        }
        if (HasParentLoop()) __builtin_trap();
        if (m_db.GetRegister(kHerdAnimals).m_allocated.GetCount() > 2 * kMinHerdAnimals) Load(m_made);
        m_saved.clear();
        m_recordState = RecordState();
    }

private:
    static constexpr std::uint32_t kSeed = 7;
    static constexpr int kWholeSaveEvery = 64;

    CFuzzHerd() : m_links(m_db.GetDocument().GetRegisterTable())
    {
        SetLinkedRecords(&m_links);
        GenerateHerd(m_db, {kMinHerdAnimals, kSeed});
        m_db.CreateStandardIndexes();
        // As the program holds a database it opened.
        Load(Saved());
        TakeAsSaved();
    }

    // Grown a megabyte at a time, so that a save is not copied over and over as it grows.
    static constexpr UINT kGrowBytes = 1 << 20;

    std::vector<BYTE> Saved()
    {
        CMemFile file(kGrowBytes);
        CArchive ar(&file, CArchive::store);
        ar.m_pDocument = &m_db.GetDocument();
        m_db.GetDocument().Serialize(ar);
        ar.Close();
        return std::vector<BYTE>(file.GetData(), file.GetData() + file.GetLength());
    }

    void Reference()
    {
        m_saved = Saved();
        m_recordState = RecordState();
    }

    // The parts of each register's saved record that an import writes, as CRegister::Store writes them.
    std::vector<BYTE> RecordState()
    {
        CMemFile file(kGrowBytes);
        CArchive ar(&file, CArchive::store);
        ar.m_pDocument = &m_db.GetDocument();
        for (int t = 0; t < kHerdRegisterCount; ++t) {
            CRegister& reg = m_db.GetRegister(t);
            reg.m_allocated.Serialize(ar);
            reg.m_tagged.Serialize(ar);
            for (int c = 0; c <= reg.m_allocated.GetHighestWord(); ++c) {
                const DWORD word = reg.m_allocated.GetWord(c);
                CCluster* cluster = word != 0 ? reg.GetCluster(c) : nullptr;
                if (!cluster) continue;
                if (cluster->HasChanges()) cluster->Pack(word);
                cluster->Serialize(ar);
            }
            for (int n = 0; n < reg.GetIndexCount(); ++n)
                reg.GetIndex(n)->Serialize(ar);
            const CIdArray& fields = reg.GetSchema()->m_storedFields;
            for (INT_PTR i = 0; i < fields.GetSize(); ++i)
                if (CWordDictionary* words = reg.GetTokenStore(int(fields[i])))
                    words->Serialize(ar, FALSE, 0, 0);
            reg.GetHook()->Serialize(ar);
        }
        ar.Close();
        return std::vector<BYTE>(file.GetData(), file.GetData() + file.GetLength());
    }

    void Load(std::vector<BYTE> bytes)
    {
        m_db.GetDocument().DeleteContents();
        CMemFile file(bytes.data(), UINT(bytes.size()));
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = &m_db.GetDocument();
        m_db.GetDocument().Serialize(ar);
        ar.Close();
        m_db.GetDocument().SetModifiedFlag(FALSE);
    }

    // Whether a line of fathers and mothers, as the records hold them, leads from an animal back to it.
    bool HasParentLoop()
    {
        CRegister& animals = m_db.GetRegister(kHerdAnimals);
        std::unordered_map<int, int> state; // 1 while on the line walked, 2 once done
        std::vector<std::pair<int, int>> line;
        const auto parent = [&](int r, int which) {
            CRecord* record = animals.GetRecord(r);
            const int field = which == 0 ? animal_fields::kFather : animal_fields::kMother;
            return record ? record->GetFieldInt(field, -1, CFieldType::kCurrentValues) : -1;
        };
        for (int r = animals.m_allocated.NextMember(0); r != CRecordSet::kNoRecord;
             r = animals.m_allocated.NextMember(r + 1)) {
            if (state[r] != 0) continue;
            state[r] = 1;
            line.assign(1, {r, 0});
            while (!line.empty()) {
                auto& [animal, next] = line.back();
                if (next == 2) {
                    state[animal] = 2;
                    line.pop_back();
                    continue;
                }
                const int p = parent(animal, next++);
                if (p < 0 || !animals.m_allocated.Contains(p)) continue;
                if (state[p] == 1) return true;
                if (state[p] == 0) {
                    state[p] = 1;
                    line.emplace_back(p, 0);
                }
            }
        }
        return false;
    }

    // Titles are found in, and added to, this list.
    class CTitles : public CImportTitleSource
    {
    public:
        CTitles() { SetImportTitleSource(this); }
        BOOL Find(BOOL byFull, CString& key, CString& other, CString& style) override
        {
            for (const auto& [full, brief] : m_titles) {
                if ((byFull ? full : brief).CompareNoCase(key) != 0) continue;
                key = byFull ? full : brief;
                other = byFull ? brief : full;
                style.Empty();
                return TRUE;
            }
            return FALSE;
        }
        BOOL Add(const CString& fullTitle, const CString& shortTitle, const CString&) override
        {
            m_titles.emplace_back(fullTitle, shortTitle);
            return TRUE;
        }

    private:
        std::vector<std::pair<CString, CString>> m_titles;
    };

    CTitles m_titles;
    CHerdDatabase m_db;
    CRegisterLinks m_links;
    // The herd as made, and as the last committed run left it: saved whole and its records' part.
    std::vector<BYTE> m_made;
    std::vector<BYTE> m_saved;
    std::vector<BYTE> m_recordState;
    int m_nRuns = 0;
};

// A session of an import fuzz target: automatic, into the fuzz herd, and for some inputs cancelled
// before a record of its first pass, as the Importing window's Cancel ends the pass there.
class CFuzzImportSession : public CImportSession
{
public:
    CFuzzImportSession(CImportOptions& options, int recordType, size_t inputSize)
        : CImportSession(CFuzzHerd::Get().Db().GetDocument(), options, recordType),
          m_nCancelBefore(inputSize % 3 == 0 ? 1 + int(inputSize / 3 % 8) : 0)
    {
        m_bAutomaticMode = TRUE;
    }

    void PumpMessages() override
    {
        if (m_nCancelBefore > 0 && ++m_nPumped == m_nCancelBefore && m_pProgress)
            m_pProgress->EndImport(FALSE);
    }

private:
    int m_nCancelBefore;
    int m_nPumped = 0;
};
