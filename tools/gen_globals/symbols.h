// The check that every g_/og_ global of the built libraries is claimed by a
// manifest row: it reads the libraries' symbols with nm.
#pragma once

#include <string>
#include <vector>

#include "manifest.h"

// The offenders, one line each ("name (library member)").
std::vector<std::string> UnclaimedGlobals(const std::vector<Manifest>& manifests, const std::string& nm,
                                          const std::vector<std::string>& archives, std::vector<std::string>& errors);

// The variable name of one demangled nm symbol, or "" when it is no
// namespace-scope g_/og_ variable (functions' local statics and guard
// variables are not globals).
std::string GlobalVariableName(const std::string& demangled);
