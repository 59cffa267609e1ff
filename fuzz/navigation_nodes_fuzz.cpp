// The navigation node reader on arbitrary node files and companions, split
// from one input: byte 0 bit 0 asks for the raw next-hop table, bytes 1-2
// the node file's length (little-endian), then the node file, then the
// companion. Every route walk over what loaded must end within the set.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "fixtures/navigation_writer.h"
#include "seed.h"
#include "ships/navigation_nodes.h"
#include "ships/route_search.h"

namespace {

std::vector<uint8_t> Join(bool raw, const std::vector<uint8_t>& nodeFile, const std::vector<uint8_t>& companion) {
  std::vector<uint8_t> input = {static_cast<uint8_t>(raw ? 1 : 0), static_cast<uint8_t>(nodeFile.size()),
                                static_cast<uint8_t>(nodeFile.size() >> 8)};
  input.insert(input.end(), nodeFile.begin(), nodeFile.end());
  input.insert(input.end(), companion.begin(), companion.end());
  return input;
}

void Put(const char* path, const uint8_t* data, size_t size) {
  FILE* file = fopen(path, "wb");
  if (file == nullptr) return;
  fwrite(data, 1, size, file);
  fclose(file);
}

}  // namespace

extern "C" void SmWriteFuzzSeeds(const char* directory) {
  std::vector<NavigationNodeSpec> specs = {{0, 0, {}}, {10, 0, {2}}, {20, 0, {3}}, {30, 5, {1}}};
  specs[2].flags = 0x02, specs[2].town = 4;
  NavigationFiles files = WriteNavigationSet(specs);
  NextHops hops = ComputeNextHops(specs);
  const std::vector<uint8_t> seeds[] = {
      Join(false, files.nodeFile, files.routeFile),
      Join(true, files.nodeFile, WriteNextHopMatrix(hops)),
      Join(false, files.nodeFile, WriteRouteBlobFile(RouteBlobsFor(hops), {std::nullopt, 2, 4000})),
      Join(false, WriteNavigationNodeFile(specs, 9), files.routeFile),
      Join(false, WriteNavigationNodeFile({}), WriteRouteBlobFile({})),
  };
  int n = 0;
  for (const auto& input : seeds) SmWriteSeed(directory, n++, "nav", input.data(), input.size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ScratchDirectory scratch("sm_navigation_nodes_fuzz");
  if (!scratch.Entered() || size < 3 || size > 1 << 18) return 0;
  size_t nodeBytes = data[1] | data[2] << 8;
  if (nodeBytes > size - 3) nodeBytes = size - 3;
  Put("set.nf", data + 3, nodeBytes);
  Put("set.roo", data + 3 + nodeBytes, size - 3 - nodeBytes);
  uint32_t count = 0;
  void* raw = nullptr;
  OriginalNavigationNode* nodes = LoadOriginalNavigationNodes("set.nf", &count, (data[0] & 1) != 0 ? &raw : nullptr);
  if (nodes != nullptr) {
    if (count > kMaxNavigationNodes || 8 + uint64_t{count} * 76 > nodeBytes) __builtin_trap();
    std::vector<uint32_t> route(kRouteBufferLength);
    uint32_t ends = count < 16 ? count : 16;
    for (uint32_t from = 0; from < ends; ++from)
      for (uint32_t to = 0; to < ends; ++to) {
        uint32_t n = BuildOriginalNavigationNodeRoute(nodes, count, from, to, route.data(), kRouteBufferLength);
        if (raw != nullptr)
          BuildOriginalNextHopTableRoute(nodes, count, static_cast<const uint16_t*>(raw), from, to, route.data(),
                                         kRouteBufferLength);
        for (uint32_t k = 0; n != kNoRoute && k < n; ++k)
          if (route[k] >= count) __builtin_trap();
      }
    ReleaseOriginalNavigationNodes(&nodes, &count, &raw);
  }
  remove("set.nf");
  remove("set.roo");
  return 0;
}
