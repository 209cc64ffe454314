#pragma once

#include "Engine/Core/Json.h"
#include "Engine/Core/MathUtil.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// Designer values: every *.json file of the game's data folder, read once, by file stem.
// Scene builders and templates read their numbers, lists, colours and curves here.
class DesignData {
public:
    // share/deadlanes/Data beside the executable's folder when installed, else the source tree's data folder.
    static std::filesystem::path DefaultFolder();

    // Reads every file and checks it against its declared shape: unknown members and members of the wrong
    // type are warned about, and missing or mistyped members that have a default get it.
    explicit DesignData(const std::filesystem::path& folder = DefaultFolder());

    bool Has(const std::string& file) const { return _files.count(file) > 0; }
    // The whole file; when it is missing or broken, an error is logged and the file reads as its shape's
    // defaults (an empty object without a shape).
    const engine::Json& File(const std::string& file) const;
    const std::filesystem::path& Folder() const { return _folder; }
    // Warnings the shape checks gave while reading.
    int Warnings() const { return _warnings; }

private:
    std::filesystem::path _folder;
    std::map<std::string, engine::Json> _files;
    std::map<std::string, engine::Json> _defaultsOfMissing;
    int _warnings = 0;
};

// Typed reads with fallbacks: a missing or mistyped member gives the fallback, so a bad edit of a data file
// changes one value, not the whole game. A member that is there but of the wrong type is logged as a warning.
// Members whose file shape gives them a default are always there once read through DesignData.
namespace design {
float Float(const engine::Json& node, const char* key, float fallback = 0.f);
int Int(const engine::Json& node, const char* key, int fallback = 0);
bool Bool(const engine::Json& node, const char* key, bool fallback = false);
std::string Text(const engine::Json& node, const char* key, const std::string& fallback = "");
// [x, y, z]
engine::Vec3 Vec3(const engine::Json& node, const char* key,
                  const engine::Vec3& fallback = engine::Vec3(0.f));
// "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] with components 0..1.
engine::Vec4 Color(const engine::Json& node, const char* key,
                   const engine::Vec4& fallback = engine::Vec4(1.f));
engine::Vec4 ParseColor(const engine::Json& value, const engine::Vec4& fallback);
const engine::Json& Child(const engine::Json& node, const char* key);

// The members a record may have, with their types and defaults: the declared shape of one kind of record.
// Vector is [x, y, z]; Paint a colour or the name of a palette's colour; Records a record of freely named
// records of one shape.
enum class ValueType { Number, Integer, Bool, Text, List, Record, Color, Paint, Curve, Vector, Records };
struct Member;
using Shape = std::vector<Member>;
struct Member {
    const char* Name;
    ValueType Type;
    // The value a missing or mistyped member reads as; null when the reader decides.
    engine::Json Default = nullptr;
    // The members of a Record, of each record of a List or of each record of a Records; null: not checked.
    const Shape* Members = nullptr;
};
// Warns about each member of `record` (and of the records below it that the shape describes) that the
// shape does not name, or that has another type; `where` names the record in the warnings. Gives the
// number of warnings.
int CheckShape(const engine::Json& record, const Shape& shape, const std::string& where);
// Gives every missing or mistyped member that has a default its default, in the records below too.
void FillDefaults(engine::Json& record, const Shape& shape);
}  // namespace design
