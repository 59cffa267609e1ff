// A scratch data tree as the current directory for each test, with
// "Data/Econ/NPCTables/" made, and writers of its files; the scratch
// directory alone for fixtures built on another world.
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

// A fresh temporary directory as the current directory, and back again.
class ScratchDirectory {
 public:
  void Enter() {
    root_ = MakeTempDirectory();
    ASSERT_NE(getcwd(saved_, sizeof saved_), nullptr);
    ASSERT_EQ(chdir(root_.c_str()), 0);
    PathMapReset();
  }
  void Leave() { EXPECT_EQ(chdir(saved_), 0); }
  static void PutBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    ByteWriter writer;
    writer.Bytes(bytes.data(), bytes.size());
    ASSERT_TRUE(writer.WriteFile(path));
  }
  static void PutText(const std::string& path, const std::string& text) {
    PutBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
  }

 private:
  std::string root_;
  char saved_[4096];
};

class ScratchDataTree : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_.Enter();
    mkdir("Data", 0755);
    mkdir("Data/Econ", 0755);
    mkdir("Data/Econ/NPCTables", 0755);
  }
  void TearDown() override { scratch_.Leave(); }
  static void PutText(const std::string& path, const std::string& text) { ScratchDirectory::PutText(path, text); }
  static void PutTable(const std::string& path, const std::vector<TextRow>& rows, const std::string& header = "") {
    PutText(path, WriteTextTable(rows, header));
  }
  static void PutBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    ScratchDirectory::PutBytes(path, bytes);
  }
  ScratchDirectory scratch_;
};
