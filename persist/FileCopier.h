#pragma once
// Copying a batch of files (database backup and restore, installing a genetics configuration):
// the whole batch is checked before anything is copied, a progress window may follow and cancel
// the copy, and each copy gets its source's last-write time.

#include "platform/base/Array.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"

#include <functional>

class CWnd;

class CFileCopier : public CObject
{
    DECLARE_DYNAMIC(CFileCopier)
public:
    CFileCopier() = default;

    // Appends the pair, both paths tidied.
    void AddPair(LPCTSTR source, LPCTSTR destination);

    // Copies every pair in order; TRUE when all were copied. With a parent window a progress window
    // with the title and the animation is shown over it and may cancel the copy; without one the
    // copy runs silently. Every failure but a cancel is told to the user. Each pair is copied into a
    // new file beside its destination, which takes the destination's place only once it is whole:
    // the pair that fails or is cancelled leaves its destination as it was, and no stray file.
    // The pairs copied before it take their places, unless m_bDeleteCopiesOnFailure is set: then
    // no destination changes.
    BOOL Execute(CWnd* parent, LPCTSTR title, UINT animationId);

    CStringArray m_strSources;
    CStringArray m_strDestinations; // entry i belongs to source i
    // An existing destination is replaced only after the user agrees.
    BOOL m_bConfirmOverwrite = TRUE;
    BOOL m_bDeleteCopiesOnFailure = FALSE;
    // Called once every copy is whole, before the first takes its destination's place, so that the
    // files about to be replaced can be kept first (a restore's previous versions): kept only once
    // the copies are whole, they stay as they were when a copy fails or is cancelled. FALSE, the
    // caller having told why, leaves every destination as it was and the copies go.
    std::function<BOOL()> m_beforePlacing;
};
