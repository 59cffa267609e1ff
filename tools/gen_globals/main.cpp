// tools/gen_globals: builds the game image's tables from the manifests.
//   gen_globals generate --root DIR --lock FILE --out DIR MANIFEST...
//     writes DIR/globals_table.cpp, DIR/globals_storage.cpp and
//     DIR/globals_report.txt, and updates the lock file when an AUTO row
//     was placed or moved. With --schema FILE the record schema is read
//     first: its types may be used in the manifests, and DIR/record_types.h
//     and DIR/record_converters.cpp are written from it. Exit 1 with
//     messages naming the rows.
//   gen_globals check-symbols [--fatal] --nm NM --root DIR MANIFEST... -- ARCHIVE...
//     lists every g_/og_ global the archives define that no manifest claims;
//     warnings, or errors (exit 1) with --fatal.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "emit.h"
#include "layout.h"
#include "manifest.h"
#include "records.h"
#include "symbols.h"

namespace {

struct Options {
  std::string mode, root, lock, out, nm, schema;
  bool fatal = false;
  std::vector<std::string> manifests, archives;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  if (argc < 2) return false;
  options.mode = argv[1];
  bool archives = false;
  for (int i = 2; i < argc; ++i) {
    std::string argument = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    if (archives) options.archives.push_back(argument);
    else if (argument == "--") archives = true;
    else if (argument == "--fatal") options.fatal = true;
    else if (argument == "--root") { if (!value(options.root)) return false; }
    else if (argument == "--lock") { if (!value(options.lock)) return false; }
    else if (argument == "--out") { if (!value(options.out)) return false; }
    else if (argument == "--nm") { if (!value(options.nm)) return false; }
    else if (argument == "--schema") { if (!value(options.schema)) return false; }
    else options.manifests.push_back(argument);
  }
  return options.mode == "generate" || options.mode == "check-symbols";
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces the file only when its text changes, through a rename, so builds
// in several build directories never see half a file.
bool WriteIfChanged(const std::string& path, const std::string& text) {
  if (ReadFile(path) == text) return true;
  std::string temporary = path + ".tmp." + std::to_string(getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) return false;
  }
  return std::rename(temporary.c_str(), path.c_str()) == 0;
}

int Fail(const std::vector<std::string>& errors) {
  for (const std::string& error : errors) std::fprintf(stderr, "gen_globals: error: %s\n", error.c_str());
  return 1;
}

std::string Shown(const std::string& path, const std::string& root) {
  if (!root.empty() && path.rfind(root + "/", 0) == 0) return path.substr(root.size() + 1);
  return path;
}

int Generate(const Options& options) {
  std::vector<std::string> errors;
  RecordSchema schema;
  if (!options.schema.empty()) {
    if (!ReadRecordSchema(options.schema, Shown(options.schema, options.root), schema, errors)) return Fail(errors);
    SetActiveRecordSchema(&schema);
  }
  std::vector<Manifest> manifests(options.manifests.size());
  for (size_t i = 0; i < manifests.size(); ++i) ReadManifest(options.manifests[i], options.root, manifests[i], errors);
  if (!errors.empty()) return Fail(errors);
  ImageLayout layout;
  if (!BuildLayout(manifests, ReadFile(options.lock), layout, errors) || !errors.empty()) return Fail(errors);
  for (const std::string& note : layout.notes) std::printf("gen_globals: %s\n", note.c_str());
  bool written = WriteIfChanged(options.out + "/globals_table.cpp", TableSource(layout)) &&
                 WriteIfChanged(options.out + "/globals_storage.cpp", StorageSource(layout)) &&
                 WriteIfChanged(options.out + "/globals_report.txt", ReportText(layout)) &&
                 WriteIfChanged(options.lock, layout.lockText);
  if (written && !options.schema.empty())
    written = WriteIfChanged(options.out + "/record_types.h", RecordTypesHeader(schema)) &&
              WriteIfChanged(options.out + "/record_converters.cpp", RecordConvertersSource(schema));
  if (!written) return Fail({"cannot write into " + options.out});
  return 0;
}

int CheckSymbols(const Options& options) {
  std::vector<std::string> errors;
  std::vector<Manifest> manifests(options.manifests.size());
  for (size_t i = 0; i < manifests.size(); ++i) ReadManifest(options.manifests[i], options.root, manifests[i], errors);
  std::vector<std::string> offenders = UnclaimedGlobals(manifests, options.nm, options.archives, errors);
  if (!errors.empty()) return Fail(errors);
  const char* level = options.fatal ? "error" : "warning";
  for (const std::string& offender : offenders)
    std::printf("gen_globals: %s: global %s is defined outside every manifest: add an IMAGE_ or NATIVE_VAR row\n",
                level, offender.c_str());
  return options.fatal && !offenders.empty() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: gen_globals generate --root DIR --lock FILE --out DIR [--schema FILE] MANIFEST...\n"
                 "       gen_globals check-symbols [--fatal] --nm NM --root DIR MANIFEST... -- ARCHIVE...\n");
    return 2;
  }
  return options.mode == "generate" ? Generate(options) : CheckSymbols(options);
}
