#pragma once
// The window road of the bulk field changes (BulkChangeRoadBench.cpp), for the benchmark's main: a cold
// run is a child process of the benchmark started with its own arguments.

enum class EBulkRoadCommand
{
    kChangeCase,
    kFindReplace,
};

// Whether the arguments ask for a cold run's child, and its run: the exit status.
bool IsBulkRoadChild(int argc, char** argv);
int RunBulkRoadChild(int argc, char** argv);
// Ends the warm runs' program before the application object it runs in.
void EndBulkRoadProgram();
