// Wall shapes: inside tests, normals, push-out and their own filing.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "core/CollisionShape.h"
#include "core/Disk.h"
#include "core/InnerDisk.h"
#include "core/Quad.h"
#include "core/QuadTeletransport.h"
#include "core/WallsSpacePartitioner.h"

namespace {

using Cells = std::set<std::pair<int, int>>;

// Scans every cell of the grid and walks each cell's list of links, collecting the cells whose
// link refers to the given shape. A shape that was never filed yields an empty set.
Cells cellsOf(WallsSpacePartitioner& w, CollisionShape* s) {
    Cells cells;
    for (int r = 0; r < w.getRows(); r++)
        for (int c = 0; c < w.getColumns(); c++)
            for (Link* l = w.getLink(c, r); l; l = l->next)
                if (l->object == s)
                    cells.insert({c, r});
    return cells;
}

class Shapes : public ::testing::Test {
protected:
    // Each test starts from CollisionShape::init(nullptr).
    void SetUp() override { CollisionShape::init(nullptr); }
};

TEST_F(Shapes, SquareQuadNormalInsideAndProjection) {
    // The corners run counter-clockwise. The first side goes from (0,0) to (100,0), so its inward
    // normal is +y, at an angle of pi/2.
    Quad q(Coord(0, 0, 0), Coord(100, 0, 0), Coord(100, 100, 0), Coord(0, 100, 0), 0);
    EXPECT_NEAR(q.normal1.x, 0.0f, 1e-6);
    EXPECT_NEAR(q.normal1.y, 1.0f, 1e-6);
    EXPECT_FLOAT_EQ(q.getAngleOfNormal(Coord(7, 7, 0)), (float)(M_PI / 2));
    Coord p(50, 30, 3);
    EXPECT_TRUE(q.isPointInside(p));
    // (50,30) is nearest the bottom side, so projection moves it straight down to y = 0. The z
    // coordinate is also set to 0.
    q.projectOnSide(&p);
    EXPECT_FLOAT_EQ(p.x, 50.0f);
    EXPECT_FLOAT_EQ(p.y, 0.0f);
    EXPECT_FLOAT_EQ(p.z, 0.0f);
    // On a side is outside, so the projection ends the collision.
    EXPECT_FALSE(q.isPointInside(p));
    // A point on the right side counts as outside, the same as a point clearly beyond it.
    EXPECT_FALSE(q.isPointInside(Coord(100, 50, 0)));
    EXPECT_FALSE(q.isPointInside(Coord(150, 50, 0)));
    EXPECT_EQ(q.getLeftMostPoint(), 0.0f);
    EXPECT_EQ(q.getHighestPoint(), 100.0f);
}

TEST_F(Shapes, NormalsPointInwardWhateverTheCornerOrder) {
    // With the corners given clockwise, the first side runs up the left edge and its normal still
    // points inward, toward +x.
    Quad cw(Coord(0, 0, 0), Coord(0, 100, 0), Coord(100, 100, 0), Coord(100, 0, 0), 0);
    EXPECT_TRUE(cw.isPointInside(Coord(50, 50, 0)));
    EXPECT_NEAR(cw.normal1.x, 1.0f, 1e-6);
    QuadTeletransport t(Coord(0, 0, 0), Coord(100, 0, 0), Coord(100, 100, 0), Coord(0, 100, 0), 3);
    // The flags read 0x80 for a quad built with 3. Inside tests and projection behave as in the
    // plain quad.
    EXPECT_EQ(t.flags, 0x80);
    EXPECT_TRUE(t.isPointInside(Coord(50, 30, 0)));
    Coord p(50, 30, 0);
    t.projectOnSide(&p);
    EXPECT_FLOAT_EQ(p.y, 0.0f);
}

TEST_F(Shapes, DiskAndInnerDiskPushDistances) {
    // A point exactly on the rim at radius 50 counts as inside; one at 51 does not.
    Disk d(Coord(200, 200, 0), 50.0f);
    EXPECT_TRUE(d.isPointInside(Coord(250, 200, 0)));
    EXPECT_FALSE(d.isPointInside(Coord(251, 200, 0)));
    Coord p(240, 200, 0);
    // (240,200) lies 40 from the centre and is pushed out along its radius to 50.001. That is
    // 0.001 past the rim, which leaves it outside.
    d.projectOnSide(&p);
    EXPECT_FLOAT_EQ(p.x, 250.001f);
    EXPECT_NEAR(p.y, 200.0f, 1e-4);
    EXPECT_NEAR(d.getAngleOfNormal(Coord(200, 300, 0)), M_PI / 2, 1e-6);

    // The inner disk is the reverse: a point at or beyond the radius is in the wall. Projection
    // pulls (300,0) in to 299.999, and the normal at (0,300) is 1.5 pi, pointing back toward the
    // centre.
    InnerDisk in(Coord(0, 0, 0), 300.0f, 0);
    EXPECT_TRUE(in.isPointInside(Coord(300, 0, 0)));
    EXPECT_FALSE(in.isPointInside(Coord(299, 0, 0)));
    Coord q(300, 0, 0);
    in.projectOnSide(&q);
    EXPECT_FLOAT_EQ(q.x, 299.999f);
    EXPECT_NEAR(in.getAngleOfNormal(Coord(0, 300, 0)), 1.5 * M_PI, 1e-6);
    // The angle is worked out in double precision: these differ in their
    // last bit when the arc tangent is taken in float.
    struct Case {
        float x, y, angle;
    } cases[] = {{-292.0f, -188.7f, 0.573722422f}, {-292.0f, -127.5f, 0.411691606f}, {-292.0f, -158.1f, 0.496246219f}};
    for (const Case& c : cases)
        EXPECT_EQ(in.getAngleOfNormal(Coord(c.x, c.y, 0)), c.angle) << c.x << "," << c.y;
}

// The plain filing of an inner disk, written out directly: 315 points 0.02
// radians apart, each marked with its four neighbours, then a 4-connected
// fill from the centre.
void referenceFlood(std::vector<unsigned char>& b, int w, int h, int x, int y) {
    // Uses an explicit stack in place of recursion. The fill sets each unmarked (0) cell to 2 and
    // stops at ring cells (1) and at the raster edge.
    std::vector<int> stack{x + w * y};
    while (!stack.empty()) {
        int i = stack.back();
        stack.pop_back();
        if (b[i] != 0)
            continue;
        b[i] = 2;
        int cx = i % w, cy = i / w;
        if (cx > 0)
            stack.push_back(i - 1);
        if (cy > 0)
            stack.push_back(i - w);
        if (cx < w - 1)
            stack.push_back(i + 1);
        if (cy < h - 1)
            stack.push_back(i + w);
    }
}

Cells referenceInnerDiskCells(float cx, float cy, float radius, int columns, int rows) {
    // Builds a raster over the bounding box in 20-unit cells, padded by 5. For example, centre
    // 2500 with radius 40 gives x0 = 123 and w = 127 + 5 - 123 = 9.
    int x0 = (int)(cx - radius) / 20, y0 = (int)(cy - radius) / 20;
    int w = (int)(cx + radius) / 20 + 5 - x0, h = (int)(cy + radius) / 20 + 5 - y0;
    std::vector<unsigned char> b(w * h, 0);
    float a = 0.0f;
    for (int k = 0; k < 315; k++) {
        // Each sample places the ring point relative to the raster centre, scaled by radius / 20.
        // The 315 steps of 0.02 radians cover 6.3 radians, a little more than a full turn.
        int idx = (int)(w / 2 + (radius / 20) * std::cos(a)) + w * (int)(h / 2 + (radius / 20) * std::sin(a));
        for (int d : {0, -1, 1, w, -w})
            if (idx + d >= 0 && idx + d < w * h)
                b[idx + d] = 1;
        a += 0.02f;
    }
    referenceFlood(b, w, h, w / 2, h / 2);
    Cells cells;
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++) {
            // Raster column i is grid column x0 - 2 + i. Every cell the fill did not reach,
            // meaning the ring and everything outside it, is filed if it lies on the grid.
            int c = x0 - 2 + i, r = y0 - 2 + j;
            if (b[i + w * j] != 2 && c >= 0 && r >= 0 && c < columns && r < rows)
                cells.insert({c, r});
        }
    return cells;
}

TEST_F(Shapes, InnerDiskFilingMatchesThePlainSamplingWhereThatCloses) {
    // Up to a radius of 2000 the sampled ring closes, so the partitioner's filing must match it
    // exactly.
    for (float radius : {40.0f, 150.0f, 300.0f, 640.0f, 1000.0f, 2000.0f}) {
        WallsSpacePartitioner w;
        w.init(5000, 5000);
        InnerDisk d(Coord(2500, 2500, 0), radius, 0);
        w.addObject(&d);
        EXPECT_EQ(cellsOf(w, &d), referenceInnerDiskCells(2500, 2500, radius, w.getColumns(), w.getRows())) << radius;
        w.removeObject(&d);
    }
}

TEST_F(Shapes, LargeInnerDiskRingIsClosed) {
    // The plain sampling leaves gaps from about 2,500 units on: its fill
    // leaks around the ring and the wall beyond the ring is not filed.
    EXPECT_FALSE(referenceInnerDiskCells(4000, 4000, 3000, 401, 401).count({51, 51}));
    // The partitioner's own filing stays closed up to 3900, close to the 4000 half-width of the
    // level.
    for (float radius : {2000.0f, 3000.0f, 3900.0f}) {
        WallsSpacePartitioner w;
        w.init(8000, 8000);
        InnerDisk d(Coord(4000, 4000, 0), radius, 0);
        w.addObject(&d);
        // The floor inside is free of the wall, the ring and beyond are filed.
        Coord centre(4000, 4000, 0), nearRim(4000 + radius - 30, 4000, 0);
        // Cell (200,200) holds the centre (4000,4000); it must carry no link.
        EXPECT_EQ(w.getLink(200, 200), nullptr) << radius;
        EXPECT_EQ(w.getFirstObject(centre), nullptr);
        EXPECT_EQ(w.getFirstObject(nearRim), nullptr);
        // Near a corner of the bounding square, the distance from the centre is about (radius -
        // 20) times the square root of 2, well beyond the ring, so that point lies in the wall.
        Coord corner(4000 - radius + 20, 4000 - radius + 20, 0);
        EXPECT_EQ(w.getFirstObject(corner), &d);
        for (int k = 0; k < 360; k += 7) {
            float a = (float)(k * M_PI / 180);
            // Points 5 units past the rim, sampled every 7 degrees, must each find the disk.
            Coord out(4000 + (radius + 5) * std::cos(a), 4000 + (radius + 5) * std::sin(a), 0);
            EXPECT_EQ(w.getFirstObject(out), &d) << radius << " at " << k;
        }
        w.removeObject(&d);
    }
}

TEST_F(Shapes, QuadFilingCoversItAndNoFarCell) {
    WallsSpacePartitioner w;
    w.init(1000, 1000);
    // A skewed quad. Every 5-unit grid point inside it must fall in a filed cell, and no filed
    // cell may lie more than two cells outside its bounding box.
    Quad q(Coord(200, 300, 0), Coord(400, 260, 0), Coord(420, 500, 0), Coord(210, 480, 0), 0);
    w.addObject(&q);
    Cells cells = cellsOf(w, &q);
    for (int y = 0; y < 1000; y += 5)
        for (int x = 0; x < 1000; x += 5) {
            Coord p((float)x, (float)y, 0);
            bool inside = q.isPointInside(p);
            if (inside) {
                ASSERT_TRUE(cells.count({x / 20, y / 20})) << x << "," << y;
            }
        }
    for (auto& c : cells) {
        EXPECT_GE(c.first, 200 / 20 - 2);
        EXPECT_LE(c.first, 420 / 20 + 2);
        EXPECT_GE(c.second, 260 / 20 - 2);
        EXPECT_LE(c.second, 500 / 20 + 2);
    }
    w.removeObject(&q);
}

TEST_F(Shapes, TenThousandUnitWallFillsWithoutRecursion) {
    WallsSpacePartitioner w;
    w.init(12000, 12000);
    Quad q(Coord(500, 500, 0), Coord(10500, 500, 0), Coord(10500, 10500, 0), Coord(500, 10500, 0), 0);
    w.addObject(&q);
    // Cells 25 to 525 each way, plus the outline's one-cell rim without its
    // four corners: the flood from outside stopped at the outline.
    EXPECT_EQ(cellsOf(w, &q).size(), (size_t)503 * 503 - 4);
    Coord p(5000, 7000, 0);
    EXPECT_EQ(w.getFirstObject(p), &q);
    // Cell (10,10), at 200 units, lies outside the square and carries no link.
    EXPECT_EQ(w.getLink(10, 10), nullptr);
    w.removeObject(&q);
}

TEST_F(Shapes, QuadNearTheLowerLeftCornerFilesOnlyGridCells) {
    WallsSpacePartitioner w;
    w.init(200, 200);
    // The quad reaches into negative coordinates; the filing is clipped so that no negative cell
    // is stored.
    Quad q(Coord(-100, -60, 0), Coord(30, -60, 0), Coord(30, 25, 0), Coord(-100, 25, 0), 0);
    w.addObject(&q);
    for (auto& c : cellsOf(w, &q)) {
        EXPECT_GE(c.first, 0);
        EXPECT_GE(c.second, 0);
    }
    Coord p(10, 10, 0);
    EXPECT_EQ(w.getFirstObject(p), &q);
    // Just left of the level the truncating rule still gives column 0.
    Coord edge(-5, 10, 0);
    EXPECT_EQ(w.getFirstObject(edge), &q);
    Coord far(-50, 10, 0);
    EXPECT_EQ(w.getFirstObject(far), nullptr);
    w.removeObject(&q);
}

}  // namespace

// A raster is a value: a copy has bytes of its own, and both go away cleanly.
TEST(ShapeRaster, CopiesOwnTheirBytes) {
    ShapeRaster a;
    // make sizes bytes to width times height. mark(i) sets byte i to 1, which is all the copy
    // checks below rely on.
    ASSERT_TRUE(a.make(0, 0, 100, 60));
    EXPECT_EQ(a.bytes.size(), (size_t)a.width * a.height);
    a.mark(3);
    // Both copy construction and assignment give the new raster its own bytes, so each mark shows
    // only in the raster it was made on.
    ShapeRaster b = a;
    b.mark(4);
    ShapeRaster c;
    c = b;
    c.mark(5);
    EXPECT_EQ(a.bytes[3], 1);
    EXPECT_EQ(a.bytes[4], 0);
    EXPECT_EQ(b.bytes[4], 1);
    EXPECT_EQ(b.bytes[5], 0);
    EXPECT_EQ(c.bytes[5], 1);
    ShapeRaster tooLarge;
    // A make over an extent this large is refused and allocates nothing.
    EXPECT_FALSE(tooLarge.make(0, 0, 1.0e7f, 1.0e7f));
    EXPECT_TRUE(tooLarge.bytes.empty());
}
