// The cell heads of a uniform grid, rows * columns of them, all null when made.
#pragma once

#include <cstddef>

#include "core/Link.h"

// The memory comes zeroed from the system, which maps a page only when it is
// first written: a grid costs address space for every cell, but memory only
// for the pages of the cells something is filed into.
class GridCells {
public:
    // No process maps more than 2^47 bytes (48-bit addresses, the upper half
    // kept by the kernel): no grid larger can be made.
    static constexpr size_t MAX_BYTES = (size_t)1 << 47;
    // The size from which the C library always maps a block on its own,
    // outside the heap that every other object comes from.
    static constexpr size_t OWN_MAPPING_BYTES = (size_t)32 << 20;

    // The cells of a grid of the given size whose cells have the given side:
    // rows = height / side + 1 and columns = width / side + 1 (integer
    // division, truncating toward zero); 0 when either is below 1.
    static size_t countFor(int width, int height, int side);

    GridCells() {}
    GridCells(const GridCells&) = delete;
    GridCells& operator=(const GridCells&) = delete;
    GridCells(GridCells&& other) noexcept : cells(other.cells), count(other.count) {
        other.cells = nullptr;
        other.count = 0;
    }
    GridCells& operator=(GridCells&& other) noexcept;
    ~GridCells() { release(); }

    // count null heads in place of the cells held; false, with no cells, when
    // they cannot be allocated (or count is 0).
    bool make(size_t count);
    // Cells for a later make(count, spare) on this spare, allocated now when
    // they take OWN_MAPPING_BYTES or more, so that a grid too large for
    // memory is known ahead; false when they cannot be allocated. Smaller
    // ones are left to that make: allocated where they always were, they
    // leave the heap, and every object's address, as it was.
    bool reserve(size_t count);
    // The same as make(count), taking the spare's cells when it holds as
    // many (reserved and never written); the spare is empty afterwards.
    bool make(size_t count, GridCells& spare);
    void release();
    // Every cell null again.
    void clear();

    Link** data() const { return cells; }
    size_t size() const { return count; }

private:
    Link** cells = nullptr;
    size_t count = 0;
};
