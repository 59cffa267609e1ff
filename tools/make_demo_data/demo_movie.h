// The demo tree's movie: a short Smacker file under video/.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// Writes root/video/demo.smk; false (after a message on stderr) on failure.
bool WriteDemoMovie(const std::filesystem::path& root);
// The movie's file: a 76 x 96 picture, the size of the adviser's window.
std::vector<uint8_t> DemoMovieBytes();
// A movie of the same size that holds a caption of a few short lines
// (at most 9 letters each) still for four seconds, for the adviser's
// warnings.
std::vector<uint8_t> DemoCaptionMovieBytes(const std::vector<const char*>& lines);
