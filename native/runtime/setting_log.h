// The one line for a setting whose value is not used, in one form for
// every part that reads one.
#pragma once

#include <cstdint>

// "<part>: <name>=<value> ignored (<what it takes>); using <what is used
// instead>".
void LogSettingIgnored(const char* part, const char* name, const char* value, const char* accepted,
                       const char* used);
// The same line for a value too long for its reader, shown by its length
// ("<300 characters>").
void LogSettingTooLong(const char* part, const char* name, uint32_t length, const char* accepted, const char* used);
