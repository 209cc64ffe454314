/*
 * Builds the tree of tables that gives the fields and value types of the art design data. Each
 * table is a function-local static, filled on the first call and returned by reference afterwards.
 * An entry for a nested record or list can point at the table of the next level, so the first call
 * of File() also builds the tables beneath it. The calls between these functions must never form a
 * circle, because re-entering the initialiser of a static while it still runs is undefined
 * behaviour.
 */
#include "GameAssets/Design/ArtShape.h"

namespace artshape {
using design::Shape;
using design::ValueType;

// Colours may name an entry of the record's palette.
constexpr ValueType PAINT = ValueType::Paint;
constexpr ValueType NUMBER = ValueType::Number;

// The smallest piece of a model, used by Model and also directly by a character's props. The joint
// is given as text, so this table fixes only its type; whether a joint of that name exists isn't
// decided here.
const Shape& Part() {
    static const Shape shape{{"name", ValueType::Text},
                             {"joint", ValueType::Text},
                             {"shape", ValueType::Text},
                             {"size", ValueType::Vector},
                             {"offset", ValueType::Vector},
                             {"rotation", ValueType::Vector},
                             {"color", PAINT},
                             {"emission", PAINT},
                             {"transparent", ValueType::Bool}};
    return shape;
}

// Joints name their parent as text, which lets a flat list describe a tree. That also spares this
// table from having to point at itself.
const Shape& Joint() {
    static const Shape shape{{"name", ValueType::Text},
                             {"parent", ValueType::Text},
                             {"offset", ValueType::Vector},
                             {"rotation", ValueType::Vector}};
    return shape;
}

// A model of parts on joints; a pick-up's may add a star.
const Shape& Model() {
    // Static like the outer table, which is given its address; a plain local would be gone after
    // the first call and leave that pointer dangling.
    static const Shape star{{"points", NUMBER}, {"radius", NUMBER}, {"depth", NUMBER}};
    // Shared by weapons, the mine, the mounts, pick-ups and street props, so a field added here
    // appears in all of those places. The palette has no nested table, which leaves the names of
    // its entries open.
    static const Shape shape{{"parts", ValueType::List, nullptr, &Part()},
                             {"joints", ValueType::List, nullptr, &Joint()},
                             {"palette", ValueType::Record},
                             {"scale", NUMBER},
                             {"star", ValueType::Record, nullptr, &star}};
    return shape;
}

// Mostly single measurements. The lists, such as torso and head, have no item table, so their
// length and contents aren't described here.
const Shape& Build() {
    static const Shape shape{{"thigh", NUMBER},           {"shin", NUMBER},
                             {"legWidth", NUMBER},        {"torso", ValueType::List},
                             {"pelvis", ValueType::List}, {"shoulderHalfWidth", NUMBER},
                             {"armWidth", NUMBER},        {"upperArm", NUMBER},
                             {"lowerArm", NUMBER},        {"head", ValueType::List},
                             {"hunch", NUMBER},           {"hipHalfWidth", NUMBER},
                             {"belly", NUMBER},           {"hand", NUMBER},
                             {"foot", ValueType::List},   {"neck", NUMBER},
                             {"eyes", ValueType::Bool}};
    return shape;
}

// A character gives its build, weapon and pose map as text, while File holds builds, weapons and
// poseMaps as records. Only the text type is stated here, so a misspelt name still fits the table.
const Shape& Character() {
    // Repeats torso, hunch and shoulderHalfWidth from Build with the same types; keep the two in
    // step when a type changes. longSleeves exists only here.
    static const Shape shape{{"longSleeves", ValueType::Bool},
                             {"hunch", NUMBER},
                             {"torso", ValueType::List},
                             {"shoulderHalfWidth", NUMBER}};
    // heavy is a number like the other entries, not a yes or no.
    static const Shape gait{
        {"stride", NUMBER}, {"armsForward", NUMBER}, {"lean", NUMBER}, {"heavy", NUMBER}, {"bob", NUMBER}};
    static const Shape character{{"build", ValueType::Text},
                                 {"colors", ValueType::Record},
                                 {"shape", ValueType::Record, nullptr, &shape},
                                 {"props", ValueType::List, nullptr, &Part()},
                                 {"gait", ValueType::Record, nullptr, &gait},
                                 {"variants", ValueType::List},
                                 {"scale", NUMBER},
                                 {"joints", ValueType::List, nullptr, &Joint()},
                                 {"weapon", ValueType::Text},
                                 {"poseMap", ValueType::Text}};
    return character;
}

const Shape& Barricades() {
    static const Shape sandbags{{"width", NUMBER},      {"rows", NUMBER},
                                {"bagsPerRow", NUMBER}, {"bag", ValueType::Vector},
                                {"depthRows", NUMBER},  {"colors", ValueType::List},
                                {"fallen", NUMBER},     {"seed", NUMBER}};
    // Gives each of its colours a named paint field, where the sandbags take one open list.
    static const Shape spikes{{"width", NUMBER},
                              {"height", NUMBER},
                              {"stakes", NUMBER},
                              {"log", ValueType::Vector},
                              {"stake", ValueType::Vector},
                              {"tip", PAINT},
                              {"wood", PAINT},
                              {"woodDark", PAINT},
                              {"wire", PAINT},
                              {"seed", NUMBER}};
    // Both mounts have the same form, so they point at the one table that Model() returns.
    static const Shape mounts{{"fence", ValueType::Record, nullptr, &Model()},
                              {"trap", ValueType::Record, nullptr, &Model()}};
    static const Shape barricades{{"sandbags", ValueType::Record, nullptr, &sandbags},
                                  {"spikes", ValueType::Record, nullptr, &spikes},
                                  {"mine", ValueType::Record, nullptr, &Model()},
                                  {"mounts", ValueType::Record, nullptr, &mounts}};
    return barricades;
}

// Each kind of pick-up is a fixed field, so a new kind needs a new line here, unlike weapons,
// which File takes as Records. The palette at this level stands beside the one each model may
// have, and the spin and bob numbers are given once for the whole group.
const Shape& Pickups() {
    static const Shape pickups{{"palette", ValueType::Record},
                               {"money", ValueType::Record, nullptr, &Model()},
                               {"medkit", ValueType::Record, nullptr, &Model()},
                               {"hammer", ValueType::Record, nullptr, &Model()},
                               {"lootbox", ValueType::Record, nullptr, &Model()},
                               {"shield", ValueType::Record, nullptr, &Model()},
                               {"slow", ValueType::Record, nullptr, &Model()},
                               {"goldzombie", ValueType::Record, nullptr, &Model()},
                               {"scoreboost", ValueType::Record, nullptr, &Model()},
                               {"spinSpeed", NUMBER},
                               {"bobHeight", NUMBER},
                               {"bobSpeed", NUMBER}};
    return pickups;
}

// The tables for dashes, buildings, lights and props are local because only the street uses them;
// propModels alone reaches outside, to Model.
const Shape& Street() {
    static const Shape dash{{"length", NUMBER}, {"gap", NUMBER}, {"width", NUMBER}};
    // Lit and cool windows each have a paint and an emission paint, dark ones just a paint. The
    // chances are plain numbers, and the table states no range for them.
    static const Shape buildings{{"seed", NUMBER},
                                 {"minHeight", NUMBER},
                                 {"maxHeight", NUMBER},
                                 {"minWidth", NUMBER},
                                 {"maxWidth", NUMBER},
                                 {"depth", NUMBER},
                                 {"gap", NUMBER},
                                 {"setback", NUMBER},
                                 {"colors", ValueType::List},
                                 {"trim", PAINT},
                                 {"roof", PAINT},
                                 {"window", ValueType::List},
                                 {"windowSpacing", ValueType::List},
                                 {"litChance", NUMBER},
                                 {"windowLit", PAINT},
                                 {"windowLitEmission", PAINT},
                                 {"windowDark", PAINT},
                                 {"windowCool", PAINT},
                                 {"windowCoolEmission", PAINT},
                                 {"coolChance", NUMBER},
                                 {"door", PAINT},
                                 {"awningColors", ValueType::List}};
    static const Shape lights{{"spacing", NUMBER}, {"start", NUMBER},     {"height", NUMBER},
                              {"pole", PAINT},     {"lamp", PAINT},       {"lampEmission", PAINT},
                              {"glow", PAINT},     {"glowAlpha", NUMBER}, {"glowSize", NUMBER}};
    // Not the form of a character's props, which are a list of Part: a street prop has only a
    // kind, a placing and a colour, and the models stand apart in propModels.
    static const Shape prop{{"kind", ValueType::Text},
                            {"position", ValueType::Vector},
                            {"rotation", ValueType::Vector},
                            {"color", PAINT}};
    static const Shape street{{"laneWidth", NUMBER},
                              {"lanes", NUMBER},
                              {"roadHalfWidth", NUMBER},
                              {"roadStart", NUMBER},
                              {"roadEnd", NUMBER},
                              {"sidewalkWidth", NUMBER},
                              {"curbHeight", NUMBER},
                              {"colors", ValueType::Record},
                              {"dash", ValueType::Record, nullptr, &dash},
                              {"buildings", ValueType::Record, nullptr, &buildings},
                              {"lights", ValueType::Record, nullptr, &lights},
                              {"props", ValueType::List, nullptr, &prop},
                              {"propModels", ValueType::Records, nullptr, &Model()}};
    return street;
}

const Shape& Effect() {
    // Lifetime, speed, size and color are lists in a layer, while the decal takes one number for
    // size and one paint for color, so the same field name doesn't mean the same type in both.
    static const Shape layer{
        {"name", ValueType::Text},     {"burst", NUMBER},         {"rate", NUMBER},
        {"duration", NUMBER},          {"loop", ValueType::Bool}, {"lifetime", ValueType::List},
        {"speed", ValueType::List},    {"size", ValueType::List}, {"color", ValueType::List},
        {"shape", ValueType::Text},    {"angle", NUMBER},         {"radius", NUMBER},
        {"emissive", ValueType::Bool}, {"gravity", NUMBER}};
    static const Shape decal{{"size", NUMBER}, {"color", PAINT}, {"delay", NUMBER}, {"fade", NUMBER}};
    static const Shape effect{{"layers", ValueType::List, nullptr, &layer},
                              {"decal", ValueType::Record, nullptr, &decal}};
    return effect;
}

// meshOffset and offsetKoef match the names of the two HealthBar3D fields that turn a value into a
// texture shift. size is a vector here, unlike the single number of a decal or a damage text.
const Shape& Bar() {
    static const Shape bar{
        {"size", ValueType::Vector}, {"frame", PAINT},       {"fill", PAINT},       {"empty", PAINT},
        {"border", NUMBER},          {"meshOffset", NUMBER}, {"offsetKoef", NUMBER}};
    return bar;
}

// The root from which the other tables are reached. Record stands for a single nested object, such
// as street, and Records is used for groups whose entries carry free names, such as weapons.
const Shape& File() {
    // kinds has no nested table, so what a single kind contains isn't described.
    static const Shape signs{{"scale", NUMBER}, {"height", NUMBER}, {"kinds", ValueType::Record}};
    // Colours and their strengths are separate fields: sunColor goes with sunIntensity, and
    // ambient with ambientIntensity.
    static const Shape lighting{{"skyTop", PAINT},    {"skyHorizon", PAINT},
                                {"skyBottom", PAINT}, {"sunDirection", ValueType::Vector},
                                {"sunColor", PAINT},  {"sunIntensity", NUMBER},
                                {"ambient", PAINT},   {"ambientIntensity", NUMBER},
                                {"fogColor", PAINT},  {"fogStart", NUMBER},
                                {"fogEnd", NUMBER},   {"fogDensity", NUMBER}};
    // Normal and critical texts each have a paint and a size; a miss has only a size of its own.
    static const Shape damageText{{"normal", PAINT},        {"critical", PAINT},  {"size", NUMBER},
                                  {"criticalSize", NUMBER}, {"missSize", NUMBER}, {"rise", NUMBER},
                                  {"time", NUMBER}};
    // Differs in form from the shield in Pickups, which is a whole model; the same field name
    // stands at two levels.
    static const Shape shield{{"color", PAINT}, {"emission", PAINT}, {"radius", NUMBER}};
    static const Shape posing{{"detailDistance", NUMBER}, {"farPoseInterval", NUMBER}};
    // Pose maps name the clips of each animator state (and of each layer's): free names, not checked.
    static const Shape file{{"builds", ValueType::Records, nullptr, &Build()},
                            {"characters", ValueType::Records, nullptr, &Character()},
                            {"weaponScale", NUMBER},
                            {"weaponPalette", ValueType::Record},
                            {"weapons", ValueType::Records, nullptr, &Model()},
                            {"barricades", ValueType::Record, nullptr, &Barricades()},
                            {"pickups", ValueType::Record, nullptr, &Pickups()},
                            {"signs", ValueType::Record, nullptr, &signs},
                            {"street", ValueType::Record, nullptr, &Street()},
                            {"lighting", ValueType::Record, nullptr, &lighting},
                            {"effects", ValueType::Records, nullptr, &Effect()},
                            {"bars", ValueType::Records, nullptr, &Bar()},
                            {"damageText", ValueType::Record, nullptr, &damageText},
                            {"shield", ValueType::Record, nullptr, &shield},
                            {"posing", ValueType::Record, nullptr, &posing},
                            {"poseMaps", ValueType::Records}};
    return file;
}
}  // namespace artshape

// The artshape:: prefix is needed: a bare File() would find this member first and call itself
// without end.
const design::Shape& ArtShape::File() {
    return artshape::File();
}
