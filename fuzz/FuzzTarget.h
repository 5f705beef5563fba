#pragma once
// What each fuzz target defines: one reader of outside bytes run over the fuzzer's input, and the seed
// inputs it starts from, made by the program's own writers so that the corpus needs no stored files.

#include "platform/base/Types.h"

#include <cstddef>
#include <vector>

using FuzzBytes = std::vector<BYTE>;

// Runs the reader over the bytes. A CException it raises is the reader's clear refusal and ends the
// input quietly; anything else (a crash, a sanitizer report, a hang, an allocation over the fuzzer's
// limit) is a finding.
void FuzzOneInput(const BYTE* data, size_t size);

// What every input shares and is slow to make (a saved herd to import into), made once before the
// first input, so that its time counts against no input's timeout. Optional: by default nothing.
void FuzzPrepare();

// Valid inputs of the reader, written into an empty corpus folder before the first run.
std::vector<FuzzBytes> FuzzSeeds();
