// The streams' refill as the worker calls it. No stream is made yet, so the
// engine's stream list stays empty and nothing is refilled.
#pragma once

#include <cstdint>

struct AudioEngine;
struct AudioStreamRecord;

constexpr int32_t kRefillService = 1;  // the worker's periodic pass

// Refills the stream's free segments; 1 when it was refilled.
int RefillOriginalAudioStream(AudioEngine* engine, AudioStreamRecord* stream, int32_t mode);
