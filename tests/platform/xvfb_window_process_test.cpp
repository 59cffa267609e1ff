// One real X display (Xvfb): an 800x600 window shows a known frame and the
// pixels read back from the renderer are that frame.
#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/frame_upload.h"
#include "platform/sdl_pump.h"
#include "platform/sdl_window.h"
#include "platform/window.h"
#include "platform/window_state.h"

namespace {

std::string FindXvfb() {
  const char* path = getenv("PATH");
  std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    std::string candidate = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start) + "/Xvfb";
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return "";
}

// Starts Xvfb on a free display it picks itself; answers the display number.
int StartXvfb(const std::string& program, pid_t* pid) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  *pid = fork();
  if (*pid == 0) {
    // A test that dies without its clean-up (a sanitizer's halt) takes the
    // server with it, or the server would hold the test runner's output open.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    close(fds[0]);
    std::string fd = std::to_string(fds[1]);
    execl(program.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  std::string text;
  pollfd p{fds[0], POLLIN, 0};
  while (text.find('\n') == std::string::npos && poll(&p, 1, 10000) == 1) {
    char c[16];
    ssize_t n = read(fds[0], c, sizeof c);
    if (n <= 0) break;
    text.append(c, static_cast<size_t>(n));
  }
  close(fds[0]);
  return text.empty() ? -1 : atoi(text.c_str());
}

// Stops the server however the test ends.
struct ServerGuard {
  pid_t pid = 0;
  ~ServerGuard() {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
};

LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

// Keeps the GL drivers the renderer loaded (Mesa's *_dri.so) mapped until
// the process ends. They are unloaded at SDL_Quit with state still
// allocated; with their globals gone, the leak checker would report that
// state as lost, from frames it can no longer name or suppress.
void KeepGlDriversLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_name != nullptr && strstr(info->dlpi_name, "_dri.so") != nullptr)
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

uint32_t Expected(int x, int y) {
  static const uint32_t kQuadrants[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
  if (x == y) return 0xFF123456;  // a diagonal catches flips and offsets
  return kQuadrants[(y >= 300 ? 2 : 0) + (x >= 400 ? 1 : 0)];
}

}  // namespace

TEST(XvfbWindow, PresentedFrameReadsBack) {
  std::string xvfb = FindXvfb();
  if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (apt-get install xvfb); the X display test is skipped";
  ServerGuard server;
  int display = StartXvfb(xvfb, &server.pid);
  ASSERT_GE(display, 0) << "Xvfb did not start";
  std::string displayName = std::string(":").append(std::to_string(display));
  setenv("DISPLAY", displayName.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  unsetenv("SALTMARROW_WINDOW_SCALE");

  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = Procedure;
  windowClass.lpszClassName = "Xvfb";
  RegisterClassA(&windowClass);
  HWND window = CreateWindowExA(0, "Xvfb", "Xvfb", 0, 0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  ASSERT_NE(g_win.renderer, nullptr);
  KeepGlDriversLoaded();
  int width = 0, height = 0;
  SDL_GetWindowSize(WindowSdlWindow(), &width, &height);
  EXPECT_EQ(width, 800);
  EXPECT_EQ(height, 600);

  std::vector<uint32_t> frame(800 * 600);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) frame[y * 800 + x] = Expected(x, y);
  WindowPresentRgba(frame.data(), 800, 600);
  PumpSdl();
  EXPECT_EQ(g_uploadCount, 1u);

  // Draw the uploaded texture once more and read the target back.
  SDL_RenderClear(g_win.renderer);
  SDL_RenderCopy(g_win.renderer, g_win.texture, nullptr, nullptr);
  std::vector<uint32_t> back(800 * 600);
  ASSERT_EQ(SDL_RenderReadPixels(g_win.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, back.data(), 800 * 4), 0)
      << SDL_GetError();
  int wrong = 0;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x)
      if ((back[y * 800 + x] | 0xFF000000) != Expected(x, y) && ++wrong <= 5)
        ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << back[y * 800 + x] << " expected "
                      << Expected(x, y);
  EXPECT_EQ(wrong, 0);

  WindowShutdown();
}
