#pragma once
// The benchmarks' common entry: runs the chosen benchmarks as Google Benchmark's own main does, with a
// console report that adds the process's memory to every benchmark, so each user's road shows what it
// costs in memory as well as in time.
// A benchmark of one timed iteration (an analysis of seconds) says Repetitions(1) too: repeated in one
// process, its later runs would find the caches its first run filled and time little or nothing, and a
// median over them would hide the first; its spread comes from running the process again.

// Parses the benchmark flags, runs the benchmarks and answers the exit status: 1 for an unknown
// argument, or when the benchmark was built by the test configuration. Each benchmark's line gains
// "resident" (the process's resident set as it ended) and "peak_resident" (the highest resident set since
// the benchmark before it ended, its set-up included).
int RunBenchmarksWithMemory(int argc, char** argv);
