// The image manifests: X-macro lines that name the game image's variables,
// aliases, narrow pointer slots and game functions, read here as text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class RowKind {
  Var,        // IMAGE_VAR(address, type, name): defined by its owner
  Array,      // IMAGE_ARRAY(address, type, name, count): defined by its owner
  Zero,       // IMAGE_ZERO(address, type, name): zero-filled, defined by the table
  ZeroArray,  // IMAGE_ZERO_ARRAY(address, type, name, count)
  Alias,      // IMAGE_ALIAS(block, offset, type, name, count): a view into a 32-bit block
  Field,      // IMAGE_FIELD(block, field path, name): a named field of a layout record's block
  Narrow,     // IMAGE_NARROW(slot variable, offset, target): a 32-bit address field
  Unwind,     // IMAGE_UNWIND(game function): a clean-up entry of the narrow table, no slot
  Func,       // GAME_FUNC(address, name)
  Native,     // NATIVE_VAR(name): a g_ global the image does not hold
  Save,       // SAVE_RANGE("name", start, length): a range a saved game stores
};

struct SchemaRecord;

struct ManifestRow {
  RowKind kind = RowKind::Var;
  std::string file;  // manifest path as given
  int line = 0;
  bool autoAddress = false;
  uint32_t address = 0;
  std::string type;
  std::string name;
  uint32_t count = 1;
  uint32_t codeSpan = 0;  // GAME_FUNC_SPAN's bytes; 0: the usual span
  std::string block;   // alias and field: the block; narrow: the slot variable
  uint32_t offset = 0; // alias and narrow; a field's once resolved
  std::string target;  // narrow; a field's path
  // Filled in by the layout: the image size, and whether the variable holds
  // pointer slots (8 bytes natively, 4 in the image).
  uint32_t elementSize = 0;
  bool pointer = false;
  // A record type of the schema, and one element's native bytes.
  const SchemaRecord* record = nullptr;
  uint32_t nativeSize = 0;
  uint32_t ImageSize() const { return elementSize * count; }
  bool IsVariable() const {
    return kind == RowKind::Var || kind == RowKind::Array || kind == RowKind::Zero || kind == RowKind::ZeroArray;
  }
  std::string Where() const { return file + ":" + std::to_string(line) + ": " + name; }
};

struct Manifest {
  std::string path;        // as given on the command line
  std::string headerPath;  // the include path of its expansion header
  std::vector<ManifestRow> rows;
};

// Reads one manifest (path under the source root); false with messages
// appended to errors.
bool ReadManifest(const std::string& path, const std::string& root, Manifest& manifest,
                  std::vector<std::string>& errors);
