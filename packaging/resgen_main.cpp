// resgen OUT_DIR APP_ID PROGRAM ICON_NAME RELEASE_DATE
// Writes pipdesk's desktop and Windows files from the program's own icon and version data:
//   OUT_DIR/APP_ID.desktop, OUT_DIR/APP_ID.metainfo.xml,
//   OUT_DIR/icons/hicolor/<n>x<n>/apps/ICON_NAME.png for each icon image,
//   OUT_DIR/windows/PROGRAM.rc with OUT_DIR/windows/PROGRAM.ico.
// Exits with 1 and a message on standard error when a file cannot be written.
#include <QImage>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/icon.h"
#include "app/version.h"
#include "packaging/resgen.h"

namespace {

namespace fs = std::filesystem;

bool WriteFile(const fs::path& path, const std::string& bytes) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) std::fprintf(stderr, "resgen: cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

bool WritePng(const fs::path& path, const tk::IconImage& image) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  QImage png(image.size, image.size, QImage::Format_ARGB32);
  for (int y = 0; y < image.size; ++y)
    for (int x = 0; x < image.size; ++x)
      png.setPixel(x, y, image.argb[static_cast<std::size_t>(y * image.size + x)]);
  const bool ok = png.save(QString::fromStdString(path.string()), "PNG");
  if (!ok) std::fprintf(stderr, "resgen: cannot write %s\n", path.c_str());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: resgen OUT_DIR APP_ID PROGRAM ICON_NAME RELEASE_DATE\n");
    return 1;
  }
  const fs::path out = argv[1];
  const pkg::AppNames names{argv[2], argv[3], argv[4], argv[5]};
  const std::string id(names.id), program(names.program), icon(names.icon);

  std::string why;
  const auto ico = pkg::IcoFile(res::kMainframeIcon, res::kIconPalette, &why);
  if (!ico) {
    std::fprintf(stderr, "resgen: the icon cannot be stored as 16 colours: %s\n", why.c_str());
    return 1;
  }

  bool ok = WriteFile(out / (id + ".desktop"), pkg::DesktopEntry(res::kVersionInfo, names));
  ok &= WriteFile(out / (id + ".metainfo.xml"), pkg::Metainfo(res::kVersionInfo, names));
  for (const tk::IconImage& image : res::kMainframeIcon.images) {
    const std::string size = std::to_string(image.size) + "x" + std::to_string(image.size);
    ok &= WritePng(out / "icons" / "hicolor" / size / "apps" / (icon + ".png"), image);
  }
  ok &= WriteFile(out / "windows" / (program + ".ico"), *ico);
  ok &= WriteFile(out / "windows" / (program + ".rc"),
                  pkg::VersionScript(res::kVersionInfo, res::kMainframeIcon.id, program + ".ico"));
  return ok ? 0 : 1;
}
