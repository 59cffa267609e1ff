// compare_traces <recorded trace> <replayed trace>
//
// A trace holds one "F <frame> <hash>" line per frame, each followed by the
// frame's "# ..." lines (the random draw count, the watched variables of
// SALTMARROW_TRACE_GLOBALS, notes such as a mismatch report) and its
// boundary calls. The first frame
// whose line differs, or where one trace ends before the other, is printed
// with both sides' lines. Exit 0 when every frame agrees, 1 at a difference,
// 2 when a trace cannot be read.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A frame's boundary calls (files opened, removed) can run to hundreds of
// lines at a screen's load: the first few say enough.
constexpr size_t kShownCalls = 8;

struct Frame {
  std::string line;                // the "F" line
  std::vector<std::string> notes;  // the lines after it
};

struct Trace {
  std::vector<std::string> head;  // the lines before the first frame
  std::vector<Frame> frames;
};

bool Read(const char* path, Trace* trace) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("F ", 0) == 0) trace->frames.push_back({line, {}});
    else if (!line.empty()) (trace->frames.empty() ? trace->head : trace->frames.back().notes).push_back(line);
  }
  return true;
}

void Show(const char* side, const Frame* frame) {
  if (frame == nullptr) {
    printf("  %s: no such frame\n", side);
    return;
  }
  printf("  %s: %s\n", side, frame->line.c_str());
  size_t calls = 0;
  for (const std::string& note : frame->notes)
    if (note[0] == '#') printf("  %s:   %s\n", side, note.c_str());
    else if (++calls <= kShownCalls) printf("  %s:   %s\n", side, note.c_str());
  if (calls > kShownCalls) printf("  %s:   (%zu more boundary calls)\n", side, calls - kShownCalls);
}

// The last frame's notes of a trace that ends early say why (a mismatch, an
// exhausted stream, a live quit).
void ShowEnd(const char* side, const Trace& trace) {
  if (trace.frames.empty()) {
    printf("  %s holds no frame\n", side);
    for (const std::string& note : trace.head) printf("  %s:   %s\n", side, note.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: compare_traces <recorded trace> <replayed trace>\n");
    return 2;
  }
  Trace recorded, replayed;
  for (int i = 1; i <= 2; ++i)
    if (!Read(argv[i], i == 1 ? &recorded : &replayed)) {
      fprintf(stderr, "compare_traces: cannot read %s\n", argv[i]);
      return 2;
    }
  size_t common = recorded.frames.size() < replayed.frames.size() ? recorded.frames.size() : replayed.frames.size();
  size_t at = 0;
  while (at < common && recorded.frames[at].line == replayed.frames[at].line) ++at;
  if (at == common && recorded.frames.size() == replayed.frames.size()) {
    printf("traces agree: %zu frames\n", common);
    return 0;
  }
  const Frame* left = at < recorded.frames.size() ? &recorded.frames[at] : nullptr;
  const Frame* right = at < replayed.frames.size() ? &replayed.frames[at] : nullptr;
  if (at < common)
    printf("first difference at frame %zu (the frames before it agree)\n", at + 1);
  else
    printf("the %s trace ends after frame %zu; the %s one goes on to frame %zu\n",
           right == nullptr ? "replayed" : "recorded", at, right == nullptr ? "recorded" : "replayed",
           right == nullptr ? recorded.frames.size() : replayed.frames.size());
  if (at > 0) {
    printf("frame %zu, the last that agrees:\n", at);
    Show("recorded", &recorded.frames[at - 1]);
    Show("replayed", &replayed.frames[at - 1]);
  }
  printf("frame %zu:\n", at + 1);
  Show("recorded", left);
  Show("replayed", right);
  ShowEnd("recorded", recorded);
  ShowEnd("replayed", replayed);
  return 1;
}
