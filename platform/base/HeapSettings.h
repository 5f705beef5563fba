#pragma once
// The heap's settings for the program's process, made once at start.

// Starts the allocator where its own adjustment ends: blocks up to 32 MB come from the heap and up to
// 64 MB of freed memory stays there for reuse. Left to adjust, the allocator hands back to the system
// the blocks of a few megabytes that a long job takes and frees again and again (the PDF engine takes
// two of 10 MB for every page it writes), and takes them back at the cost of clearing every page of
// memory touched anew, which came to nearly half of the time a report took to write into a PDF file.
void ConfigureProcessHeap();
