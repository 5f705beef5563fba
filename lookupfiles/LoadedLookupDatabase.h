#pragma once
// The one loaded instance of a lookup database (the breeds, the animal titles) for the program's run,
// and the way every change reaches it: a fresh copy is loaded from the file, changed, saved and then
// put in the loaded instance's place, which is destroyed. A pointer to the loaded instance therefore
// goes stale at every change: callers ask Get() for each use and keep nothing across a command.

#include "lookupfiles/LookupDatabase.h"

#include <functional>
#include <memory>

class CLoadedLookupDatabase
{
public:
    using Maker = std::function<std::unique_ptr<CLookupDatabase>()>;
    // A change made to the copy; FALSE when it was abandoned (a dialog's Cancel).
    using Change = std::function<BOOL(CLookupDatabase& copy)>;

    explicit CLoadedLookupDatabase(Maker maker) : m_maker(std::move(maker)) {}

    // Makes and loads the database (offering the first use's set-up when it has no file), gathers its
    // values in use and moves an answer its delete question once remembered under a former name
    // (MoveFormerDeleteAnswer); nothing when one is loaded.
    void Open();
    void Close() { m_loaded.reset(); }
    // The loaded database; null before Open and after Close.
    CLookupDatabase* Get() const { return m_loaded.get(); }

    // Loads a copy, applies the change and, when the change went through and modified the copy, saves
    // it to the database's file and makes it the loaded instance (its values in use gathered unless
    // told otherwise). A copy that could not be saved is swapped in all the same, so the change lasts
    // for this run, and a warning says that it could not be saved and will be lost at exit. TRUE when
    // the change was swapped in.
    BOOL Edit(const Change& change, BOOL gatherValues = TRUE);

private:
    Maker m_maker;
    std::unique_ptr<CLookupDatabase> m_loaded;
};
