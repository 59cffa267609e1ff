// A scratch data tree as the current directory for each test, with
// "Data/Econ/NPCTables/" made, and writers of its files.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "fixtures/byte_writer.h"
#include "fixtures/econ_table_writer.h"
#include "fixtures/process_runner.h"
#include "runtime/path_map.h"

class ScratchTree : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = MakeTempDirectory();
    ASSERT_NE(getcwd(saved_, sizeof saved_), nullptr);
    ASSERT_EQ(chdir(root_.c_str()), 0);
    PathMapReset();
    mkdir("Data", 0755);
    mkdir("Data/Econ", 0755);
    mkdir("Data/Econ/NPCTables", 0755);
  }
  void TearDown() override { EXPECT_EQ(chdir(saved_), 0); }
  static void PutText(const std::string& path, const std::string& text) {
    ByteWriter writer;
    writer.Bytes(text.data(), text.size());
    ASSERT_TRUE(writer.WriteFile(path));
  }
  static void PutTable(const std::string& path, const std::vector<TextRow>& rows, const std::string& header = "") {
    PutText(path, WriteTextTable(rows, header));
  }
  static void PutBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    ByteWriter writer;
    writer.Bytes(bytes.data(), bytes.size());
    ASSERT_TRUE(writer.WriteFile(path));
  }
  std::string root_;
  char saved_[4096];
};
