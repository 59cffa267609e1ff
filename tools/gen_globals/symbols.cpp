#include "symbols.h"

#include <cstdio>
#include <memory>
#include <set>
#include <sstream>

namespace {

bool IsDataType(char type) {
  static const std::string kinds = "BbDdRrGgSsVvuC";
  return kinds.find(type) != std::string::npos;
}

std::set<std::string> ClaimedNames(const std::vector<Manifest>& manifests) {
  std::set<std::string> names;
  for (const Manifest& manifest : manifests)
    for (const ManifestRow& row : manifest.rows)
      if (row.kind != RowKind::Narrow && row.kind != RowKind::Unwind && row.kind != RowKind::Save &&
          row.kind != RowKind::Func)
        names.insert(row.name);
  return names;
}

std::string Basename(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

}  // namespace

std::string GlobalVariableName(const std::string& demangled) {
  if (demangled.find_first_of(" (<") != std::string::npos &&
      demangled.rfind("(anonymous namespace)::", 0) != 0)
    return "";
  std::string name = demangled.substr(demangled.rfind("::") == std::string::npos ? 0 : demangled.rfind("::") + 2);
  // Some compilers tag a variable's demangled name with its ABI ("g_x[abi:cxx11]").
  if (size_t tag = name.find("[abi:"); tag != std::string::npos && name.back() == ']') name.erase(tag);
  if (name.find_first_of(" ()<>") != std::string::npos) return "";
  if (name.rfind("g_", 0) == 0 || name.rfind("og_", 0) == 0) return name;
  return "";
}

std::vector<std::string> UnclaimedGlobals(const std::vector<Manifest>& manifests, const std::string& nm,
                                          const std::vector<std::string>& archives, std::vector<std::string>& errors) {
  std::set<std::string> claimed = ClaimedNames(manifests);
  std::vector<std::string> offenders;
  std::set<std::string> reported;
  for (const std::string& archive : archives) {
    std::string command = "'" + nm + "' -C --defined-only '" + archive + "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) {
      errors.push_back("cannot run " + nm);
      continue;
    }
    std::string member = Basename(archive);
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe.get()) != nullptr) {
      std::string line(buffer);
      while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
      if (!line.empty() && line.back() == ':') {
        member = Basename(archive) + " " + line.substr(0, line.size() - 1);
        continue;
      }
      std::istringstream fields(line);
      std::string address, type;
      fields >> address >> type;
      std::string symbol;
      std::getline(fields, symbol);
      if (type.size() != 1 || !IsDataType(type[0]) || symbol.size() < 2) continue;
      std::string name = GlobalVariableName(symbol.substr(1));
      if (name.empty() || name.rfind("og_fill_", 0) == 0 || claimed.count(name) != 0) continue;
      if (reported.insert(name + member).second) offenders.push_back(name + " (" + member + ")");
    }
  }
  return offenders;
}
