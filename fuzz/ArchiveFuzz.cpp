// The archive's own readers: texts, counts, class and object tags and check regions, in the order the
// input itself asks for, so that every reader meets every state the others leave.

#include "fuzz/FuzzArchive.h"

namespace {

enum EArchiveStep : BYTE
{
    kReadText,
    kReadCount,
    kReadObject,
    kReadClass,
    kBeginCheck,
    kEndCheck,
    kReadBytes,
    kStepCount
};

} // namespace

void FuzzOneInput(const BYTE* data, size_t size)
{
    LoadFuzzArchive(data, size, [](CArchive& ar) {
        // Each step is one byte of the input; the archive ends the loop by raising at the end of file.
        for (;;) {
            BYTE step = 0;
            ar >> step;
            switch (step % kStepCount) {
            case kReadText: {
                CString text;
                ar >> text;
                break;
            }
            case kReadCount:
                ar.ReadCount();
                break;
            case kReadObject:
                delete ar.ReadObject(nullptr);
                break;
            case kReadClass:
                ar.ReadClass();
                break;
            case kBeginCheck:
                ar.BeginCheckRegion();
                break;
            case kEndCheck: {
                const WORD check = ar.EndCheckRegion();
                WORD stored = 0;
                ar >> stored;
                (void)(stored == check);
                break;
            }
            case kReadBytes: {
                BYTE count = 0;
                ar >> count;
                BYTE bytes[256];
                ar.Read(bytes, count);
                break;
            }
            }
        }
    });
}

std::vector<FuzzBytes> FuzzSeeds()
{
    return {StoreFuzzArchive([](CArchive& ar) {
                ar << BYTE(kBeginCheck);
                ar.BeginCheckRegion();
                ar << BYTE(kReadText) << CString("Agouti") << BYTE(kReadCount);
                ar.WriteCount(70000);
                ar << BYTE(kReadText) << CString(CString('x', 300)) << BYTE(kEndCheck);
                ar << ar.EndCheckRegion();
                ar << BYTE(kReadBytes) << BYTE(3) << BYTE(1) << BYTE(2) << BYTE(3);
            }),
            StoreFuzzArchive([](CArchive& ar) {
                ar << BYTE(kReadObject);
                ar.WriteObject(nullptr);
                ar << BYTE(kReadText) << CString("Dalmatian");
            })};
}
