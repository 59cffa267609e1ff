#include "layout.h"

#include "records.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>

namespace {

struct Span {
  uint32_t start;
  uint32_t end;
  std::string what;
};

std::string Hex(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08x", value);
  return text;
}

uint32_t Alignment(const ManifestRow& row) {
  uint32_t element = row.elementSize;
  if (element % 4 == 0) return 4;
  return element % 2 == 0 ? 2 : 1;
}

uint32_t AlignUp(uint32_t value, uint32_t alignment) { return (value + alignment - 1) / alignment * alignment; }

// The spans of `used` are kept sorted by start.
const Span* FindOverlap(const std::vector<Span>& used, uint32_t start, uint32_t end) {
  for (const Span& span : used)
    if (span.start < end && start < span.end && span.start != span.end) return &span;
  return nullptr;
}

void AddSpan(std::vector<Span>& used, Span span) {
  auto at = std::upper_bound(used.begin(), used.end(), span.start,
                             [](uint32_t start, const Span& s) { return start < s.start; });
  used.insert(at, std::move(span));
}

// First fit in [from, limit), stepping past every used span.
bool FindFree(const std::vector<Span>& used, uint32_t from, uint32_t limit, uint32_t size, uint32_t alignment,
              uint32_t& found) {
  uint64_t at = AlignUp(from, alignment);
  for (;;) {
    if (at + size > limit) return false;
    const Span* clash = FindOverlap(used, static_cast<uint32_t>(at), static_cast<uint32_t>(at + size));
    if (clash == nullptr) {
      found = static_cast<uint32_t>(at);
      return true;
    }
    at = AlignUp(clash->end, alignment);
  }
}

struct LockEntry {
  uint32_t address;
  bool used;
};

// "data|code 0xADDRESS name" per line; '#' starts a comment line.
std::map<std::string, LockEntry> ReadLock(const std::string& text, std::vector<std::string>& errors) {
  std::map<std::string, LockEntry> lock;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string kind, address, name;
    fields >> kind >> address >> name;
    char* end = nullptr;
    unsigned long value = std::strtoul(address.c_str(), &end, 16);
    if ((kind != "data" && kind != "code") || name.empty() || *end != 0) {
      errors.push_back("image_addresses.lock:" + std::to_string(number) + ": malformed line");
      continue;
    }
    lock[kind + " " + name] = {static_cast<uint32_t>(value), false};
  }
  return lock;
}

bool ResolveTypes(std::vector<Manifest>& manifests, std::vector<std::string>& errors) {
  bool ok = true;
  for (Manifest& manifest : manifests)
    for (ManifestRow& row : manifest.rows) {
      if (row.kind == RowKind::Save) row.elementSize = 1;
      if (!row.IsVariable() && row.kind != RowKind::Alias) continue;
      if (!ImageTypeSize(row.type, row.elementSize, row.pointer)) {
        errors.push_back(row.Where() + ": unknown type '" + row.type + "'");
        ok = false;
        continue;
      }
      row.record = FindActiveRecord(row.type);
      row.nativeSize = row.record != nullptr ? row.record->nativeSize : row.pointer ? 8 : row.elementSize;
    }
  return ok;
}

bool CheckNames(const std::vector<Manifest>& manifests, std::vector<std::string>& errors) {
  std::map<std::string, const ManifestRow*> seen;
  bool ok = true;
  for (const Manifest& manifest : manifests)
    for (const ManifestRow& row : manifest.rows) {
      if (row.kind == RowKind::Narrow || row.kind == RowKind::Unwind || row.kind == RowKind::Save) continue;
      auto [at, added] = seen.emplace(row.name, &row);
      if (!added) {
        errors.push_back(row.Where() + ": already declared at " + at->second->file + ":" +
                         std::to_string(at->second->line));
        ok = false;
      }
      if (row.name.rfind("og_fill_", 0) == 0) {
        errors.push_back(row.Where() + ": the og_fill_ prefix belongs to the generator");
        ok = false;
      }
    }
  return ok;
}

// Fixed rows of one manifest are listed in address order, so a manifest
// reads like the image.
bool CheckManifestOrder(const std::vector<Manifest>& manifests, std::vector<std::string>& errors) {
  bool ok = true;
  for (const Manifest& manifest : manifests) {
    const ManifestRow* previous = nullptr;
    for (const ManifestRow& row : manifest.rows) {
      if (!row.IsVariable() || row.autoAddress) continue;
      if (previous != nullptr && row.address < previous->address) {
        errors.push_back(row.Where() + " (" + Hex(row.address) + ") comes after " + previous->name + " (" +
                         Hex(previous->address) + "): the manifest is not sorted by image address");
        ok = false;
      }
      previous = &row;
    }
  }
  return ok;
}

bool PlaceFixedVariables(std::vector<Manifest>& manifests, std::vector<Span>& used,
                         std::vector<ManifestRow*>& variables, std::vector<std::string>& errors) {
  bool ok = true;
  for (Manifest& manifest : manifests)
    for (ManifestRow& row : manifest.rows) {
      if (!row.IsVariable()) continue;
      variables.push_back(&row);
      if (row.autoAddress) continue;
      uint64_t end = static_cast<uint64_t>(row.address) + row.ImageSize();
      bool below = row.address >= kCodeStart && end <= kDataStart;
      bool inside = row.address >= kDataStart && end <= kDataEnd;
      if (!below && !inside) {
        errors.push_back(row.Where() + " (" + Hex(row.address) + ", " + std::to_string(row.ImageSize()) +
                         " bytes) lies outside the image " + Hex(kCodeStart) + ".." + Hex(kDataEnd) +
                         " or straddles the data image's start");
        ok = false;
        continue;
      }
      if (const Span* clash = FindOverlap(used, row.address, static_cast<uint32_t>(end))) {
        errors.push_back(row.Where() + " (" + Hex(row.address) + ") overlaps " + clash->what);
        ok = false;
        continue;
      }
      AddSpan(used, {row.address, static_cast<uint32_t>(end), row.name + " (" + Hex(row.address) + ")"});
    }
  return ok;
}

// AUTO variables keep their locked address while it is still free; the rest
// go to the first free space of the hashed part of the image, away from the
// save ranges, so that the frame hash covers them.
bool PlaceAutoRows(std::vector<ManifestRow*>& rows, const char* kind, uint32_t from, uint32_t limit,
                   std::vector<Span>& used, std::map<std::string, LockEntry>& lock, ImageLayout& layout,
                   std::vector<std::string>& errors) {
  std::vector<ManifestRow*> waiting;
  for (ManifestRow* row : rows) {
    if (!row->autoAddress) continue;
    uint32_t size = row->kind == RowKind::Func ? kFunctionSpan : row->ImageSize();
    auto locked = lock.find(std::string(kind) + " " + row->name);
    if (locked != lock.end()) {
      uint32_t at = locked->second.address;
      locked->second.used = true;
      uint64_t end = static_cast<uint64_t>(at) + size;
      if (at >= from && end <= limit && at % Alignment(*row) == 0 &&
          FindOverlap(used, at, static_cast<uint32_t>(end)) == nullptr) {
        row->address = at;
        AddSpan(used, {at, static_cast<uint32_t>(end), row->name + " (" + Hex(at) + ")"});
        continue;
      }
      layout.notes.push_back(row->Where() + ": its locked address " + Hex(at) + " is no longer free; moved");
    }
    waiting.push_back(row);
  }
  for (ManifestRow* row : waiting) {
    uint32_t size = row->kind == RowKind::Func ? kFunctionSpan : row->ImageSize();
    uint32_t at = 0;
    if (!FindFree(used, from, limit, size, row->kind == RowKind::Func ? kFunctionSpan : Alignment(*row), at)) {
      errors.push_back(row->Where() + ": no free image space for " + std::to_string(size) + " bytes");
      return false;
    }
    row->address = at;
    AddSpan(used, {at, at + size, row->name + " (" + Hex(at) + ")"});
    layout.notes.push_back(row->Where() + ": placed at " + Hex(at));
  }
  return true;
}

void AddFills(uint32_t from, uint32_t to, std::vector<ImageEntry>& fills) {
  while (from < to) {
    uint32_t end = from < kHashStart && to > kHashStart ? kHashStart : to;
    char name[32];
    std::snprintf(name, sizeof name, "og_fill_%08x", from);
    fills.push_back({from, end - from, name, nullptr});
    from = end;
  }
}

// A record variable with pointer fields is moved field by field: each
// pointer field is a slot, each run of plain bytes one row.
void AddRecordRows(const ManifestRow& row, ImageLayout& layout) {
  std::vector<SchemaLeaf> leaves = FlattenRecord(*row.record);
  for (uint32_t k = 0; k < row.count; ++k)
    for (const SchemaLeaf& leaf : leaves)
      layout.slots.push_back({row.address + k * row.elementSize + leaf.fileOffset, &row, k, leaf.width,
                              leaf.pointer ? 1u : 0u, k * row.nativeSize + leaf.nativeOffset});
}

void BuildEntries(const std::vector<ManifestRow*>& variables, ImageLayout& layout) {
  std::vector<const ManifestRow*> sorted(variables.begin(), variables.end());
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const ManifestRow* a, const ManifestRow* b) { return a->address < b->address; });
  uint32_t cursor = kDataStart;
  for (const ManifestRow* row : sorted) {
    if (row->address >= kDataStart) {
      AddFills(cursor, row->address, layout.entries);
      cursor = row->address + row->ImageSize();
    }
    layout.entries.push_back({row->address, row->ImageSize(), row->name, row});
    if (row->pointer && row->record != nullptr) AddRecordRows(*row, layout);
    else if (row->pointer)
      for (uint32_t k = 0; k < row->count; ++k) layout.slots.push_back({row->address + 4 * k, row, k, 4, 1, 8 * k});
  }
  AddFills(cursor, kDataEnd, layout.entries);
}

const ManifestRow* FindVariable(const std::vector<ManifestRow*>& variables, const std::string& name) {
  for (const ManifestRow* row : variables)
    if (row->name == name) return row;
  return nullptr;
}

// A field row takes its offset and size from the block's record type.
std::string ResolveField(const ManifestRow& block, ManifestRow& row) {
  if (block.record == nullptr || block.count != 1) return "'" + row.block + "' is no single record of the schema";
  SchemaFieldAt at;
  std::string problem = FindRecordField(*block.record, row.target, at);
  row.offset = at.fileOffset;
  row.elementSize = at.fileBytes;
  row.type = block.record->name + "." + row.target;
  return problem;
}

// Why an alias, field or narrow slot cannot view its block; empty when it can.
std::string ViewProblem(const ManifestRow* block, ManifestRow& row, const std::set<std::string>& targets) {
  if (block == nullptr) return "'" + row.block + "' is no image variable";
  if (row.kind == RowKind::Field) {
    std::string problem = ResolveField(*block, row);
    if (!problem.empty()) return problem;
  }
  if (block->pointer || row.pointer)
    return "'" + row.block + "' holds pointer slots: only a 32-bit layout can be viewed this way";
  uint32_t size = row.kind == RowKind::Narrow ? 4 : row.ImageSize();
  if (static_cast<uint64_t>(row.offset) + size > block->ImageSize())
    return "offset " + std::to_string(row.offset) + " + " + std::to_string(size) + " reaches past the " +
           std::to_string(block->ImageSize()) + " bytes of " + row.block;
  if (row.kind == RowKind::Narrow && targets.count(row.target) == 0)
    return "target '" + row.target + "' is in no manifest";
  return "";
}

bool CheckAliasesAndNarrows(std::vector<Manifest>& manifests, const std::vector<ManifestRow*>& variables,
                            ImageLayout& layout, std::vector<std::string>& errors) {
  std::set<std::string> targets;
  for (const Manifest& manifest : manifests)
    for (const ManifestRow& row : manifest.rows)
      if (row.IsVariable() || row.kind == RowKind::Alias || row.kind == RowKind::Field || row.kind == RowKind::Func)
        targets.insert(row.name);
  std::set<std::string> functions;
  for (const Manifest& manifest : manifests)
    for (const ManifestRow& row : manifest.rows)
      if (row.kind == RowKind::Func) functions.insert(row.name);
  bool ok = true;
  for (Manifest& manifest : manifests)
    for (ManifestRow& row : manifest.rows) {
      if (row.kind == RowKind::Unwind) {
        if (functions.count(row.target) == 0) {
          errors.push_back(row.Where() + ": '" + row.target + "' is no game function of any manifest");
          ok = false;
        } else {
          layout.narrows.push_back(&row);
        }
        continue;
      }
      if (row.kind != RowKind::Alias && row.kind != RowKind::Narrow && row.kind != RowKind::Field) continue;
      const ManifestRow* block = FindVariable(variables, row.block);
      std::string problem = ViewProblem(block, row, targets);
      if (!problem.empty()) {
        errors.push_back(row.Where() + ": " + problem);
        ok = false;
        continue;
      }
      row.address = block->address + row.offset;
      (row.kind == RowKind::Narrow ? layout.narrows : layout.aliases).push_back(&row);
    }
  return ok;
}

// Every byte of a save range must have one native counterpart, and no
// pointer slot may cross its edge (a capture would leave it half written).
bool CheckSaveRanges(ImageLayout& layout, std::vector<std::string>& errors) {
  bool ok = true;
  for (const ManifestRow* range : layout.saveRanges) {
    uint32_t start = range->address;
    uint64_t end = static_cast<uint64_t>(start) + range->count;
    std::string where = range->file + ":" + std::to_string(range->line) + ": save range \"" + range->name + "\"";
    if (start < kDataStart || end > kDataEnd) {
      errors.push_back(where + " lies outside the data image");
      ok = false;
      continue;
    }
    uint64_t covered = start;
    for (const ImageEntry& entry : layout.entries) {
      if (entry.address + static_cast<uint64_t>(entry.size) <= covered || entry.address >= end) continue;
      if (entry.address > covered) break;
      covered = entry.address + static_cast<uint64_t>(entry.size);
    }
    if (covered < end) {
      errors.push_back(where + ": image bytes from " + Hex(static_cast<uint32_t>(covered)) + " have no variable");
      ok = false;
    }
    for (const PointerSlot& slot : layout.slots) {
      if (slot.kind != 1) continue;
      bool crossesStart = slot.address < start && slot.address + 4 > start;
      bool crossesEnd = slot.address < end && slot.address + 4 > end;
      if (crossesStart || crossesEnd) {
        errors.push_back(where + ": pointer slot " + slot.row->name + "[" + std::to_string(slot.element) + "] at " +
                         Hex(slot.address) + " straddles its edge");
        ok = false;
      }
    }
  }
  return ok;
}

uint32_t FunctionSpan(const ManifestRow& row) { return row.codeSpan != 0 ? row.codeSpan : kFunctionSpan; }

bool PlaceFunctions(std::vector<Manifest>& manifests, std::map<std::string, LockEntry>& lock, ImageLayout& layout,
                    std::vector<std::string>& errors) {
  std::vector<ManifestRow*> functions;
  std::vector<Span> used;
  bool ok = true;
  for (Manifest& manifest : manifests)
    for (ManifestRow& row : manifest.rows) {
      if (row.kind != RowKind::Func) continue;
      functions.push_back(&row);
      if (row.autoAddress) continue;
      if (row.address < kCodeStart || row.address >= kCodeEnd) {
        errors.push_back(row.Where() + " (" + Hex(row.address) + ") lies outside the image's code");
        ok = false;
      } else if (const Span* clash = FindOverlap(used, row.address, row.address + 1)) {
        errors.push_back(row.Where() + " (" + Hex(row.address) + ") has the address of " + clash->what);
        ok = false;
      } else {
        uint32_t end = std::min(row.address + FunctionSpan(row), kCodeEnd);
        AddSpan(used, {row.address, end, row.name + " (" + Hex(row.address) + ")"});
      }
    }
  if (!ok || !PlaceAutoRows(functions, "code", kCodeStart, kCodeEnd, used, lock, layout, errors)) return false;
  for (const ManifestRow* row : functions) layout.functions.push_back({row->address, 0, row});
  std::sort(layout.functions.begin(), layout.functions.end(),
            [](const CodeRange& a, const CodeRange& b) { return a.start < b.start; });
  for (size_t i = 0; i < layout.functions.size(); ++i) {
    uint32_t next = i + 1 < layout.functions.size() ? layout.functions[i + 1].start : kCodeEnd;
    layout.functions[i].end = std::min(layout.functions[i].start + FunctionSpan(*layout.functions[i].row), next);
  }
  return true;
}

std::string LockText(const std::vector<ManifestRow*>& variables, const ImageLayout& layout) {
  std::vector<std::pair<uint32_t, std::string>> lines;
  for (const ManifestRow* row : variables)
    if (row->autoAddress) lines.push_back({row->address, "data " + Hex(row->address) + " " + row->name});
  for (const CodeRange& range : layout.functions)
    if (range.row->autoAddress) lines.push_back({range.start, "code " + Hex(range.start) + " " + range.row->name});
  std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
    return a.second.compare(0, 4, b.second, 0, 4) != 0 ? a.second < b.second : a.first < b.first;
  });
  std::string text =
      "# Image addresses of the AUTO rows, kept so that adding a variable moves no other.\n"
      "# Written by tools/gen_globals; a row whose address is taken by a fixed row moves.\n";
  for (const auto& line : lines) text += line.second + "\n";
  return text;
}

}  // namespace

bool ImageTypeSize(const std::string& type, uint32_t& size, bool& pointer) {
  static const std::map<std::string, uint32_t> plain = {
      {"char", 1},     {"signed char", 1}, {"unsigned char", 1}, {"bool", 1},     {"int8_t", 1},
      {"uint8_t", 1},  {"BYTE", 1},        {"int16_t", 2},       {"uint16_t", 2}, {"short", 2},
      {"WORD", 2},     {"int32_t", 4},     {"uint32_t", 4},      {"int", 4},      {"unsigned", 4},
      {"float", 4},    {"DWORD", 4},       {"BOOL", 4},          {"int64_t", 8},  {"uint64_t", 8},
      {"double", 8},
  };
  if (const SchemaRecord* record = FindActiveRecord(type)) {
    size = record->fileSize;
    pointer = record->pointerCount > 0;
    return true;
  }
  pointer = !type.empty() && type.back() == '*';
  if (pointer) {
    size = 4;
    return true;
  }
  auto found = plain.find(type);
  if (found == plain.end()) return false;
  size = found->second;
  return true;
}

bool BuildLayout(std::vector<Manifest>& manifests, const std::string& lockText, ImageLayout& layout,
                 std::vector<std::string>& errors) {
  std::sort(manifests.begin(), manifests.end(), [](const Manifest& a, const Manifest& b) {
    return a.headerPath < b.headerPath;
  });
  bool ok = ResolveTypes(manifests, errors);
  ok = CheckNames(manifests, errors) && ok;
  ok = CheckManifestOrder(manifests, errors) && ok;
  if (!ok) return false;
  std::map<std::string, LockEntry> lock = ReadLock(lockText, errors);
  std::vector<Span> used;
  std::vector<ManifestRow*> variables;
  if (!PlaceFixedVariables(manifests, used, variables, errors)) return false;
  std::vector<Span> reserved = used;
  for (Manifest& manifest : manifests)
    for (ManifestRow& row : manifest.rows)
      if (row.kind == RowKind::Save) {
        layout.saveRanges.push_back(&row);
        AddSpan(reserved, {row.address, row.address + row.count, "save range \"" + row.name + "\""});
      }
  if (!PlaceAutoRows(variables, "data", kHashStart, kDataEnd, reserved, lock, layout, errors)) return false;
  BuildEntries(variables, layout);
  ok = CheckAliasesAndNarrows(manifests, variables, layout, errors);
  ok = CheckSaveRanges(layout, errors) && ok;
  ok = PlaceFunctions(manifests, lock, layout, errors) && ok;
  if (!ok) return false;
  for (const Manifest& manifest : manifests)
    for (const ManifestRow& row : manifest.rows)
      if (row.kind != RowKind::Native && row.kind != RowKind::Save) {
        layout.headers.push_back(&manifest);
        break;
      }
  layout.lockText = LockText(variables, layout);
  return true;
}
