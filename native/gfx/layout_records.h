// The file-form records of a layout file (".qxt"); the reader in layout.cpp
// describes the format. Kept byte for byte in this shape: the frame-part
// templates are a table of QxtControlRecord too.
#pragma once

#include <cstdint>

struct QxtFileHeader {
  char magic[4];  // "QXT2", not checked
  uint32_t windowCount;
};

struct QxtWindowRecord {
  char name[64];
  char title[64];
  uint32_t flags;
  int32_t left, top, right, bottom;
  int32_t contentWidth, contentHeight;
  uint32_t firstControl;
  uint32_t controlCount;
};

struct QxtControlRecord {
  uint32_t firstChild;
  uint32_t childCount;
  char caption[64];
  uint8_t visualKinds[4];
  uint32_t visualRefs[4];
  int32_t left, top, right, bottom;
  uint32_t flags;
  int32_t id;
  uint32_t value;
};

static_assert(sizeof(QxtFileHeader) == 8);
static_assert(sizeof(QxtWindowRecord) == 164);
static_assert(sizeof(QxtControlRecord) == 120);

constexpr uint32_t kQxtHeaderBytes = 8;
constexpr uint32_t kQxtWindowBytes = 164;
constexpr uint32_t kQxtControlBytes = 120;
