/*
 * Keeps printer contexts and paper names for reuse. GetPrinterPaperDC looks for an entry with the
 * same configuration and options, or makes one, and counts the caller as a user;
 * ReleasePrinterPaperDC takes that count back but leaves the context cached. Only a flush destroys
 * contexts, and only those with a count of zero, so each successful get needs one release.
 */
#include "print/PrinterContextCache.h"

#include "persist/GlobalMemory.h"
#include "print/PrinterContext.h"
#include "print/PrinterDevice.h"
#include "store/namedlists/PrinterPaperConfig.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The context lives on the heap, so the pointer handed out stays valid while entries are swapped
// or the vector grows.
struct CCacheEntry
{
    std::unique_ptr<CPrinterPaperConfig> config;
    std::unique_ptr<CPrinterContext> context;
    int useCount = 0;
    int options = 0;
};

std::vector<CCacheEntry>& Entries()
{
    static std::vector<CCacheEntry> entries;
    return entries;
}

struct CPaperNames
{
    CString tray;
    CString paper;
};

std::map<std::string, CPaperNames>& PaperNames()
{
    static std::map<std::string, CPaperNames> names;
    return names;
}

CString& LastPrinterList()
{
    static CString list;
    return list;
}

// Device, port and the settings' bytes.
std::string PaperNamesKey(LPCTSTR device, LPCTSTR port, HGLOBAL settings)
{
    // The settings are added with an explicit length because their bytes may contain zeros.
    // Without settings the key ends after the port's comma.
    std::string key = std::string(device ? device : "") + "," + (port ? port : "") + ",";
    if (const void* bytes = settings ? GlobalLock(settings) : nullptr) {
        key.append(static_cast<const char*>(bytes), GlobalSize(settings));
        GlobalUnlock(settings);
    }
    return key;
}

} // namespace

CPrinterContext* GetPrinterPaperDC(CRegistersDocument* document, const CPrinterPaperConfig& config,
                                   int options, CString* error)
{
    if (error) error->Empty();
    std::vector<CCacheEntry>& entries = Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].options != options || !entries[i].config->IsEqual(&config)) continue;
        // Exchanges two entries and leaves the others in place: a hit on C in A, B, C gives C, B,
        // A.
        if (i != 0) std::swap(entries[i], entries[0]);
        ++entries[0].useCount;
        return entries[0].context.get();
    }
    auto context = std::make_unique<CPrinterContext>();
    const CString failure = CreatePrinterContext(*context, document, config, options);
    if (!failure.IsEmpty()) {
        if (error) *error = failure;
        return nullptr;
    }
    CCacheEntry entry;
    entry.config = std::make_unique<CPrinterPaperConfig>();
    // A copy of its own, so later changes to the caller's configuration can't alter what the entry
    // is matched by.
    entry.config->CopyFrom(config);
    entry.context = std::move(context);
    entry.useCount = 1;
    entry.options = options;
    entries.insert(entries.begin(), std::move(entry));
    return entries.front().context.get();
}

void ReleasePrinterPaperDC(CPrinterContext* context)
{
    if (!context) return;
    for (CCacheEntry& entry : Entries())
        if (entry.context.get() == context) {
            // At zero the entry stays, ready for the next request, until a flush removes it.
            if (entry.useCount > 0) --entry.useCount;
            return;
        }
}

void FlushPrinterPaperDCs()
{
    std::erase_if(Entries(), [](const CCacheEntry& entry) { return entry.useCount == 0; });
    PaperNames().clear();
}

void FlushPrinterPaperDCsIfChanged(const CString& printerList)
{
    // The remembered list starts empty, so the first call with a non-empty list flushes.
    if (printerList == LastPrinterList()) return;
    LastPrinterList() = printerList;
    FlushPrinterPaperDCs();
}

void GetPaperAndBinNames(LPCTSTR device, LPCTSTR port, HGLOBAL settings, CString& tray, CString& paper)
{
    const std::string key = PaperNamesKey(device, port, settings);
    auto found = PaperNames().find(key);
    if (found == PaperNames().end()) {
        CPaperNames names;
        // Whatever the driver answers is kept, empty names included, and it is not asked again for
        // this key until a flush.
        GetPrinterDriver().GetPaperAndBinNames(device, port, settings, names.tray, names.paper);
        found = PaperNames().emplace(key, names).first;
    }
    tray = found->second.tray;
    paper = found->second.paper;
}

int GetPrinterPaperDCCount()
{
    return int(Entries().size());
}

CPrinterContext* GetCachedPrinterPaperDC(int index)
{
    return index >= 0 && index < GetPrinterPaperDCCount() ? Entries()[size_t(index)].context.get() : nullptr;
}

int GetPrinterPaperDCUseCount(const CPrinterContext* context)
{
    for (const CCacheEntry& entry : Entries())
        if (entry.context.get() == context) return entry.useCount;
    return -1;
}
