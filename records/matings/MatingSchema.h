#pragma once
// The mating and trial-mating record types' descriptions: their fields, links, output keys, identity,
// stored versions and ready-made layouts.

#include "platform/base/String.h"

class CRecordSchema;

// Where the two types stand in every database's register table.
constexpr int kMatingTypeIndex = 2;
constexpr int kTrialMatingTypeIndex = 4;
// The record tag bytes and current versions of stored records. Matings of version 2 on and trial
// matings of version 1 on carry the count-presence byte.
constexpr unsigned char kMatingRecordTag = 0x95;
constexpr unsigned char kMatingRecordVersion = 4;
constexpr unsigned char kMatingLastPlainVersion = 1;
constexpr unsigned char kTrialMatingRecordTag = 0x9C;
constexpr unsigned char kTrialMatingRecordVersion = 2;
constexpr unsigned char kTrialMatingLastPlainVersion = 0;

// Each schema is filled on first use (after the animal schema, whose listed keys name the parents'
// subfields) and kept for the run.
const CRecordSchema& MatingSchema();
const CRecordSchema& TrialMatingSchema();

// The title the record reports of each type carry: "<StartDate>, <Father...> x <Mother...>" with the
// date of birth when known, respectively the two parents.
const char* MatingReportTitleTemplate();
const char* TrialMatingReportTitleTemplate();

// The genetics reports that name the pair they are about.
enum EPairGeneticsReport
{
    kPredictionsReport = 1,
    kGeneInheritanceReport = 2,
    kPolygenicReport = 3,
};
// The words such a report names the pair by: a mating's "~Mating~" handed on as it stands, for the
// report to substitute; a trial mating's "~TrialMating~" in the user's words for the predictions and
// gene inheritance reports, as it stands for the polygenic analysis. Empty for any other report.
CString MatingGeneticsSubject(int report);
CString TrialMatingGeneticsSubject(int report);
