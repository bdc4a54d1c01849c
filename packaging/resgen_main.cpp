// resgen OUT_DIR KEY=VALUE...
// Writes pipdesk's desktop and Windows files from the program's own icon and version data:
//   OUT_DIR/APP_ID.desktop, OUT_DIR/APP_ID.metainfo.xml,
//   OUT_DIR/icons/hicolor/<n>x<n>/apps/APP_ID.png for each n of icon_sizes,
//   OUT_DIR/icons/hicolor/scalable/apps/APP_ID.svg,
//   OUT_DIR/windows/PROGRAM.rc with OUT_DIR/windows/PROGRAM.ico.
// The keys: id, program, window_class, console_program, version, release_date, homepage,
// bugtracker, icon_sizes (16;32;48), shots_dir (the screenshots, to read their sizes),
// shots_url (where they are published) and release_notes (a file of what the release brings,
// one note a line). Example:
//   resgen out id=io.github.pipdice.pipdesk program=pipdesk icon_sizes=16;32 ...
// Exits with 1 and a message on standard error when a key is missing or a file cannot be
// written or read.
#include <QImage>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/icon.h"
#include "app/version.h"
#include "packaging/resgen.h"
#include "packaging/win_resources.h"

namespace {

namespace fs = std::filesystem;

// The screenshots the AppStream record shows, as the screenshot tool names them.
struct ShotFile {
  const char* file;
  const char* caption;
};
constexpr ShotFile kShots[] = {
    {"pipdesk_startup_2x.png", "The dice panel as it opens"},
    {"pipdesk_rolled_2x.png", "Every column shown, after a roll of 20 twenty-sided dice"},
    {"pipdesk_dark_2x.png", "The same roll in a dark desktop palette"},
};

bool WriteFile(const fs::path& path, const std::string& bytes) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) std::fprintf(stderr, "resgen: cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

bool WritePng(const fs::path& path, int size, const std::vector<uint32_t>& argb) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  QImage png(size, size, QImage::Format_ARGB32);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) png.setPixel(x, y, argb[static_cast<std::size_t>(y * size + x)]);
  const bool ok = png.save(QString::fromStdString(path.string()), "PNG");
  if (!ok) std::fprintf(stderr, "resgen: cannot write %s\n", path.c_str());
  return ok;
}

// The notes of `path`, one a line, empty lines left out; false with a message when unreadable.
bool ReadNotes(const std::string& path, std::vector<std::string>* notes) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "resgen: cannot read the release notes %s\n", path.c_str());
    return false;
  }
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) notes->push_back(line);
  return true;
}

// "16;32;48" -> {16, 32, 48}; an entry that is not a size from 1 to 1024 is refused.
bool ParseSizes(const std::string& text, std::vector<int>* sizes) {
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find(';', at), text.size());
    const std::string item = text.substr(at, end - at);
    if (item.empty() || item.find_first_not_of("0123456789") != std::string::npos ||
        item.size() > 4 || std::stoi(item) < 1 || std::stoi(item) > 1024) {
      std::fprintf(stderr, "resgen: '%s' is no icon size (1 to 1024)\n", item.c_str());
      return false;
    }
    sizes->push_back(std::stoi(item));
    at = end + 1;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: resgen OUT_DIR KEY=VALUE...\n");
    return 1;
  }
  const fs::path out = argv[1];
  std::map<std::string, std::string> keys;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    const std::size_t eq = arg.find('=');
    if (eq == std::string::npos) {
      std::fprintf(stderr, "resgen: '%s' is not KEY=VALUE\n", argv[i]);
      return 1;
    }
    keys[arg.substr(0, eq)] = arg.substr(eq + 1);
  }
  for (const char* key :
       {"id", "program", "window_class", "console_program", "version", "release_date", "homepage",
        "bugtracker", "icon_sizes", "shots_dir", "shots_url", "release_notes"}) {
    if (keys[key].empty()) {
      std::fprintf(stderr, "resgen: no %s=\n", key);
      return 1;
    }
  }
  std::vector<int> sizes;
  if (!ParseSizes(keys["icon_sizes"], &sizes)) return 1;

  std::vector<std::string> notes;
  if (!ReadNotes(keys["release_notes"], &notes)) return 1;
  const std::vector<std::string_view> note_views(notes.begin(), notes.end());

  std::vector<pkg::Screenshot> shots;
  std::vector<std::string> urls;
  urls.reserve(std::size(kShots));
  for (const ShotFile& shot : kShots) {
    const fs::path file = fs::path(keys["shots_dir"]) / shot.file;
    const QImage picture(QString::fromStdString(file.string()));
    if (picture.isNull()) {
      std::fprintf(stderr, "resgen: cannot read the screenshot %s\n", file.c_str());
      return 1;
    }
    urls.push_back(keys["shots_url"] + "/" + shot.file);
    shots.push_back({urls.back(), picture.width(), picture.height(), shot.caption});
  }

  const std::string id = keys["id"], program = keys["program"];
  const pkg::AppNames names{id,
                            program,
                            keys["window_class"],
                            id,
                            keys["console_program"],
                            keys["version"],
                            keys["release_date"],
                            keys["homepage"],
                            keys["bugtracker"],
                            shots,
                            note_views};

  std::string why;
  const auto ico = pkg::IcoFile(res::kMainframeIcon, res::kIconPalette, &why);
  if (!ico) {
    std::fprintf(stderr, "resgen: the icon cannot be stored as 16 colours: %s\n", why.c_str());
    return 1;
  }

  bool ok = WriteFile(out / (id + ".desktop"), pkg::DesktopEntry(res::kVersionInfo, names));
  ok &= WriteFile(out / (id + ".metainfo.xml"), pkg::Metainfo(res::kVersionInfo, names));
  const fs::path theme = out / "icons" / "hicolor";
  for (const int n : sizes) {
    const std::string size = std::to_string(n) + "x" + std::to_string(n);
    const tk::IconImage& image = pkg::ImageFor(res::kMainframeIcon, n);
    ok &= WritePng(theme / size / "apps" / (id + ".png"), n, pkg::ScaledImage(image, n));
  }
  const tk::IconImage& largest = pkg::ImageFor(res::kMainframeIcon, 0);
  ok &= WriteFile(theme / "scalable" / "apps" / (id + ".svg"), pkg::IconSvg(largest));
  if (!pkg::WriteWindowsResources(out / "windows", program, &why)) {
    std::fprintf(stderr, "resgen: %s\n", why.c_str());
    ok = false;
  }
  return ok ? 0 : 1;
}
