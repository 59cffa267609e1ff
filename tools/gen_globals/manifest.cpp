#include "manifest.h"

#include <cstdlib>
#include <fstream>
#include <map>

namespace {

std::string Trim(const std::string& text) {
  size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

bool ParseNumber(const std::string& text, uint32_t& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  unsigned long long parsed = std::strtoull(text.c_str(), &end, 0);
  if (*end != 0 || parsed > 0xffffffffull) return false;
  value = static_cast<uint32_t>(parsed);
  return true;
}

bool IsIdentifier(const std::string& text) {
  if (text.empty() || (!isalpha(static_cast<unsigned char>(text[0])) && text[0] != '_')) return false;
  for (char c : text)
    if (!isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

// Field names, each with an optional [index], joined by '.'.
bool IsFieldPath(const std::string& text) {
  if (text.empty() || text.front() == '.' || text.back() == '.') return false;
  for (char c : text)
    if (!isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.' && c != '[' && c != ']') return false;
  return text.find("..") == std::string::npos;
}

struct Shape {
  RowKind kind;
  size_t arguments;
};

const std::map<std::string, Shape>& Shapes() {
  static const std::map<std::string, Shape> shapes = {
      {"IMAGE_VAR", {RowKind::Var, 3}},       {"IMAGE_ARRAY", {RowKind::Array, 4}},
      {"IMAGE_ZERO", {RowKind::Zero, 3}},     {"IMAGE_ZERO_ARRAY", {RowKind::ZeroArray, 4}},
      {"IMAGE_ALIAS", {RowKind::Alias, 5}},   {"IMAGE_NARROW", {RowKind::Narrow, 3}},
      {"IMAGE_FIELD", {RowKind::Field, 3}},   {"GAME_FUNC", {RowKind::Func, 2}},
      {"GAME_FUNC_SPAN", {RowKind::Func, 3}},
      {"NATIVE_VAR", {RowKind::Native, 1}},   {"IMAGE_UNWIND", {RowKind::Unwind, 1}},
      {"SAVE_RANGE", {RowKind::Save, 3}},
  };
  return shapes;
}

bool ParseAddress(const std::string& text, ManifestRow& row) {
  if (text == "AUTO") {
    row.autoAddress = true;
    return true;
  }
  return ParseNumber(text, row.address);
}

// Fills the row from the macro's arguments; an empty string when they fit.
std::string FillRow(RowKind kind, const std::vector<std::string>& a, ManifestRow& row) {
  row.kind = kind;
  switch (kind) {
    case RowKind::Var:
    case RowKind::Zero:
    case RowKind::Array:
    case RowKind::ZeroArray:
      if (!ParseAddress(a[0], row)) return "bad address '" + a[0] + "'";
      row.type = a[1];
      row.name = a[2];
      if (a.size() == 4 && (!ParseNumber(a[3], row.count) || row.count == 0)) return "bad count '" + a[3] + "'";
      break;
    case RowKind::Alias:
      row.block = a[0];
      if (!ParseNumber(a[1], row.offset)) return "bad offset '" + a[1] + "'";
      row.type = a[2];
      row.name = a[3];
      if (!ParseNumber(a[4], row.count) || row.count == 0) return "bad count '" + a[4] + "'";
      break;
    case RowKind::Field:
      row.block = a[0];
      row.target = a[1];
      row.name = a[2];
      if (!IsIdentifier(row.block) || !IsFieldPath(row.target)) return "bad field '" + a[1] + "'";
      break;
    case RowKind::Narrow:
      row.block = a[0];
      if (!ParseNumber(a[1], row.offset)) return "bad offset '" + a[1] + "'";
      row.target = a[2];
      row.name = a[0] + "+" + a[1];
      return IsIdentifier(row.block) && IsIdentifier(row.target) ? "" : "bad name";
    case RowKind::Unwind:
      row.target = a[0];
      row.name = a[0];
      break;
    case RowKind::Func:
      if (!ParseAddress(a[0], row)) return "bad address '" + a[0] + "'";
      row.name = a[1];
      if (a.size() == 3 && (row.autoAddress || !ParseNumber(a[2], row.codeSpan) || row.codeSpan == 0))
        return "bad span '" + a[2] + "' (a fixed address and a positive length)";
      break;
    case RowKind::Native:
      row.name = a[0];
      break;
    case RowKind::Save:
      if (a[0].size() < 2 || a[0].front() != '"' || a[0].back() != '"') return "the range's name must be quoted";
      row.name = a[0].substr(1, a[0].size() - 2);
      if (!ParseNumber(a[1], row.address) || !ParseNumber(a[2], row.count) || row.count == 0)
        return "bad range '" + a[1] + ", " + a[2] + "'";
      return row.name.find('"') == std::string::npos ? "" : "bad range name";
  }
  if (!IsIdentifier(row.name)) return "bad name '" + row.name + "'";
  return "";
}

// One manifest line: MACRO(arguments), then nothing but a comment.
std::string ParseLine(const std::string& text, ManifestRow& row) {
  size_t open = text.find('(');
  size_t close = text.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close < open) return "expected MACRO(...)";
  if (!Trim(text.substr(close + 1)).empty()) return "text after the closing parenthesis";
  std::string macro = Trim(text.substr(0, open));
  auto shape = Shapes().find(macro);
  if (shape == Shapes().end()) return "unknown line kind '" + macro + "'";
  std::vector<std::string> arguments;
  std::string inner = text.substr(open + 1, close - open - 1);
  size_t from = 0;
  for (;;) {
    size_t comma = inner.find(',', from);
    arguments.push_back(Trim(inner.substr(from, comma == std::string::npos ? std::string::npos : comma - from)));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  if (arguments.size() != shape->second.arguments)
    return macro + " takes " + std::to_string(shape->second.arguments) + " arguments";
  return FillRow(shape->second.kind, arguments, row);
}

}  // namespace

bool ReadManifest(const std::string& path, const std::string& root, Manifest& manifest,
                  std::vector<std::string>& errors) {
  std::ifstream in(path);
  if (!in) {
    errors.push_back(path + ": cannot be read");
    return false;
  }
  // Paths in messages and outputs are relative to the source root, so the
  // generated files read the same in every checkout.
  std::string shown = path;
  if (!root.empty() && shown.rfind(root + "/", 0) == 0) shown = shown.substr(root.size() + 1);
  manifest.path = shown;
  std::string directory = shown.substr(0, shown.find_last_of('/') + 1);
  if (directory.rfind("native/", 0) == 0) directory = directory.substr(7);
  manifest.headerPath = directory + "image_vars.h";
  size_t before = errors.size();
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    size_t comment = text.find("//");
    if (comment != std::string::npos) text = text.substr(0, comment);
    text = Trim(text);
    if (text.empty() || text[0] == '#') continue;
    ManifestRow row;
    row.file = shown;
    row.line = number;
    std::string problem = ParseLine(text, row);
    if (!problem.empty()) {
      errors.push_back(shown + ":" + std::to_string(number) + ": " + problem);
      continue;
    }
    manifest.rows.push_back(row);
  }
  return errors.size() == before;
}
