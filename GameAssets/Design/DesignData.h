#pragma once

#include "Engine/Core/Json.h"
#include "Engine/Core/MathUtil.h"

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>

// Designer values: every *.json file of the game's data folder, read once, by file stem.
// Scene builders and templates read their numbers, lists, colours and curves here.
class DesignData {
public:
    // share/deadlanes/Data beside the executable's folder when installed, else the source tree's data folder.
    static std::filesystem::path DefaultFolder();

    explicit DesignData(const std::filesystem::path& folder = DefaultFolder());

    bool Has(const std::string& file) const { return _files.count(file) > 0; }
    // The whole file; an empty object (and an error logged once) when it is missing or broken.
    const engine::Json& File(const std::string& file) const;
    const std::filesystem::path& Folder() const { return _folder; }

private:
    std::filesystem::path _folder;
    std::map<std::string, engine::Json> _files;
};

// Typed reads with fallbacks: a missing or mistyped member gives the fallback, so a bad edit of a data file
// changes one value, not the whole game. A member that is there but of the wrong type is logged as a warning.
namespace design {
float Float(const engine::Json& node, const char* key, float fallback);
int Int(const engine::Json& node, const char* key, int fallback);
bool Bool(const engine::Json& node, const char* key, bool fallback);
std::string Text(const engine::Json& node, const char* key, const std::string& fallback);
// [x, y, z]
engine::Vec3 Vec3(const engine::Json& node, const char* key, const engine::Vec3& fallback);
// "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] with components 0..1.
engine::Vec4 Color(const engine::Json& node, const char* key, const engine::Vec4& fallback);
engine::Vec4 ParseColor(const engine::Json& value, const engine::Vec4& fallback);
const engine::Json& Child(const engine::Json& node, const char* key);

// The members a record may have, with their types: the declared shape of one kind of record.
enum class ValueType { Number, Integer, Bool, Text, List, Record, Color, Curve };
struct Member {
    const char* Name;
    ValueType Type;
};
// Warns about each member of `record` that the shape does not name, or that has another type; `where`
// names the record in the warnings. Gives the number of warnings.
int CheckShape(const engine::Json& record, std::initializer_list<Member> shape, const std::string& where);
}  // namespace design
