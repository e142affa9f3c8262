// The wall grid: shape list with swap-remove, each shape's links, filing, removal and look-up.
#include "core/WallsSpacePartitioner.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

#include "core/LargeBlocks.h"
#include "core/SpacePartition.h"

// The source is left holding nothing, so only this block's destructor gives the memory back.
WallsSpacePartitioner::LinkBlock::LinkBlock(LinkBlock&& other) noexcept : links(other.links), size(other.size) {
    other.links = nullptr;
    other.size = 0;
}

// Swapping hands the old links to other, and other's destructor frees them; removeObject relies on
// this when it moves the last block over the removed one and then pops the back.
WallsSpacePartitioner::LinkBlock& WallsSpacePartitioner::LinkBlock::operator=(LinkBlock&& other) noexcept {
    std::swap(links, other.links);
    std::swap(size, other.size);
    return *this;
}

WallsSpacePartitioner::LinkBlock::~LinkBlock() { LargeBlocks::give(links); }

void WallsSpacePartitioner::LinkBlock::hold(size_t count) {
    // A block whose size already matches is reused as it is, so refilling the same grid allocates
    // nothing.
    if (count == size)
        return;
    // count * sizeof(Link) would wrap around past this limit.
    if (count > SIZE_MAX / sizeof(Link))
        throw std::bad_alloc();
    // The new memory is taken before the old is given back, so if the allocation throws, the block
    // still holds its earlier links.
    Link* taken = (Link*)LargeBlocks::take(count * sizeof(Link));
    LargeBlocks::give(links);
    links = taken;
    size = count;
}

// The cells a shape is filed in, before they are clipped to a grid: those of
// its raster not marked 2 or, for a shape that makes none, its bounding box.
struct WallsSpacePartitioner::Cover {
    ShapeRaster raster;
    bool rastered;
    int rowMin = 0, rowMax = -1, colMin = 0, colMax = -1;

    explicit Cover(CollisionShape* shape) : rastered(shape->rasterize(raster)) {
        if (rastered)
            return;
        // The coordinates are truncated, then divided toward zero; for example, a lowest point of
        // -5 gives row 0 and -25 gives row -1, which forEachCell clips away.
        rowMin = SpacePartition::truncate(shape->getLowestPoint()) / CELL_SIZE;
        rowMax = SpacePartition::truncate(shape->getHighestPoint()) / CELL_SIZE;
        colMin = SpacePartition::truncate(shape->getLeftMostPoint()) / CELL_SIZE;
        colMax = SpacePartition::truncate(shape->getRightMostPoint()) / CELL_SIZE;
    }
    // Calls visit(column, row) for each of its cells in a grid of columns by
    // rows, row by row.
    template <class Visit>
    void forEachCell(int columns, int rows, Visit visit) const {
        if (rastered) {
            const ShapeRaster& r = raster;
            for (int j = 0; j < r.height; j++) {
                // The raster starts two cells before x0 and y0; with y0 = 5, j = 0 is row 3.
                int row = r.y0 - 2 + j;
                if (row < 0 || row >= rows)
                    continue;
                for (int i = 0; i < r.width; i++) {
                    int column = r.x0 - 2 + i;
                    // Bytes are stored row by row, width per row; cells marked 2 are not part of
                    // the cover.
                    if (r.bytes[i + (size_t)r.width * j] != 2 && column >= 0 && column < columns)
                        visit(column, row);
                }
            }
            return;
        }
        // When the box lies outside the grid, these bounds cross and the loops run zero times.
        int r0 = std::max(rowMin, 0), r1 = std::min(rowMax, rows - 1);
        int c0 = std::max(colMin, 0), c1 = std::min(colMax, columns - 1);
        for (int row = r0; row <= r1; row++)
            for (int column = c0; column <= c1; column++)
                visit(column, row);
    }
};

// The count must equal the number of visit calls file makes in the same grid, because file writes
// one link per call into a block sized from this count.
size_t WallsSpacePartitioner::linksIn(const Cover& cover, int columns, int rows) {
    if (!cover.rastered) {
        // Counted without a walk: a wall across a wide level covers millions of cells.
        long long r0 = std::max(cover.rowMin, 0), r1 = std::min(cover.rowMax, rows - 1);
        long long c0 = std::max(cover.colMin, 0), c1 = std::min(cover.colMax, columns - 1);
        // The sides are computed in long long and multiplied in size_t; for example, 1000 rows by
        // 50000 columns gives 50,000,000 links with no int overflow.
        return r1 < r0 || c1 < c0 ? 0 : (size_t)(r1 - r0 + 1) * (size_t)(c1 - c0 + 1);
    }
    size_t n = 0;
    cover.forEachCell(columns, rows, [&](int, int) { n++; });
    return n;
}

void WallsSpacePartitioner::file(const Cover& cover, CollisionShape* shape, LinkBlock& block) {
    // Links are constructed one after another in the block and pushed onto the front of each
    // cell's chain, so a shape filed later comes first, and getFirstObject prefers it.
    Link* next = block.data();
    cover.forEachCell(columns, rows, [&](int column, int row) {
        Link** cell = cellAt(column, row);
        Link* l = new (next++) Link;
        l->object = shape;
        l->next = *cell;
        *cell = l;
        cellsWritten = true;
    });
}

WallsSpacePartitioner::~WallsSpacePartitioner() {
    // Shapes made after the level ended then belong to no grid.
    if (CollisionShape::wsp == this)
        CollisionShape::wsp = nullptr;
    for (CollisionShape* s : shapes) {
        s->registeredIn = nullptr;
        s->index = -1;
    }
}

// When make fails, rows and columns stay 0 from unInit, which leaves no cells and bounds of -1.
void WallsSpacePartitioner::init(int w, int h) {
    unInit();
    if (grid.make(GridCells::countFor(w, h, CELL_SIZE), spare)) {
        rows = h / CELL_SIZE + 1;
        columns = w / CELL_SIZE + 1;
    }
    // Shapes added after a later unInit are planned for this grid.
    plannedColumns = columns;
    plannedRows = rows;
    cellCount = grid.size();
    cellsWritten = false;
    columnBound = cellCount ? (double)columns : -1.0;
    rowBound = cellCount ? (double)rows : -1.0;
    isInit = true;
}

bool WallsSpacePartitioner::reserve(int w, int h) {
    size_t cells = GridCells::countFor(w, h, CELL_SIZE);
    if (!spare.reserve(cells))
        return false;
    if (isInit)
        return true;
    // Nothing is filed while there is no grid, so the links can be replaced;
    // all of them, or none when some cannot be allocated.
    int c = cells ? w / CELL_SIZE + 1 : 0, r = cells ? h / CELL_SIZE + 1 : 0;
    // All links are held in a separate vector before the swap, so a throw from hold leaves blocks
    // and the planned grid as they were.
    std::vector<LinkBlock> planned(shapes.size());
    for (size_t i = 0; i < shapes.size(); i++)
        planned[i].hold(linksIn(Cover(shapes[i]), c, r));
    blocks.swap(planned);
    plannedColumns = c;
    plannedRows = r;
    return true;
}

// The links are kept so that the next fill can reuse them when the grid has the same shape.
void WallsSpacePartitioner::unInit() {
    isInit = false;
    grid.release();
    rows = columns = 0;
    cellCount = 0;
    columnBound = rowBound = -1.0;
}

void WallsSpacePartitioner::fill() {
    // A grid just made is empty already; clearing it would map every page.
    if (cellsWritten)
        grid.clear();
    cellsWritten = false;
    for (size_t i = 0; i < shapes.size(); i++) {
        Cover cover(shapes[i]);
        // Relies on blocks[i] belonging to shapes[i], which addObject and removeObject maintain.
        blocks[i].hold(linksIn(cover, columns, rows));
        file(cover, shapes[i], blocks[i]);
    }
}

void WallsSpacePartitioner::addObject(CollisionShape* shape) {
    // A shape already listed in any grid is ignored.
    if (shape->registeredIn)
        return;
    Cover cover(shape);
    LinkBlock block;
    block.hold(isInit ? linksIn(cover, columns, rows) : linksIn(cover, plannedColumns, plannedRows));
    // Both vectors are reserved before filing, so neither push_back can throw after the shape is
    // in the cells, and the two lists stay in step.
    shapes.reserve(shapes.size() + 1);
    blocks.reserve(shapes.size() + 1);
    if (isInit)
        file(cover, shape, block);
    shape->index = (int)shapes.size();
    shape->registeredIn = this;
    // The box is recorded at listing time so that removal searches the cells the shape was filed
    // in, even after the shape has moved.
    shape->listedBox[0] = shape->getLeftMostPoint();
    shape->listedBox[1] = shape->getLowestPoint();
    shape->listedBox[2] = shape->getRightMostPoint();
    shape->listedBox[3] = shape->getHighestPoint();
    shapes.push_back(shape);
    blocks.push_back(std::move(block));
}

void WallsSpacePartitioner::removeObject(CollisionShape* shape) {
    int i = shape->index;
    if (shape->registeredIn != this || i < 0 || i >= (int)shapes.size() || shapes[i] != shape)
        return;
    if (isInit && cellCount) {
        // The bounding box and the two-cell margin that rastered shapes use.
        const float* box = shape->listedBox;
        int rowMin = std::max(SpacePartition::truncate(box[1]) / CELL_SIZE - 2, 0);
        int rowMax = std::min(SpacePartition::truncate(box[3]) / CELL_SIZE + 2, rows - 1);
        int colMin = std::max(SpacePartition::truncate(box[0]) / CELL_SIZE - 2, 0);
        int colMax = std::min(SpacePartition::truncate(box[2]) / CELL_SIZE + 2, columns - 1);
        for (int row = rowMin; row <= rowMax; row++)
            for (int col = colMin; col <= colMax; col++) {
                Link** p = cellAt(col, row);
                // Every link to the shape in this cell is unlinked; the memory is freed only with
                // its block.
                while (*p) {
                    if ((*p)->object == shape)
                        *p = (*p)->next;
                    else
                        p = &(*p)->next;
                }
            }
    }
    CollisionShape* last = shapes.back();
    last->index = i;
    shapes[i] = last;
    shapes.pop_back();
    blocks[i] = std::move(blocks.back());
    blocks.pop_back();
    shape->index = -1;
    shape->registeredIn = nullptr;
}

// Unlike getFirstObject, this takes cell indices and checks them directly.
Link* WallsSpacePartitioner::getLink(int column, int row) {
    if (column < 0 || row < 0 || column >= columns || row >= rows)
        return nullptr;
    return *cellAt(column, row);
}

void WallsSpacePartitioner::draw() {
    // Every listed shape is drawn, whether or not a grid exists.
    for (CollisionShape* s : shapes)
        s->draw();
}
