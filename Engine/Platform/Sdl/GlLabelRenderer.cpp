/*
 * Turns the labels collected for a camera into one list of coloured glyph triangles, measured in
 * target pixels, and draws them with a single call. For each label Draw works out a depth from its
 * position, then AddText lays out its glyphs from the interface font and appends them to the
 * shared vertex list. Init has to succeed before Draw, with the GL context current. The program
 * may be released between frames, since Draw builds it again once there are labels to show.
 */
#include "Engine/Platform/Sdl/GlLabelRenderer.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Sdl/UiFonts.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderRegistry.h"
#include "Engine/Render/TextMesh3D.h"

#include <imgui.h>
#include <algorithm>
#include <array>
#include <cmath>

namespace engine::sdl {

namespace {
// Positions arrive in pixels from the bottom left corner: on a target 800 wide, x = 200 becomes
// -0.5. The depth is already in clip range and w is 1, so no perspective is applied here.
const char* const LABEL_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uTargetSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.xy / uTargetSize * 2.0 - 1.0, aPosition.z, 1.0);
}
)";

const char* const LABEL_FRAGMENT = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).a);
}
)";

constexpr float MAX_PIXEL_HEIGHT = 400.f;
// Labels are tested at a point this far in front of them, so that the thing a label floats over (a zombie
// walking into its own damage number) does not hide it, while walls and buildings still do.
constexpr float DEPTH_BIAS = 1.5f;

// Red goes in the lowest byte, so on a little-endian machine the bytes lie in memory as r, g, b,
// a, the order in which attribute 2 reads them. Opaque red gives 0xFF0000FF.
std::uint32_t Pack(const Vec4& c) {
    const auto byte = [](float v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
    };
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

// Decodes one UTF-8 code point; malformed bytes read as themselves.
unsigned NextCodePoint(const char*& p, const char* end) {
    const auto lead = static_cast<unsigned char>(*p++);
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // The mask keeps the lead byte's payload bits, and each continuation byte adds six more: 0xC3
    // 0xA9 gives 3, then 3 * 64 + 0x29 = 0xE9. A sequence cut short returns the bits gathered so
    // far. At least one byte is consumed per call, so the loops over a text end.
    unsigned code = extra == 0 ? lead : lead & (0x3Fu >> extra);
    for (; extra > 0 && p < end && (static_cast<unsigned char>(*p) & 0xC0) == 0x80; --extra)
        code = (code << 6) | (static_cast<unsigned char>(*p++) & 0x3Fu);
    return code;
}
}  // namespace

GlLabelRenderer::~GlLabelRenderer() {
    if (_buffer != 0) glDeleteBuffers(1, &_buffer);
    if (_vertexArray != 0) glDeleteVertexArrays(1, &_vertexArray);
}

bool GlLabelRenderer::BuildProgram() {
    return _shader.Build("label", LABEL_VERTEX, LABEL_FRAGMENT, {}, _programs);
}

bool GlLabelRenderer::Init(std::string& error, const GlProgramCache* programs) {
    // Kept because Draw may rebuild the program after ReleaseProgram; a cache passed here must
    // outlive those later builds.
    _programs = programs;
    if (!BuildProgram()) {
        error = _shader.Error();
        return false;
    }
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_buffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, BufferOffset(offsetof(Vertex, color)));
    glBindVertexArray(0);
    return true;
}

void GlLabelRenderer::AddText(const LabelInstance& item, float depth) {
    const TextMesh3D& label = *item.label;
    const float size = std::min(item.placement.pixelHeight, MAX_PIXEL_HEIGHT);
    ImFont* font = FindUiFont(size, true);
    if (font == nullptr || font->FontSize <= 0.f) return;
    // Glyph metrics are in pixels at the font's own size: a 32-pixel font used for a 48-pixel
    // label is scaled by 1.5.
    const float scale = size / font->FontSize;
    const std::string& text = label.Text();
    const char* const end = text.data() + text.size();

    // The width is summed before any quad is made, because centred and right-aligned text needs it
    // to find the left edge. It uses the same advances as the drawing pass below, so the two
    // agree.
    float width = 0.f;
    for (const char* p = text.data(); p < end;)
        if (const ImFontGlyph* glyph = font->FindGlyph(static_cast<ImWchar>(NextCodePoint(p, end))))
            width += glyph->AdvanceX * scale;
    float left = item.placement.anchor.x;
    if (label.Alignment() == TextAlignment::Center) left -= width * 0.5f;
    if (label.Alignment() == TextAlignment::Right) left -= width;
    // Whole pixels keep the glyphs sharp.
    left = std::floor(left);
    // The target's y grows upwards, so the top of the line is half the text height above the
    // anchor.
    const float top = std::floor(item.placement.anchor.y + size * 0.5f);

    const auto quads = [&](float dx, float dy, std::uint32_t color) {
        float pen = left + dx;
        for (const char* p = text.data(); p < end;) {
            const ImFontGlyph* glyph = font->FindGlyph(static_cast<ImWchar>(NextCodePoint(p, end)));
            if (glyph == nullptr) continue;
            // Glyphs without a picture, such as a space, make no quad but still move the pen.
            if (glyph->Visible) {
                const float x0 = pen + glyph->X0 * scale, x1 = pen + glyph->X1 * scale;
                // The font's y offsets grow downwards from the top of the line, hence the
                // subtraction.
                const float y0 = top + dy - glyph->Y0 * scale, y1 = top + dy - glyph->Y1 * scale;
                const Vertex a{x0, y0, depth, glyph->U0, glyph->V0, color};
                const Vertex b{x1, y0, depth, glyph->U1, glyph->V0, color};
                const Vertex c{x1, y1, depth, glyph->U1, glyph->V1, color};
                const Vertex d{x0, y1, depth, glyph->U0, glyph->V1, color};
                _vertices.insert(_vertices.end(), {a, b, c, a, c, d});
            }
            pen += glyph->AdvanceX * scale;
        }
    };
    if (label.Outline()) {
        // The outline is the text drawn eight times around its place, by a sixteenth of its size
        // but at least one pixel: 3 pixels at size 48, 1 at size 10.
        const float o = std::max(1.f, size / 16.f);
        // The shade takes on the label's alpha, so the outline fades together with the text.
        const std::uint32_t shade = Pack(Vec4(0.f, 0.f, 0.f, 0.85f * label.Color().a));
        static constexpr std::array<Vec2, 8> RING{Vec2(-1, 0),  Vec2(1, 0),  Vec2(0, -1), Vec2(0, 1),
                                                  Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)};
        for (const Vec2& d : RING) quads(d.x * o, d.y * o, shade);
    }
    // Added last so that the fill covers the outline: all copies share one depth and write none,
    // which leaves the vertex order to decide.
    quads(0.f, 0.f, Pack(label.Color()));
}

int GlLabelRenderer::Draw(const RenderRegistry& registry, const Camera& camera, const Mat4& viewProjection,
                          const Vec2& targetSize) {
    const auto atlas = static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(ImGui::GetIO().Fonts->TexID));
    if (atlas == 0 || targetSize.x <= 0.f || targetSize.y <= 0.f) return 0;
    RenderList::CollectLabels(registry, camera, targetSize, _labels);
    if (_labels.empty()) return 0;
    _vertices.clear();
    const Vec3 eye = camera.transform().Position();
    for (const LabelInstance& item : _labels) {
        const Vec3 at = item.label->transform().Position();
        const float distance = glm::distance(at, eye);
        // The shift towards the eye stops two near-clip distances short of it, so the tested point
        // is not pushed through the near plane. With a near clip of 0.3 and a label 2 units away,
        // the bias is 1.4 instead of 1.5.
        const float bias = std::min(DEPTH_BIAS, std::max(0.f, distance - camera.NearClip() * 2.f));
        const Vec3 tested = distance > 1e-4f ? at + (eye - at) * (bias / distance) : at;
        const Vec4 clip = viewProjection * Vec4(tested, 1.f);
        // A point behind the camera would come out mirrored after the division by w.
        if (clip.w <= 0.f) continue;
        // The clamp keeps labels outside the near or far plane from being clipped away.
        AddText(item, std::clamp(clip.z / clip.w, -1.f, 1.f));
    }
    if (_vertices.empty() || _failed) return 0;
    if (!_shader.Built() && !BuildProgram()) {
        Log::Warning("No 3D labels: {}", _shader.Error());
        // Stops later frames from trying the build, and logging the warning, again.
        _failed = true;
        return 0;
    }

    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    StreamToArrayBuffer(_vertices.data(), _vertices.size() * sizeof(Vertex), _capacity);

    _shader.Use();
    _shader.Set("uTargetSize", targetSize);
    _shader.Set("uAtlas", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Labels are tested against the scene's depth but leave it unchanged, so the empty parts of
    // their quads hide nothing drawn later.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(_vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    return static_cast<int>(_labels.size());
}

}  // namespace engine::sdl
