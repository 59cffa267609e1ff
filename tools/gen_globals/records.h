// The record schema (records.schema): the 32-bit file form of the game's
// records, field by field, from which the native structs, the Unpack_/Pack_
// converters and the image's layout-map rows of record variables are built.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class FieldKind { Pointer, Plain, Block, Record };
// record: struct and public converters; part: struct and converters used
// only inside other records; layout: a struct kept in its 32-bit layout in
// memory (no pointer fields, no converters).
enum class RecordRole { Public, Part, Layout };

struct SchemaRecord;

struct SchemaField {
  std::string name;
  FieldKind kind = FieldKind::Plain;
  uint32_t fileOffset = 0;
  uint32_t count = 1;       // n of n x X
  uint32_t fileWidth = 0;   // one element's file-form bytes
  const SchemaRecord* record = nullptr;
  uint32_t nativeOffset = 0;
  uint32_t nativeWidth = 0;  // one element's native bytes
  uint32_t nativeAlign = 1;
  char plainKind = 'u';  // plain fields: u unsigned, i signed, f float, c char
};

struct SchemaRecord {
  std::string name;
  RecordRole role = RecordRole::Public;
  std::string file;
  int line = 0;
  uint32_t fileSize = 0;
  uint32_t pointerCount = 0;  // as declared; checked against the fields
  std::vector<SchemaField> fields;
  uint32_t nativeSize = 0;
  uint32_t nativeAlign = 1;
  bool packed = false;  // a layout record with fields off their natural alignment
};

// A field reached from a record by a path such as "mission", "table[3]" or
// "rows[2].cap": its offset in the file form and its bytes.
struct SchemaFieldAt {
  uint32_t fileOffset = 0;
  uint32_t fileBytes = 0;
};

// One leaf of a flattened record: a pointer field, or a run of plain bytes.
struct SchemaLeaf {
  uint32_t fileOffset;
  uint32_t width;
  uint32_t nativeOffset;
  bool pointer;
};

struct RecordSchema {
  std::vector<SchemaRecord> records;  // in file order; a record uses only earlier ones
  const SchemaRecord* Find(const std::string& name) const;
};

// Reads and checks the schema: every offset follows the previous field, the
// widths add up to the declared size and the pointer fields to the declared
// count. False with messages naming the line.
bool ReadRecordSchema(const std::string& path, const std::string& shownPath, RecordSchema& schema,
                      std::vector<std::string>& errors);
// The record's leaves in file order; adjacent plain bytes are merged when
// they are adjacent natively too.
std::vector<SchemaLeaf> FlattenRecord(const SchemaRecord& record);

// Resolves the path; an empty string when it names a field, else the problem.
std::string FindRecordField(const SchemaRecord& record, const std::string& path, SchemaFieldAt& at);

// The schema the image layout looks types up in (null: none loaded).
void SetActiveRecordSchema(const RecordSchema* schema);
const SchemaRecord* FindActiveRecord(const std::string& name);

std::string RecordTypesHeader(const RecordSchema& schema);
std::string RecordConvertersSource(const RecordSchema& schema);
