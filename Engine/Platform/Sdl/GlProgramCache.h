#pragma once

#include <epoxy/gl.h>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace engine::sdl {

// Linked programs kept as the driver's own binaries in a folder, one file each, so that later starts load
// them instead of compiling: a driver's GLSL compiler keeps several megabytes of its own once it has run.
// A file of another driver, sources or format, or a damaged one, is not used; the program is compiled and
// the file written again.
class GlProgramCache {
public:
    // Nothing is kept when the folder is empty or the context cannot hand out binaries.
    explicit GlProgramCache(std::filesystem::path folder);

    bool Enabled() const { return !_folder.empty(); }
    // Identifies a program: this context's renderer and version with both stages' sources.
    std::uint64_t Key(std::string_view vertex, std::string_view fragment) const;
    // A linked program made from the kept binary, or 0.
    GLuint Load(std::string_view name, std::uint64_t key) const;
    // Keeps the binary of a linked program (one built with the retrievable hint); false when it cannot.
    bool Store(std::string_view name, std::uint64_t key, GLuint program) const;

    std::filesystem::path FileFor(std::string_view name, std::uint64_t key) const;

private:
    std::filesystem::path _folder;
    std::uint64_t _driverKey = 0;
};

}  // namespace engine::sdl
