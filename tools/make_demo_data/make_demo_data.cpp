// Writes the small synthetic data tree the game runs on: make_demo_data DIR.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "demo_graphics.h"
#include "demo_layout.h"
#include "demo_movie.h"
#include "demo_tuning.h"

namespace fs = std::filesystem;

namespace {

bool MakeDirectory(const fs::path& path) {
  std::error_code error;
  fs::create_directories(path, error);
  if (error) {
    fprintf(stderr, "make_demo_data: cannot create %s: %s\n", path.c_str(), error.message().c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: make_demo_data DIR\n");
    return 2;
  }
  fs::path root = argv[1];
  // The game writes its saved games and its per-town scratch files here.
  bool ok = MakeDirectory(root / "SavedGames") && MakeDirectory(root / "data" / "temp");
  ok = ok && WriteDemoMovie(root);
  ok = ok && WriteDemoGraphics(root);
  ok = ok && WriteDemoLayout(root);
  ok = ok && WriteDemoTuning(root);
  return ok ? 0 : 1;
}
