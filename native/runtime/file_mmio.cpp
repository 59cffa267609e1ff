// RIFF, as the chunk descent reads it (little-endian):
//   offset  size  field
//   0       4     chunk id ("RIFF", "LIST", "fmt ", "data", ...)
//   4       4     data size n (without the header and the pad byte)
//   8       4     form or list type, for "RIFF" and "LIST" only
//   8       n     data; for "RIFF" and "LIST" the child chunks follow the type
//   8+n     n&1   a pad byte after odd sizes
// A WAV file is a "RIFF" chunk of form "WAVE" holding "fmt " and "data".
#include "runtime/file_mmio.h"

#include <unistd.h>

#include <atomic>
#include <cstring>

#include "runtime/file_descriptors.h"

struct MmioFile {
  std::atomic<int32_t> inUse;
  const uint8_t* memory;  // a memory file, or null
  int descriptor;         // a disk file, or -1
  uint32_t size;
  uint32_t position;
};

namespace {

MmioFile g_mmioFiles[kMmioSlots];

bool Valid(HMMIO file) {
  uintptr_t address = reinterpret_cast<uintptr_t>(file);
  uintptr_t base = reinterpret_cast<uintptr_t>(g_mmioFiles);
  return address >= base && address < base + sizeof g_mmioFiles && (address - base) % sizeof(MmioFile) == 0 &&
         file->inUse.load() != 0;
}

HMMIO Claim() {
  for (MmioFile& file : g_mmioFiles) {
    int32_t expected = 0;
    if (file.inUse.compare_exchange_strong(expected, 1)) return &file;
  }
  return nullptr;
}

// Reads at most count bytes at offset, never past the file's size.
uint32_t ReadAt(HMMIO file, uint64_t offset, void* buffer, uint32_t count) {
  if (offset >= file->size) return 0;
  if (count > file->size - offset) count = static_cast<uint32_t>(file->size - offset);
  if (count == 0) return 0;
  if (file->memory != nullptr) {
    memcpy(buffer, file->memory + offset, count);
    return count;
  }
  ssize_t got = pread(file->descriptor, buffer, count, static_cast<off_t>(offset));
  return got > 0 ? static_cast<uint32_t>(got) : 0;
}

bool ReadU32(HMMIO file, uint64_t offset, uint32_t* value) {
  uint8_t bytes[4];
  if (ReadAt(file, offset, bytes, 4) != 4) return false;
  *value = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
  return true;
}

void SetError(MMIOINFO* info, MMRESULT error) {
  if (info != nullptr) info->wErrorRet = error;
}

HMMIO OpenMemory(MMIOINFO* info) {
  HMMIO file = Claim();
  if (file == nullptr) {
    SetError(info, MMIOERR_OUTOFMEMORY);
    return nullptr;
  }
  file->memory = reinterpret_cast<const uint8_t*>(info->pchBuffer);
  file->descriptor = -1;
  file->size = static_cast<uint32_t>(info->cchBuffer);
  file->position = 0;
  return file;
}

HMMIO OpenDisk(const char* path, MMIOINFO* info) {
  int descriptor = GameDescriptorOpen(path, kOpenReadOnly | kOpenBinary, 0);
  if (descriptor < 0) {
    SetError(info, MMIOERR_FILENOTFOUND);
    return nullptr;
  }
  int64_t length = GameDescriptorLength(descriptor);
  HMMIO file = (length >= 0 && length <= 0xFFFFFFFFll) ? Claim() : nullptr;
  if (file == nullptr) {
    GameDescriptorClose(descriptor);
    SetError(info, length < 0 ? MMIOERR_CANNOTREAD : MMIOERR_OUTOFMEMORY);
    return nullptr;
  }
  file->memory = nullptr;
  file->descriptor = descriptor;
  file->size = static_cast<uint32_t>(length);
  file->position = 0;
  return file;
}

bool Matches(const MMCKINFO& wanted, FOURCC id, FOURCC type, UINT flags) {
  if (flags & MMIO_FINDRIFF) return id == FOURCC_RIFF && type == wanted.fccType;
  if (flags & MMIO_FINDLIST) return id == FOURCC_LIST && type == wanted.fccType;
  if (flags & MMIO_FINDCHUNK) return id == wanted.ckid;
  return true;
}

}  // namespace

HMMIO SystemMmioOpenA(const char* path, MMIOINFO* info, DWORD flags) {
  if (flags & (MMIO_WRITE | MMIO_READWRITE | MMIO_CREATE | MMIO_PARSE | MMIO_DELETE | MMIO_EXIST)) {
    SetError(info, MMIOERR_CANNOTWRITE);
    return nullptr;
  }
  if (info != nullptr && info->fccIOProc == FOURCC_MEM) {
    if (info->pchBuffer == nullptr || info->cchBuffer < 0) {
      SetError(info, MMIOERR_CANNOTOPEN);
      return nullptr;
    }
    return OpenMemory(info);
  }
  if (path == nullptr) {
    SetError(info, MMIOERR_CANNOTOPEN);
    return nullptr;
  }
  return OpenDisk(path, info);
}

LONG mmioRead(HMMIO file, char* buffer, LONG count) {
  if (!Valid(file) || count < 0 || (buffer == nullptr && count > 0)) return -1;
  uint32_t got = ReadAt(file, file->position, buffer, static_cast<uint32_t>(count));
  file->position += got;
  return static_cast<LONG>(got);
}

LONG mmioSeek(HMMIO file, LONG offset, int origin) {
  if (!Valid(file) || origin < 0 || origin > 2) return -1;
  int64_t base = origin == 0 ? 0 : origin == 1 ? file->position : file->size;
  int64_t position = base + offset;
  if (position < 0 || position > INT32_MAX) return -1;
  file->position = static_cast<uint32_t>(position);
  return static_cast<LONG>(position);
}

// A chunk whose size runs past its container or the file is refused: the
// size comes from the file and must not lead a read past its end.
MMRESULT mmioDescend(HMMIO file, MMCKINFO* chunk, const MMCKINFO* parent, UINT flags) {
  if (!Valid(file) || chunk == nullptr) return MMSYSERR_INVALHANDLE;
  uint64_t end = file->size;
  if (parent != nullptr && static_cast<uint64_t>(parent->dwDataOffset) + parent->cksize < end)
    end = static_cast<uint64_t>(parent->dwDataOffset) + parent->cksize;
  for (uint64_t position = file->position; position + 8 <= end;) {
    uint32_t id = 0, size = 0, type = 0;
    if (!ReadU32(file, position, &id) || !ReadU32(file, position + 4, &size)) break;
    uint64_t data = position + 8;
    if (data + size > end) break;
    bool list = id == FOURCC_RIFF || id == FOURCC_LIST;
    if (list && (size < 4 || !ReadU32(file, data, &type))) break;
    if (Matches(*chunk, id, type, flags)) {
      chunk->ckid = id;
      chunk->cksize = size;
      chunk->fccType = list ? type : 0;
      chunk->dwDataOffset = static_cast<DWORD>(data);
      chunk->dwFlags = 0;
      file->position = static_cast<uint32_t>(data + (list ? 4 : 0));
      return MMSYSERR_NOERROR;
    }
    position = data + size + (size & 1);
  }
  return MMIOERR_CHUNKNOTFOUND;
}

MMRESULT mmioAscend(HMMIO file, MMCKINFO* chunk, UINT) {
  if (!Valid(file) || chunk == nullptr) return MMSYSERR_INVALHANDLE;
  uint64_t next = static_cast<uint64_t>(chunk->dwDataOffset) + chunk->cksize + (chunk->cksize & 1);
  if (next > INT32_MAX) return MMIOERR_CANNOTSEEK;
  file->position = static_cast<uint32_t>(next);
  return MMSYSERR_NOERROR;
}

MMRESULT mmioClose(HMMIO file, UINT) {
  if (!Valid(file)) return MMSYSERR_INVALHANDLE;
  if (file->descriptor >= 0) GameDescriptorClose(file->descriptor);
  file->memory = nullptr;
  file->descriptor = -1;
  file->inUse.store(0);
  return MMSYSERR_NOERROR;
}
