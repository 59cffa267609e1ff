#include "demo_file.h"

#include <cstdio>
#include <system_error>

#include "fixtures/byte_writer.h"

bool WriteDemoFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  ByteWriter writer;
  writer.Bytes(bytes.data(), bytes.size());
  if (!error && writer.WriteFile(path.string())) return true;
  fprintf(stderr, "make_demo_data: cannot write %s\n", path.c_str());
  return false;
}
