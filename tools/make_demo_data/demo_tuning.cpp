#include "demo_tuning.h"

#include "demo_file.h"
#include "fixtures/tuning_writer.h"

bool WriteDemoTuning(const std::filesystem::path& root) {
  TuningFile file;
  file.SetU8(kTuningStartingSailorsOffset, 60);
  return WriteDemoFile(root / "data" / "normal.dat", file.Bytes(kTuningScalarsEnd));
}
