#include "scratch.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "gfx/display_context.h"
#include "platform/shim_create.h"

namespace {

std::string g_scratch;

void RemoveScratch() {
  if (DIR* dir = opendir(g_scratch.c_str())) {
    while (dirent* entry = readdir(dir))
      if (entry->d_name[0] != '.') unlink((g_scratch + "/" + entry->d_name).c_str());
    closedir(dir);
  }
  rmdir(g_scratch.c_str());
}

const std::string* ScratchDirectory() {
  static const bool made = [] {
    const char* base = getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/sm_fuzz_XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) return false;
    g_scratch = pattern;
    atexit(RemoveScratch);
    return true;
  }();
  return made ? &g_scratch : nullptr;
}

}  // namespace

const char* SmFuzzScratchFile(const char* name, const uint8_t* data, size_t size) {
  static std::string path;
  const std::string* directory = ScratchDirectory();
  if (directory == nullptr) return nullptr;
  path = *directory + "/" + name;
  FILE* file = fopen(path.c_str(), "wb");
  if (file == nullptr) return nullptr;
  bool ok = fwrite(data, 1, size, file) == size;
  ok = fclose(file) == 0 && ok;
  return ok ? path.c_str() : nullptr;
}

DrawFace* SmFuzzGraphicsDevice() {
  static DrawFace* device = [] {
    void* out = nullptr;
    ShimDirectDrawCreate(nullptr, &out, nullptr);
    auto* draw1 = static_cast<DrawFace*>(out);
    draw1->table->QueryInterface(draw1, &IID_IDirectDraw4, &out);
    InitializeOriginalSurfaceLock();
    BindOriginalGraphicsDevice714870(static_cast<DrawFace*>(out));
    return static_cast<DrawFace*>(out);
  }();
  return device;
}
