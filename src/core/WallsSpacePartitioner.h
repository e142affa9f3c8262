// The wall grid: square cells (CELL_SIZE units) holding chains of collision shapes.
#pragma once

#include <cstddef>
#include <vector>

#include "core/CollisionShape.h"
#include "core/Coord.h"
#include "core/GridCells.h"
#include "core/Link.h"

class WallsSpacePartitioner {
public:
    // The side of a cell, in world units.
    static constexpr int CELL_SIZE = 20;

    WallsSpacePartitioner() {}
    WallsSpacePartitioner(const WallsSpacePartitioner&) = delete;
    WallsSpacePartitioner& operator=(const WallsSpacePartitioner&) = delete;
    ~WallsSpacePartitioner();

    // The grid of a level of the given size: rows = height / CELL_SIZE + 1 by
    // columns = width / CELL_SIZE + 1, every cell empty. A size that gives
    // fewer than one row or column, or cells that cannot be allocated, gives
    // no cells (every look-up then finds nothing).
    void init(int width, int height);
    void unInit();
    // Reserves the cells of a grid of that size (GridCells::reserve) for the
    // next init of a size with as many cells; false when they cannot be
    // allocated. While there is no grid it also allocates, for that grid,
    // the links of every listed shape and of those listed later (see
    // addObject); when they cannot be allocated it throws std::bad_alloc
    // and keeps the links, and the grid they are for, that it had.
    bool reserve(int width, int height);
    // Files every listed shape, in list order.
    void fill();

    // Lists the shape, with a link for every cell it is filed in, all in one
    // block (LargeBlocks), and files it at once when the grid exists. While
    // there is none the links are those of the grid last reserved or made,
    // or of a level that never sets its size (100 by 100): fill finds them
    // allocated when the grid is that one. Throws std::bad_alloc, listing
    // nothing, when the links cannot be allocated.
    void addObject(CollisionShape* shape);
    // Unlists the shape, clears every link it filed and frees them; a shape
    // that is not listed here (removed already, or never added) changes nothing.
    void removeObject(CollisionShape* shape);

    // The first shape of the point's cell that contains the point; null when
    // none does, when the point's cell lies outside the grid, or with no grid.
    CollisionShape* getFirstObject(Coord& p) {
        double fx = p.x / (double)CELL_SIZE, fy = p.y / (double)CELL_SIZE;
        // The quotients truncate into the grid exactly when they lie in
        // (-1, columns) and (-1, rows); NaN fails every test, and with no grid
        // the bounds are -1, which nothing passes.
        if (!(fx > -1.0 && fy > -1.0 && fx < columnBound && fy < rowBound))
            return nullptr;
        // Truncated straight to 64 bits: the index needs no extension.
        for (Link* l = *cellAt((size_t)(long long)fx, (size_t)(long long)fy); l; l = l->next) {
            CollisionShape* s = (CollisionShape*)l->object;
            if (s->isPointInside(p))
                return s;
        }
        return nullptr;
    }
    Link* getLink(int column, int row);
    void draw();

    int getColumns() { return columns; }
    int getRows() { return rows; }

    int columns = 0;
    int rows = 0;
    bool isInit = false;
    std::vector<CollisionShape*> shapes;

private:
    // The links of one shape, in one block, one for each cell it is filed in.
    class LinkBlock {
    public:
        LinkBlock() {}
        LinkBlock(const LinkBlock&) = delete;
        LinkBlock& operator=(const LinkBlock&) = delete;
        LinkBlock(LinkBlock&& other) noexcept;
        LinkBlock& operator=(LinkBlock&& other) noexcept;
        ~LinkBlock();
        // Exactly count links, whose contents are left to the filing; throws
        // std::bad_alloc, keeping those held, when they cannot be allocated.
        void hold(size_t count);
        Link* data() const { return links; }

    private:
        Link* links = nullptr;
        size_t size = 0;
    };
    struct Cover;

    // The links a shape needs in a grid of columns by rows.
    static size_t linksIn(const Cover& cover, int columns, int rows);
    void file(const Cover& cover, CollisionShape* shape, LinkBlock& block);
    // The head of a cell inside the grid (whose indices are not negative).
    Link** cellAt(size_t column, size_t row) { return grid.data() + row * (unsigned)columns + column; }

    GridCells grid;             // rows * columns heads, row first
    GridCells spare;            // cells reserved for the next init
    bool cellsWritten = false;  // since the cells were made or cleared
    // columns and rows as exclusive bounds of a cell quotient; -1 with no grid.
    double columnBound = -1.0;
    double rowBound = -1.0;
    size_t cellCount = 0;
    // The grid the links of shapes listed while there is none are for.
    int plannedColumns = 100 / CELL_SIZE + 1;
    int plannedRows = 100 / CELL_SIZE + 1;
    std::vector<LinkBlock> blocks;  // the links of shapes[i], owned
};
