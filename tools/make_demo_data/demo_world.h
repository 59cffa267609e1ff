// The one description of the demo's synthetic Caribbean: a few islands as
// polygons, the demo towns on their coasts with their beach points, and the
// sea lanes between the world navigation nodes. Every map file of the demo
// tree (the open-water grid, the navigation nodes, the town positions and
// docking nodes, the vector map) is drawn from it, so they all agree.
#pragma once

#include <cstdint>
#include <vector>

// World units: x 0 to 245,760,000 (west to east), y 0 to 163,840,000
// (north to south).
struct DemoPoint {
  int32_t x;
  int32_t y;
};

struct DemoIsland {
  const char* name;
  std::vector<DemoPoint> outline;  // a simple polygon, corners in order
};

struct DemoTown {
  uint8_t town;        // town record index, 0 to 84
  DemoPoint position;  // on the coast: a corner of its island's outline
  DemoPoint beach;     // the landing beach, on the shore just inland
  uint16_t node;       // its world navigation node, offshore
};

// A world navigation node; node 0 is the placeholder every set starts with.
struct DemoNode {
  DemoPoint at;
  int16_t town;  // the town whose node this is, or -1
};

// An open-water leg between two nodes, sailable both ways.
struct DemoLane {
  uint16_t from;
  uint16_t to;
};

struct DemoWorld {
  std::vector<DemoIsland> islands;
  std::vector<DemoTown> towns;
  std::vector<DemoNode> nodes;
  std::vector<DemoLane> lanes;
};

const DemoWorld& TheDemoWorld();

// The demo town of that record index, or null for the towns the demo
// leaves off its map.
const DemoTown* FindDemoTown(int town);

// Inside one of the islands (even-odd rule over the outline).
bool DemoPointIsLand(int64_t x, int64_t y);

// The node (1 and up) nearest the point by squared distance; the lower
// number on ties.
uint16_t NearestDemoNode(DemoPoint point);
