// Blocks that a level script can make as large as it likes, asked of the system whole.
#pragma once

#include <cstddef>

// A system that overcommits never refuses memory asked for in small pieces:
// it grants them, and ends the process once they are written past what it
// has. What a single script call can make without bound (the links of a wall,
// the elements of a snake) is therefore asked for as one block before
// anything is written, which the system refuses at once when it cannot give
// that much; the refusal is a std::bad_alloc, which the script module turns
// into a script error naming the call.
namespace LargeBlocks {

// An uninitialised block of that many bytes (null for 0), to be given back
// with give(); throws std::bad_alloc when it is refused.
void* take(size_t bytes);
void give(void* block);

// Throws std::bad_alloc when a block of that many bytes would be refused now:
// one is taken and given back, never written.
void makeSureOf(size_t bytes);

// Blocks larger than this are refused as the system refuses them, without
// asking it (none by default): tests lower it to meet a refusal without
// taking the memory.
extern size_t largest;

}  // namespace LargeBlocks
