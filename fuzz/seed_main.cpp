// Lets every fuzz target write its own seed corpus: started with
// SM_FUZZ_WRITE_SEEDS=DIR it writes the seeds and exits.
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" __attribute__((weak)) void SmWriteFuzzSeeds(const char* directory);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* directory = getenv("SM_FUZZ_WRITE_SEEDS");
  if (directory == nullptr) return 0;
  if (SmWriteFuzzSeeds != nullptr) SmWriteFuzzSeeds(directory);
  exit(0);
}
