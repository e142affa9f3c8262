// Large blocks: taken from the C library whole, refused with std::bad_alloc.
#include "core/LargeBlocks.h"

#include <cstdint>
#include <cstdlib>
#include <new>

size_t LargeBlocks::largest = SIZE_MAX;

void* LargeBlocks::take(size_t bytes) {
    if (bytes == 0)
        return nullptr;
    void* block = bytes <= largest ? std::malloc(bytes) : nullptr;
    if (!block)
        throw std::bad_alloc();
    return block;
}

void LargeBlocks::give(void* block) { std::free(block); }

void LargeBlocks::makeSureOf(size_t bytes) {
    // Held through a volatile pointer: the compiler may not drop a block it
    // sees given back unused, and the question would go unasked.
    void* volatile block = take(bytes);
    give(block);
}
