// Grid cells: zeroed memory taken from and given back to the system.
#include "core/GridCells.h"

#include <cstdlib>
#include <cstring>
#include <utility>

size_t GridCells::countFor(int width, int height, int side) {
    int rows = height / side + 1, columns = width / side + 1;
    if (rows < 1 || columns < 1)
        return 0;
    return (size_t)rows * (size_t)columns;
}

GridCells& GridCells::operator=(GridCells&& other) noexcept {
    if (this != &other) {
        release();
        cells = other.cells;
        count = other.count;
        other.cells = nullptr;
        other.count = 0;
    }
    return *this;
}

bool GridCells::make(size_t n) {
    release();
    if (n == 0 || n > MAX_BYTES / sizeof(Link*))
        return false;
    // calloc rather than new and a clear: the pages stay unmapped until a
    // cell on them is written.
    cells = (Link**)std::calloc(n, sizeof(Link*));
    if (!cells)
        return false;
    count = n;
    return true;
}

bool GridCells::reserve(size_t n) {
    release();
    if (n <= MAX_BYTES / sizeof(Link*) && n * sizeof(Link*) < OWN_MAPPING_BYTES)
        return true;
    return make(n);
}

bool GridCells::make(size_t n, GridCells& spare) {
    bool made = n != 0 && n == spare.count;
    if (made)
        *this = std::move(spare);
    else
        made = make(n);
    spare.release();
    return made;
}

void GridCells::release() {
    std::free(cells);
    cells = nullptr;
    count = 0;
}

void GridCells::clear() {
    if (count)
        std::memset(cells, 0, count * sizeof(Link*));
}
