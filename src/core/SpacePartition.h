// The two uniform grids of a level (walls, then entities) and the level's size.
#pragma once

#include <climits>

#include "core/Coord.h"
#include "core/EntitiesSpacePartitioner.h"
#include "core/WallsSpacePartitioner.h"

class SpacePartition {
public:
    SpacePartition() {}
    SpacePartition(const SpacePartition&) = delete;
    SpacePartition& operator=(const SpacePartition&) = delete;
    ~SpacePartition();

    static void setBoundaries(Coord size);

    // What a level size gives: no grid (a side of -20 or below, whose grid
    // has no row or column), grids reserved for the next initWithTheLoadedMap
    // (large ones allocated now, see GridCells::reserve), or grids that
    // cannot be allocated (a side that is NaN or not below 2^31 included: its
    // truncation is no int).
    enum class Grids { None, Reserved, CannotAllocate };
    Grids reserveGrids(Coord size);

    // Sizes both grids from the level size and fills them.
    void initWithTheLoadedMap();
    void unInit();
    void draw();

    WallsSpacePartitioner walls;
    EntitiesSpacePartitioner entities;

    static Coord boundaries;
    static bool boundariesAreInit;

    // The largest float below 2^31.
    static constexpr float MAX_TRUNCATED = 2147483520.0f;

    // Truncation toward zero that stays defined for any float: values beyond
    // the int range are held at its largest floats, and NaN maps far below
    // every grid, instead of overflowing.
    static int truncate(float v) {
        if (v != v)
            return INT_MIN / 2;
        if (v >= MAX_TRUNCATED)
            return (int)MAX_TRUNCATED;
        if (v <= -MAX_TRUNCATED)
            return -(int)MAX_TRUNCATED;
        return (int)v;
    }
};
