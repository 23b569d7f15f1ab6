#pragma once
// How the process keeps the memory of large pictures. An export at scale 3 draws layers
// of 9 MB each; with the allocator's defaults every one of them came from fresh pages,
// and touching fresh pages (one fault per 4 KB) was the largest single cost of a cold
// export. Set up once, first thing in main, before any thread exists.
namespace ImageMemory {

// All allocations from the one main heap, kept after they are freed, with a reserve
// that the kernel may back with 2 MB pages. Only virtual space is reserved: memory is
// used as pictures touch it. Returns false where the C library offers none of this.
bool setUp();

} // namespace ImageMemory
