// The generated outputs: the table source, the storage source (zero-filled
// rows and fills), and the readable report.
#pragma once

#include <string>

#include "layout.h"

std::string TableSource(const ImageLayout& layout);
std::string StorageSource(const ImageLayout& layout);
std::string ReportText(const ImageLayout& layout);
