// The level's grids and boundaries.
#include "core/SpacePartition.h"

// Shared by every instance: setBoundaries stores the level size here, and initWithTheLoadedMap
// sizes both grids from whatever size was last stored.
Coord SpacePartition::boundaries;
bool SpacePartition::boundariesAreInit = false;

SpacePartition::~SpacePartition() { unInit(); }

void SpacePartition::setBoundaries(Coord size) {
    boundaries = size;
    boundariesAreInit = true;
}

SpacePartition::Grids SpacePartition::reserveGrids(Coord size) {
    float w = size.x, h = size.y;
    // A side truncating to -20 or below gives no row or column.
    if (w <= -20.0f || h <= -20.0f)
        return Grids::None;
    // A NaN side fails both comparisons and is refused here too; a side of 2^31 or more is refused
    // because converting it to int would overflow.
    if (!(w < 2147483648.0f && h < 2147483648.0f))
        return Grids::CannotAllocate;
    if (!walls.reserve((int)w, (int)h) || !entities.reserve((int)w, (int)h))
        return Grids::CannotAllocate;
    return Grids::Reserved;
}

void SpacePartition::initWithTheLoadedMap() {
    unInit();
    // truncate keeps the conversion defined for any stored size; for example, 3e9 becomes
    // 2147483520 rather than overflowing.
    walls.init(truncate(boundaries.x), truncate(boundaries.y));
    walls.fill();
    entities.init(truncate(boundaries.x), truncate(boundaries.y));
    entities.fill();
}

void SpacePartition::unInit() {
    walls.unInit();
    entities.unInit();
}

void SpacePartition::draw() { walls.draw(); }
