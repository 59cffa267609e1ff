#include "app/image_tables.h"

const OriginalImageTables& GeneratedImageTables() {
  static const OriginalImageTables tables = {
      kOriginalGlobals,   kOriginalGlobalCount, kOriginalLayoutMap,      kOriginalLayoutMapCount,
      kOriginalNarrowPointers, kOriginalNarrowPointerCount, kOriginalCodeSymbols, kOriginalCodeSymbolCount,
      kOriginalFunctions, kOriginalFunctionCount, kSaveRanges,            kSaveRangeCount,
  };
  return tables;
}

int GlobalsImageInitialize(char* message, size_t size) {
  return GlobalsImageInitializeFrom(GeneratedImageTables(), message, size);
}
