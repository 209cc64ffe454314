// Draws the game's logo as the application icons: deadlanes-icons OUTDIR SIZE... writes OUTDIR/SIZE.png.
#include "Engine/Platform/Sdl/ScreenshotWriter.h"
#include "GameAssets/Prefabs/UI/UiArt.h"
#include "GameAssets/Prefabs/UI/UiTheme.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

// Returns 0 when all icons are written, 2 for bad arguments and 1 when a file cannot be written.
// Sizes are checked one at a time as they are drawn, so icons made before a bad size stay on disk.
int main(int argc, char** argv) {
    if (argc >= 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::puts(
            "Usage: deadlanes-icons OUTDIR SIZE...\nWrites the game's icon as OUTDIR/SIZE.png for each "
            "size.");
        return 0;
    }
    if (argc < 3) {
        std::fputs(
            "deadlanes-icons: needs a folder and at least one size\nUsage: deadlanes-icons OUTDIR SIZE...\n",
            stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const UiPalette colors;
    for (int i = 2; i < argc; ++i) {
        const std::string_view text = argv[i];
        int size = 0;
        const auto parsed = std::from_chars(text.data(), text.data() + text.size(), size);
        // from_chars stops at the first character that is not part of the number, so "64px" parses
        // as 64 and is rejected only because the end pointer falls short. An empty or overflowing
        // argument sets the error code instead.
        if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size() || size < 8 || size > 1024) {
            std::fprintf(stderr, "deadlanes-icons: '%s' is not a size from 8 to 1024\n", argv[i]);
            return 2;
        }
        const auto logo = ui_art::Logo(size, colors.Accent, colors.Warning);
        engine::sdl::RgbaImage image{logo->Width(), logo->Height(), logo->Pixels()};
        // The name comes from the parsed number, not the argument's text: "064" writes 64.png.
        const auto path = folder / (std::to_string(size) + ".png");
        if (!engine::sdl::ScreenshotWriter::WritePng(image, path)) {
            std::fprintf(stderr, "deadlanes-icons: cannot write %s\n", path.string().c_str());
            return 1;
        }
    }
    return 0;
}
