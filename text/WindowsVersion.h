#pragma once
// The Windows version level on which a few drawing and layout choices depend: 0 to 7, where 5 stands
// for NT 4.0, 6 for 2000 and 7 for XP and later. Here it is 7, since everything the newest level
// offers is available; the start-up may set a lower level (the "winver=" switch) to reproduce how the
// program looked on an older system.

extern int WindowsVersionLevel;
