#pragma once
// Counts every allocation of the program, so a benchmark can report allocations per frame or
// step. Linking this in replaces the global operator new and delete.

// Allocations made since the program started.
long AllocationCount();
