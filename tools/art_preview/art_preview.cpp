// hexpop_art_preview: rasterises every SVG in a folder at a chosen size and
// lays the results out as a grid on one PNG contact sheet, so the art can be
// checked exactly as the game's loader draws it.
//
// Usage: hexpop_art_preview <folder> <out.png> [cell_px] [background] [vision]
//   cell_px     size of one grid cell in pixels (default 128); each picture
//               is fitted into the cell keeping its aspect ratio
//   background  dark | light | both (default both: each picture is shown
//               once on a dark and once on a light cell, side by side), or an
//               SVG file (a scene background) stretched behind the whole sheet
//   vision      normal (default) | protan | deutan | tritan: shows the sheet
//               as a viewer with that colour-vision deficiency sees it
//               (Machado, Oliveira and Fernandes 2009, full severity)

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// ParseOptions overwrites a field when its argument is present, so the initialisers here are the
// defaults for cell size, background and vision.
struct Options {
  fs::path folder;
  fs::path output;
  int cellPx = 128;
  std::string background = "both";
  std::string vision = "normal";
};

// The extension alone decides, and the comparison is case-sensitive: "sky.svg" is a picture
// background, "sky.SVG" is not and ParseOptions turns it down. Whether the file can be opened
// shows later, in DrawBackdrop.
bool IsPictureBackground(const std::string& background) {
  return fs::path(background).extension() == ".svg";
}

// Linear-RGB matrices of the simulated deficiencies.
struct VisionMatrix {
  const char* name;
  // Stored row by row: the first three weights make the new red from linear red, green and blue,
  // the next three the green, the last three the blue. Each row sums to about 1, so white and
  // greys stay practically unchanged.
  float m[9];
};
constexpr VisionMatrix kVisions[] = {
    {"protan",
     {0.152286f, 1.052583f, -0.204868f, 0.114503f, 0.786281f, 0.099216f, -0.003882f, -0.048116f,
      1.051998f}},
    {"deutan",
     {0.367322f, 0.860646f, -0.227968f, 0.280085f, 0.672501f, 0.047413f, -0.011820f, 0.042940f,
      0.968881f}},
    {"tritan",
     {1.255528f, -0.076749f, -0.178779f, -0.078411f, 0.930809f, 0.147602f, 0.004733f, 0.691367f,
      0.303900f}},
};

// Returns a pointer into the static table. "normal" has no entry and gives null just like an
// unknown word, so ParseOptions tests for "normal" first, and MakeSheet takes null to mean that
// the colours stay as drawn.
const VisionMatrix* FindVision(const std::string& name) {
  for (const VisionMatrix& vision : kVisions) {
    if (name == vision.name) return &vision;
  }
  return nullptr;
}

constexpr int kColumns = 8;
constexpr int kGap = 4;
constexpr SDL_Color kDark{34, 30, 52, 255};
constexpr SDL_Color kLight{236, 238, 244, 255};
constexpr SDL_Color kSheet{90, 90, 90, 255};

bool ParseOptions(int argc, char** argv, Options& options) {
  if (argc < 3) return false;
  options.folder = argv[1];
  options.output = argv[2];
  // atoi gives 0 for text that is no number, so "abc" ends up as the minimum of 8 pixels rather
  // than as an error.
  if (argc > 3) options.cellPx = std::max(8, std::atoi(argv[3]));
  if (argc > 4) options.background = argv[4];
  if (argc > 5) options.vision = argv[5];
  if (options.vision != "normal" && FindVision(options.vision) == nullptr) return false;
  return options.background == "dark" || options.background == "light" ||
         options.background == "both" || IsPictureBackground(options.background);
}

std::vector<fs::path> FindSvgFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".svg") {
      files.push_back(entry.path());
    }
  }
  // Directory iteration has no defined order; sorting keeps the cells and the printed indices the
  // same from run to run.
  std::sort(files.begin(), files.end());
  return files;
}

// Reads the picture's natural size so that it can be fitted into a cell
// without distortion.
bool NaturalSize(const fs::path& file, int& width, int& height) {
  SDL_RWops* stream = SDL_RWFromFile(file.string().c_str(), "rb");
  if (stream == nullptr) return false;
  // Size 0 by 0 asks the loader for the size given in the SVG itself. The loader leaves the stream
  // open, so it is closed here whether or not loading worked.
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, 0, 0);
  SDL_RWclose(stream);
  if (surface == nullptr) return false;
  width = surface->w;
  height = surface->h;
  SDL_FreeSurface(surface);
  return width > 0 && height > 0;
}

// The caller owns the returned surface; null means the file could not be opened or drawn. The
// picture is loaded twice, once to learn its proportions and once at the final size, so the vector
// art is drawn sharply instead of being scaled as pixels.
SDL_Surface* Rasterise(const fs::path& file, int cellPx) {
  int width = 0;
  int height = 0;
  if (!NaturalSize(file, width, height)) return nullptr;
  // The longer side fills the cell: a 200 by 100 picture in a 128 pixel cell has scale 0.64 and
  // becomes 128 by 64.
  const double scale = static_cast<double>(cellPx) / std::max(width, height);
  // Adding 0.5 rounds to the nearest pixel. The minimum of 1 matters for very thin pictures: 1000
  // by 2 at 128 pixels would give a height of 0, which the loader does not take as a real size.
  const int fitW = std::max(1, static_cast<int>(width * scale + 0.5));
  const int fitH = std::max(1, static_cast<int>(height * scale + 0.5));
  SDL_RWops* stream = SDL_RWFromFile(file.string().c_str(), "rb");
  if (stream == nullptr) return nullptr;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, fitW, fitH);
  SDL_RWclose(stream);
  return surface;
}

void FillRect(SDL_Surface* sheet, const SDL_Rect& rect, SDL_Color colour) {
  SDL_FillRect(sheet, &rect, SDL_MapRGBA(sheet->format, colour.r, colour.g, colour.b, colour.a));
}

void DrawCell(SDL_Surface* sheet, SDL_Surface* picture, int x, int y, int cellPx,
              SDL_Color background) {
  SDL_Rect cell{x, y, cellPx, cellPx};
  // SDL_FillRect overwrites instead of blending, so a fully transparent background has to be
  // skipped or it would wipe out the backdrop under the cell.
  if (background.a > 0) FillRect(sheet, cell, background);
  if (picture == nullptr) {
    // A magenta bar marks a picture that failed to load, so its place in the grid stays visible.
    // In a 128 pixel cell it is 64 by 4 pixels.
    SDL_Rect cross{x + cellPx / 4, y + cellPx / 2 - 2, cellPx / 2, 4};
    FillRect(sheet, cross, SDL_Color{255, 0, 255, 255});
    return;
  }
  // Centres the shorter side: a 128 by 64 picture in a 128 pixel cell starts 32 pixels down.
  SDL_Rect target{x + (cellPx - picture->w) / 2, y + (cellPx - picture->h) / 2, picture->w,
                  picture->h};
  SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(picture, nullptr, sheet, &target);
}

// The length of this list also sets how many neighbouring cells MakeSheet gives each picture.
// Alpha 0 tells DrawCell to leave the backdrop showing.
std::vector<SDL_Color> CellBackgrounds(const std::string& choice) {
  if (IsPictureBackground(choice)) return {SDL_Color{0, 0, 0, 0}};
  if (choice == "dark") return {kDark};
  if (choice == "light") return {kLight};
  return {kDark, kLight};
}

// The scene background stretched over the whole sheet.
bool DrawBackdrop(SDL_Surface* sheet, const std::string& file) {
  SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
  if (stream == nullptr) return false;
  SDL_Surface* backdrop = IMG_LoadSizedSVG_RW(stream, sheet->w, sheet->h);
  SDL_RWclose(stream);
  if (backdrop == nullptr) return false;
  SDL_Rect whole{0, 0, sheet->w, sheet->h};
  // Stretches whatever size the loader returned to the full sheet, without regard to its
  // proportions.
  SDL_BlitScaled(backdrop, nullptr, sheet, &whole);
  SDL_FreeSurface(backdrop);
  return true;
}

float ToLinear(Uint8 value) {
  return std::pow(value / 255.0f, 2.2f);
}
// The clamp is needed because the matrices can leave the range 0 to 1: pure green gives a protan
// red of 1.052583, pure blue one of -0.204868, and a negative base has no real fractional power.
Uint8 ToDisplay(float value) {
  return static_cast<Uint8>(std::lround(255 * std::pow(std::clamp(value, 0.0f, 1.0f), 1 / 2.2f)));
}

void Simulate(SDL_Surface* sheet, const VisionMatrix& vision) {
  SDL_LockSurface(sheet);
  for (int y = 0; y < sheet->h; ++y) {
    // Rows are found through pitch, since a row may take more bytes than four times the width.
    auto* row = static_cast<Uint8*>(sheet->pixels) + y * sheet->pitch;
    for (int x = 0; x < sheet->w; ++x) {
      Uint8* px = row + 4 * x;  // RGBA32: bytes R, G, B, A
      // All three channels are read before the first is written, because each result depends on
      // all of them. Alpha is left alone.
      const float r = ToLinear(px[0]), g = ToLinear(px[1]), b = ToLinear(px[2]);
      const float* m = vision.m;
      px[0] = ToDisplay(m[0] * r + m[1] * g + m[2] * b);
      px[1] = ToDisplay(m[3] * r + m[4] * g + m[5] * b);
      px[2] = ToDisplay(m[6] * r + m[7] * g + m[8] * b);
    }
  }
  SDL_UnlockSurface(sheet);
}

int MakeSheet(const Options& options) {
  const std::vector<fs::path> files = FindSvgFiles(options.folder);
  if (files.empty()) {
    std::fprintf(stderr, "no SVG files under %s\n", options.folder.string().c_str());
    return 1;
  }
  const std::vector<SDL_Color> backgrounds = CellBackgrounds(options.background);
  const int cellsPerFile = static_cast<int>(backgrounds.size());
  const int cells = static_cast<int>(files.size()) * cellsPerFile;
  // The width is a multiple of cellsPerFile, so a dark and light pair stays on one row. Ten files
  // on both backgrounds make 20 cells, 8 columns and 3 rows; three files make 6 cells in one row.
  const int columns = std::min(cells, std::max(1, kColumns / cellsPerFile) * cellsPerFile);
  const int rows = (cells + columns - 1) / columns;
  const int step = options.cellPx + kGap;
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, columns * step + kGap, rows * step + kGap,
                                                      32, SDL_PIXELFORMAT_RGBA32);
  if (sheet == nullptr) return 1;
  FillRect(sheet, SDL_Rect{0, 0, sheet->w, sheet->h}, kSheet);
  int failures = 0;
  // A missing backdrop does not stop the run: the plain sheet colour shows instead, and the
  // failure still makes the exit status 1.
  if (IsPictureBackground(options.background) && !DrawBackdrop(sheet, options.background)) {
    std::fprintf(stderr, "failed: %s (%s)\n", options.background.c_str(), IMG_GetError());
    ++failures;
  }
  for (size_t i = 0; i < files.size(); ++i) {
    SDL_Surface* picture = Rasterise(files[i], options.cellPx);
    if (picture == nullptr) {
      std::fprintf(stderr, "failed: %s (%s)\n", files[i].string().c_str(), IMG_GetError());
      ++failures;
    }
    for (int b = 0; b < cellsPerFile; ++b) {
      const int cell = static_cast<int>(i) * cellsPerFile + b;
      DrawCell(sheet, picture, kGap + (cell % columns) * step, kGap + (cell / columns) * step,
               options.cellPx, backgrounds[b]);
    }
    std::printf("%2zu %s\n", i, files[i].filename().string().c_str());
    // The surface is freed after all its cells are drawn; SDL_FreeSurface accepts the null of a
    // failed picture.
    SDL_FreeSurface(picture);
  }
  // Runs once everything is drawn, so backdrop, gaps and failure marks are converted along with
  // the art.
  if (const VisionMatrix* vision = FindVision(options.vision)) Simulate(sheet, *vision);
  const int saved = IMG_SavePNG(sheet, options.output.string().c_str());
  SDL_FreeSurface(sheet);
  if (saved != 0) {
    std::fprintf(stderr, "cannot write %s: %s\n", options.output.string().c_str(), IMG_GetError());
    return 1;
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: %s <folder> <out.png> [cell_px] [dark|light|both|background.svg] "
                 "[normal|protan|deutan|tritan]\n",
                 argv[0]);
    return 2;
  }
  // No SDL subsystem is requested, as drawing to surfaces needs no window. IMG_Init returns the
  // formats it could start, so 0 means there is no PNG support.
  if (SDL_Init(0) != 0 || IMG_Init(IMG_INIT_PNG) == 0) {
    std::fprintf(stderr, "SDL start failed: %s\n", SDL_GetError());
    return 1;
  }
  const int result = MakeSheet(options);
  IMG_Quit();
  SDL_Quit();
  return result;
}
