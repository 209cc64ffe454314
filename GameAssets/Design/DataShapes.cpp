/*
 * Builds, on first use, the tables of allowed members, types and defaults for the data files, and
 * finds them by file stem. Each builder keeps its tables as function-local statics, and a parent
 * table points at its nested ones by raw address, so a nested table must be static too and
 * declared before its parent. A lookup goes from the stem through a map of functions to one
 * builder. DesignData uses the result twice, to check a parsed file and then to fill its gaps.
 */
#include "GameAssets/Design/DataShapes.h"

#include "GameAssets/Design/ArtShape.h"
#include "GameAssets/Design/UiShape.h"

#include <map>

namespace datashapes {
using design::Shape;
using design::ValueType;
using engine::Json;

// Gives a JSON array of exactly three numbers, the form the Vector type check accepts, so that a
// default made here passes the same check as a value from a file.
Json Vec(float x, float y, float z) {
    return Json::array({x, y, z});
}

// Both members get defaults, so a pose that gives just a position still receives its rotation, and
// a pose that is absent altogether is built whole.
Shape Pose(const Json& position, const Json& rotation) {
    return {{"position", ValueType::Vector, position}, {"rotation", ValueType::Vector, rotation}};
}

// The records carry a null default of their own because their content comes from the nested
// tables. A file without "menu" still ends up with position [5.5, 2.6, -5.5] and rotation [8, -32,
// 0].
const Shape& Camera() {
    static const Shape menu = Pose(Vec(5.5f, 2.6f, -5.5f), Vec(8.f, -32.f, 0.f));
    static const Shape game = Pose(Vec(0.f, 6.2f, -7.4f), Vec(24.f, 0.f, 0.f));
    static const Shape rage = Pose(Vec(0.f, 4.2f, -5.2f), Vec(16.f, 0.f, 0.f));
    // The curve has no default: a missing "shake" is made with the factor 0.05 alone, and the
    // reader must cope with absent keys.
    static const Shape shake{{"keys", ValueType::Curve}, {"factor", ValueType::Number, 0.05f}};
    static const Shape file{
        {"menu", ValueType::Record, nullptr, &menu},  {"game", ValueType::Record, nullptr, &game},
        {"rage", ValueType::Record, nullptr, &rage},  {"moveSpeed", ValueType::Number, 1.6f},
        {"fieldOfView", ValueType::Number, 55.f},     {"narrowestAspect", ValueType::Number, 1.f},
        {"nearClip", ValueType::Number, 0.3f},        {"farClip", ValueType::Number, 160.f},
        {"shake", ValueType::Record, nullptr, &shake}};
    return file;
}

// The members without a default stay absent when the file leaves them out, so their fallback is
// the reader's choice.
const Shape& Quality() {
    // Applied to each record of the ladder: an entry {} becomes renderScale 1 and
    // shadowEveryFrames 1. A missing ladder is not invented, since the list itself has no default.
    static const Shape step{{"renderScale", ValueType::Number, 1.f},
                            {"shadowEveryFrames", ValueType::Integer, 1}};
    static const Shape file{{"targetFramesPerSecond", ValueType::Number, 60.f},
                            {"slowFactor", ValueType::Number},
                            {"roomFactor", ValueType::Number},
                            {"lowerAfterSeconds", ValueType::Number},
                            {"raiseAfterSeconds", ValueType::Number},
                            {"ladder", ValueType::List, nullptr, &step}};
    return file;
}

// Integer members must be written without a fraction part: 6 fits, while 6.0 is warned about and
// replaced by the default. Members are filled one by one, so a file that sets just minMoney to 80
// still gets maxMoney 200.
const Shape& LootBox() {
    static const Shape file{
        {"moneyThrowValue", ValueType::Integer, 6}, {"grenadeThrowValue", ValueType::Integer, 16},
        {"minMoney", ValueType::Integer, 50},       {"maxMoney", ValueType::Integer, 200},
        {"minGrenades", ValueType::Integer, 1},     {"maxGrenades", ValueType::Integer, 3}};
    return file;
}

// Mixes members that have fixed defaults with the clip lengths, which have none and are left to
// their reader.
const Shape& Hero() {
    static const Shape collider{{"size", ValueType::Vector, Vec(0.9f, 2.f, 0.8f)}};
    static const Shape healthBar{{"offset", ValueType::Vector, Vec(0.f, 2.35f, 0.f)}};
    static const Shape grenade{{"damage", ValueType::Integer, 60},
                               {"radius", ValueType::Number, 3.2f},
                               {"colliderRadius", ValueType::Number, 0.12f},
                               {"groundHeight", ValueType::Number, 0.f}};
    // The clips' defaults are the animator's own lengths.
    static const Shape clips{{"idle", ValueType::Number},  {"run", ValueType::Number},
                             {"fall", ValueType::Number},  {"standUp", ValueType::Number},
                             {"throw", ValueType::Number}, {"throwRelease", ValueType::Number},
                             {"death", ValueType::Number}};
    // Since no clip has a default, a missing "clips" is made as an empty record and then removed
    // again, so readers find no such member. The collider, health bar and grenade are always
    // present after filling.
    static const Shape file{{"runSpeed", ValueType::Number, 4.f},
                            {"collider", ValueType::Record, nullptr, &collider},
                            {"healthBar", ValueType::Record, nullptr, &healthBar},
                            {"grenade", ValueType::Record, nullptr, &grenade},
                            {"explosionGroundHeight", ValueType::Number, 0.f},
                            {"clips", ValueType::Record, nullptr, &clips},
                            {"hitFlashTime", ValueType::Number, 0.15f}};
    return file;
}

// The two fixed records are completed from their tables, while the parts are checked for names and
// types but otherwise left as written.
const Shape& Barricades() {
    static const Shape sandbags{{"health", ValueType::Number, 120.f},
                                {"z", ValueType::Number, 2.5f},
                                {"colliderSize", ValueType::Vector, Vec(2.4f, 1.2f, 0.6f)}};
    static const Shape secondary{{"z", ValueType::Number, 9.f},
                                 {"fenceMountZ", ValueType::Number, 0.f},
                                 {"trapMountZ", ValueType::Number, 2.2f}};
    // A part's defaults depend on its kind: its template reads them.
    static const Shape part{{"id", ValueType::Text},
                            {"kind", ValueType::Text},
                            {"health", ValueType::Number},
                            {"colliderSize", ValueType::Vector},
                            {"healthBarOffset", ValueType::Vector},
                            {"damage", ValueType::Number},
                            {"radius", ValueType::Number},
                            {"groundHeight", ValueType::Number}};
    // A file without "parts" keeps that gap, as a list is filled only inside the entries it
    // already has.
    static const Shape file{{"sandbags", ValueType::Record, nullptr, &sandbags},
                            {"secondary", ValueType::Record, nullptr, &secondary},
                            {"parts", ValueType::List, nullptr, &part}};
    return file;
}

// Filling works at two depths here: the file's own members, then each record in "entries".
const Shape& Waves() {
    static const Shape pause{{"min", ValueType::Number}, {"max", ValueType::Number}};
    // maxCount has no default although minCount has, so the reader can tell an entry that leaves
    // it out from one that sets it. An entry {"kind": "x"} gains minCount 1, false for both flags
    // and 0 for hardness and the two bonuses.
    static const Shape entry{
        {"kind", ValueType::Text, ""},         {"random", ValueType::Bool, false},
        {"minCount", ValueType::Integer, 1},   {"maxCount", ValueType::Integer},
        {"percent", ValueType::Bool, false},   {"hardness", ValueType::Integer, 0},
        {"throwBonus", ValueType::Integer, 0}, {"throwBonusWaveIncrease", ValueType::Integer, 0}};
    // The pause has no defaults below it, so when it is missing the whole record stays absent.
    static const Shape file{{"zombiesPerWave", ValueType::Integer, 5},
                            {"spawnOnly", ValueType::Text, "None"},
                            {"firstWavePause", ValueType::Record, nullptr, &pause},
                            {"entries", ValueType::List, nullptr, &entry}};
    return file;
}

// A constant default here would hide that a family left a value out, so the numbers stay absent
// for the reader to fill by type.
const Shape& Weapons() {
    // A family's defaults are its type's.
    static const Shape family{{"id", ValueType::Text},
                              {"name", ValueType::Text},
                              {"type", ValueType::Text, ""},
                              {"look", ValueType::Text},
                              {"minDamage", ValueType::Number},
                              {"maxDamage", ValueType::Number},
                              {"bulletSpeed", ValueType::Number},
                              {"shotClip", ValueType::Number},
                              {"shotEvent", ValueType::Number},
                              {"rageClip", ValueType::Number},
                              {"pellets", ValueType::Integer},
                              {"maxAngle", ValueType::Number},
                              {"explosionRadius", ValueType::Number}};
    // Of a family's members just "type" is filled, with an empty text. The three file-level
    // numbers apply to the file as a whole and have fixed defaults.
    static const Shape file{{"families", ValueType::List, nullptr, &family},
                            {"bulletRadius", ValueType::Number, 0.18f},
                            {"hitEffectTime", ValueType::Number, 0.6f},
                            {"explosionEffectTime", ValueType::Number, 2.2f}};
    return file;
}

// The layer numbers have no defaults, so a file without "layers" reads without that member.
const Shape& World() {
    static const Shape layers{{"hero", ValueType::Integer},          {"zombie", ValueType::Integer},
                              {"fence", ValueType::Integer},         {"playerBullet", ValueType::Integer},
                              {"enemyBullet", ValueType::Integer},   {"reward", ValueType::Integer},
                              {"zombieTrigger", ValueType::Integer}, {"trap", ValueType::Integer}};
    // A lane record with only {"count": 4} keeps its 4 and gains spacing 3, startZ 0 and endZ 46.
    static const Shape lanes{{"count", ValueType::Integer, 3},
                             {"spacing", ValueType::Number, 3.f},
                             {"startZ", ValueType::Number, 0.f},
                             {"endZ", ValueType::Number, 46.f}};
    static const Shape file{{"layers", ValueType::Record, nullptr, &layers},
                            {"lanes", ValueType::Record, nullptr, &lanes}};
    return file;
}

// Member names are compared exactly, case included: "money" would be warned about as unknown, and
// "Money" would still be filled with 0.
const Shape& Rewards() {
    static const Shape values{
        {"Money", ValueType::Number, 0.f},           {"Medkit", ValueType::Number, 0.f},
        {"Hammer", ValueType::Number, 0.f},          {"LootBox", ValueType::Number, 0.f},
        {"PlayerShield", ValueType::Number, 0.f},    {"SlowZombies", ValueType::Number, 0.f},
        {"BarricadeShield", ValueType::Number, 0.f}, {"MoneyZombies", ValueType::Number, 0.f},
        {"ScoreBoost", ValueType::Number, 0.f}};
    // Used for each record in "table"; an entry without a hardness counts as 20.
    static const Shape entry{{"kind", ValueType::Text, ""}, {"hardness", ValueType::Integer, 20}};
    static const Shape file{{"values", ValueType::Record, nullptr, &values},
                            {"table", ValueType::List, nullptr, &entry}};
    return file;
}

// A good's or a skin's name, icon and look default to its id.
const Shape& Goods() {
    // A table default is one constant for all records and cannot refer to the record's id, so name
    // and icon have none. The colour's default is in array form, which the Color check accepts
    // like a hex text.
    static const Shape good{
        {"id", ValueType::Text, ""},      {"name", ValueType::Text},
        {"price", ValueType::Integer, 0}, {"category", ValueType::Text, ""},
        {"icon", ValueType::Text},        {"color", ValueType::Color, Json::array({1, 1, 1, 1})}};
    static const Shape file{{"goods", ValueType::List, nullptr, &good}};
    return file;
}

// Follows the goods' pattern: price and colour are filled here, while name and look stay absent
// for the reader to derive.
const Shape& Skins() {
    static const Shape skin{{"id", ValueType::Text, ""},
                            {"name", ValueType::Text},
                            {"price", ValueType::Integer, 0},
                            {"look", ValueType::Text},
                            {"color", ValueType::Color, Json::array({1, 1, 1, 1})}};
    static const Shape file{{"skins", ValueType::List, nullptr, &skin}};
    return file;
}

using ShapeTable = std::map<std::string, const Shape* (*)()>;

// The one list of files that have a shape; a key must equal the file's stem, so "hero" serves
// hero.json. A new file needs an entry here, or it is loaded without checks or defaults. The
// values are functions, not tables, so listing the names builds no shape.
const ShapeTable& Shapes() {
    static const ShapeTable shapes{
        {"art", [] { return &ArtShape::File(); }}, {"barricades", [] { return &Barricades(); }},
        {"camera", [] { return &Camera(); }},      {"goods", [] { return &Goods(); }},
        {"hero", [] { return &Hero(); }},          {"lootbox", [] { return &LootBox(); }},
        {"quality", [] { return &Quality(); }},    {"rewards", [] { return &Rewards(); }},
        {"skins", [] { return &Skins(); }},        {"ui", [] { return &UiShape::File(); }},
        {"waves", [] { return &Waves(); }},        {"weapons", [] { return &Weapons(); }},
        {"world", [] { return &World(); }},
    };
    return shapes;
}
}  // namespace datashapes

using datashapes::Shapes;

// Runs the builder on a match. The pointer leads to a static table, so the caller must not delete
// it and may keep it.
const design::Shape* DataShapes::Of(const std::string& file) {
    const auto it = Shapes().find(file);
    return it == Shapes().end() ? nullptr : it->second();
}

// The names come in the map's alphabetical order. DesignData walks them to find which declared
// files the folder did not supply.
std::vector<std::string> DataShapes::Files() {
    std::vector<std::string> files;
    for (const auto& [file, shape] : Shapes()) files.push_back(file);
    return files;
}
