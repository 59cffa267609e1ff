// The multimedia-file calls the sound code reads WAV files with: RIFF chunk
// descent over a file or a memory block, with every chunk held inside its
// container. Read-only; handles are records of a fixed table.
#pragma once

#include "os/win_types.h"

using FOURCC = DWORD;
using MMRESULT = UINT;
struct MmioFile;
using HMMIO = MmioFile*;

struct MMCKINFO {
  FOURCC ckid;
  DWORD cksize;
  FOURCC fccType;      // the form or list type of a RIFF or LIST chunk
  DWORD dwDataOffset;  // the chunk's data, from the file's start
  DWORD dwFlags;
};

struct MMIOINFO {
  DWORD dwFlags;
  FOURCC fccIOProc;  // FOURCC_MEM with pchBuffer and cchBuffer: a memory file
  void* pIOProc;
  UINT wErrorRet;
  void* htask;
  LONG cchBuffer;
  char* pchBuffer;
  char* pchNext;
  char* pchEndRead;
  char* pchEndWrite;
  LONG lBufOffset;
  LONG lDiskOffset;
  DWORD adwInfo[3];
  DWORD dwReserved1;
  DWORD dwReserved2;
  HMMIO hmmio;
};

constexpr FOURCC MmioFourCc(char a, char b, char c, char d) {
  return static_cast<FOURCC>(static_cast<uint8_t>(a)) | static_cast<FOURCC>(static_cast<uint8_t>(b)) << 8 |
         static_cast<FOURCC>(static_cast<uint8_t>(c)) << 16 | static_cast<FOURCC>(static_cast<uint8_t>(d)) << 24;
}
constexpr FOURCC FOURCC_RIFF = MmioFourCc('R', 'I', 'F', 'F');
constexpr FOURCC FOURCC_LIST = MmioFourCc('L', 'I', 'S', 'T');
constexpr FOURCC FOURCC_MEM = MmioFourCc('M', 'E', 'M', ' ');

constexpr DWORD MMIO_READ = 0x0;
constexpr DWORD MMIO_WRITE = 0x1;
constexpr DWORD MMIO_READWRITE = 0x2;
constexpr DWORD MMIO_CREATE = 0x1000;
constexpr DWORD MMIO_PARSE = 0x100;
constexpr DWORD MMIO_DELETE = 0x200;
constexpr DWORD MMIO_EXIST = 0x4000;
constexpr DWORD MMIO_ALLOCBUF = 0x10000;
constexpr UINT MMIO_FINDCHUNK = 0x10;
constexpr UINT MMIO_FINDRIFF = 0x20;
constexpr UINT MMIO_FINDLIST = 0x40;

constexpr MMRESULT MMSYSERR_NOERROR = 0;
constexpr MMRESULT MMSYSERR_INVALHANDLE = 5;
constexpr MMRESULT MMIOERR_FILENOTFOUND = 257;
constexpr MMRESULT MMIOERR_OUTOFMEMORY = 258;
constexpr MMRESULT MMIOERR_CANNOTOPEN = 259;
constexpr MMRESULT MMIOERR_CANNOTREAD = 261;
constexpr MMRESULT MMIOERR_CANNOTWRITE = 262;
constexpr MMRESULT MMIOERR_CANNOTSEEK = 263;
constexpr MMRESULT MMIOERR_CHUNKNOTFOUND = 265;

constexpr int kMmioSlots = 32;

// The system's open under the program's mmioOpenA: a path (mapped) or, with
// an info record naming FOURCC_MEM, the caller's memory block.
HMMIO SystemMmioOpenA(const char* path, MMIOINFO* info, DWORD flags);
LONG mmioRead(HMMIO file, char* buffer, LONG count);
LONG mmioSeek(HMMIO file, LONG offset, int origin);
MMRESULT mmioDescend(HMMIO file, MMCKINFO* chunk, const MMCKINFO* parent, UINT flags);
MMRESULT mmioAscend(HMMIO file, MMCKINFO* chunk, UINT flags);
MMRESULT mmioClose(HMMIO file, UINT flags);
