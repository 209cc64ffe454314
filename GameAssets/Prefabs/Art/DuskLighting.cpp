/*
 * Builds the light settings from the "lighting" section: a default DuskLighting is made first, and
 * each of its values goes in as the fallback when its key is read.
 */
#include "GameAssets/Prefabs/Art/DuskLighting.h"

#include "GameAssets/Design/DesignData.h"

namespace art {

namespace {
// Colours are read with four components, so the fallback gets an alpha of 1 on the way in and the
// alpha is dropped on the way out.
engine::Vec3 Rgb(const engine::Json& node, const char* key, const engine::Vec3& fallback) {
    return engine::Vec3(design::Color(node, key, engine::Vec4(fallback, 1.f)));
}
}  // namespace

DuskLighting DuskLighting::Read(const ArtData& art) {
    const engine::Json& l = art.Section("lighting");
    DuskLighting d;
    d.SkyTop = Rgb(l, "skyTop", d.SkyTop);
    d.SkyHorizon = Rgb(l, "skyHorizon", d.SkyHorizon);
    d.SkyBottom = Rgb(l, "skyBottom", d.SkyBottom);
    d.SunDirection = design::Vec3(l, "sunDirection", d.SunDirection);
    d.SunColor = Rgb(l, "sunColor", d.SunColor);
    d.SunIntensity = design::Float(l, "sunIntensity", d.SunIntensity);
    d.Ambient = Rgb(l, "ambient", d.Ambient);
    d.AmbientIntensity = design::Float(l, "ambientIntensity", d.AmbientIntensity);
    d.FogColor = Rgb(l, "fogColor", d.FogColor);
    d.FogStart = design::Float(l, "fogStart", d.FogStart);
    d.FogEnd = design::Float(l, "fogEnd", d.FogEnd);
    d.FogDensity = design::Float(l, "fogDensity", d.FogDensity);
    return d;
}

}  // namespace art
