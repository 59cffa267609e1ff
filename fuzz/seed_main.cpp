// Lets every fuzz target write its own seed corpus: started with
// SM_FUZZ_WRITE_SEEDS=DIR it writes the seeds and exits.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "runtime/log.h"
#include "seed.h"

extern "C" __attribute__((weak)) void SmWriteFuzzSeeds(const char* directory);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The readers' log lines would land in the current directory, a file a
  // line; fuzzing needs none of them.
  snprintf(g_logPath, kLogPathSize, "%s", "/dev/null");
  const char* directory = getenv("SM_FUZZ_WRITE_SEEDS");
  if (directory == nullptr) return 0;
  if (SmWriteFuzzSeeds != nullptr) SmWriteFuzzSeeds(directory);
  exit(0);
}

void SmWriteSeed(const char* directory, int index, const char* extension, const void* data, size_t size) {
  std::string path = std::string(directory) + "/seed" + std::to_string(index) + "." + extension;
  if (FILE* out = fopen(path.c_str(), "wb")) {
    fwrite(data, 1, size, out);
    fclose(out);
  }
}

ScratchDirectory::ScratchDirectory(const char* name, const char* const* subdirectories) {
  std::string directory = "/tmp/" + std::string(name) + "_" + std::to_string(getpid());
  if (getcwd(back_, sizeof back_) == nullptr) return;
  mkdir(directory.c_str(), 0700);
  if (chdir(directory.c_str()) != 0) return;
  entered_ = true;
  for (; subdirectories != nullptr && *subdirectories != nullptr; ++subdirectories) mkdir(*subdirectories, 0700);
}

ScratchDirectory::~ScratchDirectory() {
  if (entered_ && chdir(back_) != 0) abort();
}
