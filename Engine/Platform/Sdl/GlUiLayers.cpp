/*
 * Caches runs of Dear ImGui draw commands as textures, so that an unchanged run costs one quad.
 * Draw gathers the run's vertices and looks them up by hash: a new run is only remembered, one
 * seen again is drawn into a texture by Prepare, and from then on Composite puts that texture on
 * the screen. A false result from Draw means nothing was drawn and the caller has to issue the
 * commands itself. EndFrame closes each frame and drops the runs not asked for during it.
 */
#include "Engine/Platform/Sdl/GlUiLayers.h"

#include "Engine/Core/MathUtil.h"
#include "Engine/Platform/Sdl/GlShader.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace engine::sdl {

// Both have the signature of a Dear ImGui callback and an empty body, so calling one changes no
// state.
void UiLayerBegin(const ImDrawList* /*list*/, const ImDrawCmd* /*command*/) {}
void UiLayerEnd(const ImDrawList* /*list*/, const ImDrawCmd* /*command*/) {}

// Describes the array buffer bound at the call and records it in the bound vertex array, so both
// must be bound first. Colour bytes are normalised, 255 arriving as 1.0.
void SetUiVertexLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(ImDrawVert));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(ImDrawVert, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(ImDrawVert, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, BufferOffset(offsetof(ImDrawVert, col)));
}

// Without baseVertex the command's VtxOffset is not applied and the indices count from the start
// of the attributes as the caller has set them.
void DrawUiCommand(const ImDrawCmd& command, [[maybe_unused]] bool baseVertex) {
    constexpr GLenum INDEX_TYPE = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<std::intptr_t>(command.TextureId)));
    const void* first = BufferOffset(command.IdxOffset * sizeof(ImDrawIdx));
    const auto count = static_cast<GLsizei>(command.ElemCount);
#ifndef __EMSCRIPTEN__
    if (baseVertex) {
        glDrawElementsBaseVertex(GL_TRIANGLES, count, INDEX_TYPE, first,
                                 static_cast<GLint>(command.VtxOffset));
        return;
    }
#endif
    glDrawElements(GL_TRIANGLES, count, INDEX_TYPE, first);
}

namespace {

// In framebuffer pixels; a run larger than this on either side stays uncached.
constexpr int MAX_LAYER_SIDE = 2048;
// Each layer drawn switches frame buffers; a software rasteriser busy with the frame keeps a new batch of
// its own (about 1.5 MB, never given back) for each switch it cannot wait for.
constexpr int LAYERS_DRAWN_PER_FRAME = 1;
constexpr GLenum LAYER_INDEX_TYPE = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;

// Covers the raw vertex bytes, so a change of position, texture coordinate or colour makes another
// layer.
std::uint64_t LayerHash(const void* data, std::size_t size) {
    // FNV-1a
    std::uint64_t hash = 1469598103934665603ull;
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ull;
    }
    return hash;
}

// Dear ImGui's display rectangle [left, right] × [top, bottom] onto the viewport, y downward.
Mat4 LayerProjection(float left, float right, float top, float bottom) {
    // Written column by column, the last line being the translation. For 0 to 800 across and 0 to
    // 600 down, x 0 gives -1 and x 800 gives 2 - 1 = 1, while y 0 gives 1 and y 600 gives -2 + 1 =
    // -1.
    return Mat4(2.f / (right - left), 0.f, 0.f, 0.f,  //
                0.f, 2.f / (top - bottom), 0.f, 0.f,  //
                0.f, 0.f, -1.f, 0.f,                  //
                (right + left) / (left - right), (top + bottom) / (bottom - top), 0.f, 1.f);
}

// Settles hash collisions: two different runs may share a hash, and drawing the wrong text would
// be the result.
bool SameGlyphs(const std::vector<ImDrawVert>& a, const std::vector<ImDrawVert>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(ImDrawVert)) == 0;
}

}  // namespace

GlUiLayers::~GlUiLayers() {
    for (auto& [hash, layer] : _layers)
        if (layer.texture != 0) glDeleteTextures(1, &layer.texture);
    if (_framebuffer != 0) glDeleteFramebuffers(1, &_framebuffer);
    if (_quadArray != 0) glDeleteVertexArrays(1, &_quadArray);
    if (_quadVertices != 0) glDeleteBuffers(1, &_quadVertices);
    if (_quadIndices != 0) glDeleteBuffers(1, &_quadIndices);
}

void GlUiLayers::DrawCommands(const ImDrawList& list, int first, int last, bool baseVertex) {
    for (int c = first; c <= last; ++c) {
        const ImDrawCmd& command = list.CmdBuffer[c];
        if (command.UserCallback == nullptr && command.ElemCount > 0) DrawUiCommand(command, baseVertex);
    }
}

// Expects the interface's program, vertex array and blending to be set. After a true result the
// quad's vertex array is the bound one, so the caller has to bind its own again before drawing
// further commands.
bool GlUiLayers::Draw(const ImDrawList& list, int first, int last, const Frame& frame, bool baseVertex) {
    if (_failed || first > last) return false;
    _scratch.clear();
    for (int c = first; c <= last; ++c) {
        const ImDrawCmd& command = list.CmdBuffer[c];
        // What a callback does cannot be read from the vertices, so a run that contains one is not
        // cached.
        if (command.UserCallback != nullptr) return false;
        // Indices are resolved to vertices, so the same glyphs match wherever they lie in the
        // list's buffers.
        for (unsigned i = 0; i < command.ElemCount; ++i)
            _scratch.push_back(list.VtxBuffer[static_cast<int>(
                list.IdxBuffer[static_cast<int>(command.IdxOffset + i)] + command.VtxOffset)]);
    }
    if (_scratch.empty()) return false;
    const std::uint64_t hash = LayerHash(_scratch.data(), _scratch.size() * sizeof(ImDrawVert));
    Layer* found = nullptr;
    const auto [begin, end] = _layers.equal_range(hash);
    for (auto it = begin; it != end && found == nullptr; ++it)
        if (SameGlyphs(it->second.glyphs, _scratch)) found = &it->second;
    if (found == nullptr) {
        Layer& layer = _layers.emplace(hash, Layer{})->second;
        // A copy, so _scratch keeps its storage for the next run.
        layer.glyphs = _scratch;
        layer.frame = _frame;
        return false;
    }
    // A layer stored in frame 7 and asked for in frame 8 passes, as 7 + 1 >= 8. A second use
    // within the same frame passes too.
    const bool seenLastFrame = found->frame + 1 >= _frame;
    found->frame = _frame;
    if (found->texture == 0) {
        // The frame number was renewed above, so a layer turned away by the limit survives
        // EndFrame and tries again. Of two runs that first appear in frame 1, one gets its texture
        // in frame 2 and the other in frame 3.
        if (!seenLastFrame || _drawnThisFrame >= LAYERS_DRAWN_PER_FRAME) return false;
        ++_drawnThisFrame;
        if (!Prepare(*found, list, first, last, frame, baseVertex)) return false;
    }
    Composite(*found, frame);
    return true;
}

// Draws the run into a new texture and then sets the window's frame buffer, viewport, scissor test
// and projection again for the caller. The projection uniform is written to the current program,
// which must be the one projectionLocation came from.
bool GlUiLayers::Prepare(Layer& layer, const ImDrawList& list, int first, int last, const Frame& frame,
                         bool baseVertex) {
    // The glyphs' box in framebuffer pixels, a pixel to spare on each side.
    float x0 = layer.glyphs[0].pos.x, y0 = layer.glyphs[0].pos.y, x1 = x0, y1 = y0;
    for (const ImDrawVert& v : layer.glyphs) {
        x0 = std::min(x0, v.pos.x);
        y0 = std::min(y0, v.pos.y);
        x1 = std::max(x1, v.pos.x);
        y1 = std::max(y1, v.pos.y);
    }
    // Rounded outwards to whole pixels. At scale 2 with displayPos 0, a box from 10.3 to 30.2
    // covers 20.6 to 60.4, so it starts at 20 - 1 = 19 and ends at 61 + 1 = 62, 43 pixels wide.
    const glm::ivec2 origin(static_cast<int>(std::floor((x0 - frame.displayPos.x) * frame.scale.x)) - 1,
                            static_cast<int>(std::floor((y0 - frame.displayPos.y) * frame.scale.y)) - 1);
    const glm::ivec2 far(static_cast<int>(std::ceil((x1 - frame.displayPos.x) * frame.scale.x)) + 1,
                         static_cast<int>(std::ceil((y1 - frame.displayPos.y) * frame.scale.y)) + 1);
    const glm::ivec2 size = far - origin;
    if (size.x <= 0 || size.y <= 0 || size.x > MAX_LAYER_SIDE || size.y > MAX_LAYER_SIDE) return false;

    if (_framebuffer == 0) glGenFramebuffers(1, &_framebuffer);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // One texel falls on one framebuffer pixel when the layer is composited, so no filtering is
    // wanted.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
#ifndef __EMSCRIPTEN__
    // Stored as BGRA, the layer's rectangle takes a software rasteriser's span path.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
#else
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
#endif
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteTextures(1, &texture);
        // Lasting: Draw returns false from now on, and the interface is drawn directly.
        _failed = true;
        return false;
    }
    // The interface's blending into transparent black leaves the colours multiplied by their coverage.
    glViewport(0, 0, size.x, size.y);
    // The clip rectangle in force is in window pixels and would cut the layer, and its clearing,
    // at the wrong place.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.f, 0.f, 0.f, 0.f);
    glClear(GL_COLOR_BUFFER_BIT);
    // Back from whole pixels to display units, so the projection maps the texture's pixels exactly
    // onto those the glyphs would cover in the window: origin 19 at scale 2 is 9.5.
    const float left = frame.displayPos.x + static_cast<float>(origin.x) / frame.scale.x;
    const float top = frame.displayPos.y + static_cast<float>(origin.y) / frame.scale.y;
    const Mat4 projection = LayerProjection(left, left + static_cast<float>(size.x) / frame.scale.x, top,
                                            top + static_cast<float>(size.y) / frame.scale.y);
    glUniformMatrix4fv(frame.projectionLocation, 1, GL_FALSE, glm::value_ptr(projection));
    DrawCommands(list, first, last, baseVertex);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, frame.framebufferWidth, frame.framebufferHeight);
    glEnable(GL_SCISSOR_TEST);
    const ImVec2 display = frame.displaySize;
    const Mat4 window = LayerProjection(frame.displayPos.x, frame.displayPos.x + display.x,
                                        frame.displayPos.y, frame.displayPos.y + display.y);
    glUniformMatrix4fv(frame.projectionLocation, 1, GL_FALSE, glm::value_ptr(window));
    // Filled in only after success. Until then texture stays 0, which is how Draw knows that the
    // layer has no picture yet.
    layer.texture = texture;
    layer.origin = origin;
    layer.size = size;
    return true;
}

void GlUiLayers::Composite(const Layer& layer, const Frame& frame) {
    if (_quadArray == 0) {
        glGenVertexArrays(1, &_quadArray);
        glGenBuffers(1, &_quadVertices);
        glGenBuffers(1, &_quadIndices);
        glBindVertexArray(_quadArray);
        glBindBuffer(GL_ARRAY_BUFFER, _quadVertices);
        SetUiVertexLayout();
        // The index buffer binding is stored in the vertex array, so later calls get it back with
        // the array. The array buffer binding is not, which is why the other branch binds it
        // again.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _quadIndices);
        const ImDrawIdx indices[6] = {0, 1, 2, 0, 2, 3};
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(indices), indices, GL_STATIC_DRAW);
    } else {
        glBindVertexArray(_quadArray);
        glBindBuffer(GL_ARRAY_BUFFER, _quadVertices);
    }
    const float left = frame.displayPos.x + static_cast<float>(layer.origin.x) / frame.scale.x;
    const float top = frame.displayPos.y + static_cast<float>(layer.origin.y) / frame.scale.y;
    const float right = left + static_cast<float>(layer.size.x) / frame.scale.x;
    const float bottom = top + static_cast<float>(layer.size.y) / frame.scale.y;
    const ImU32 white = IM_COL32_WHITE;
    // The texture's first row is the layer's bottom.
    const ImDrawVert corners[4] = {{ImVec2(left, top), ImVec2(0.f, 1.f), white},
                                   {ImVec2(right, top), ImVec2(1.f, 1.f), white},
                                   {ImVec2(right, bottom), ImVec2(1.f, 0.f), white},
                                   {ImVec2(left, bottom), ImVec2(0.f, 0.f), white}};
    // Respecifying the whole buffer gives each quad its own contents, even when several layers are
    // composited in one frame.
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STREAM_DRAW);
    glBindTexture(GL_TEXTURE_2D, layer.texture);
    // The layer's colours already carry their coverage, so they are added as they are. White at
    // half coverage is stored as 0.5; multiplying by alpha again would give 0.25 and thin, dark
    // edges.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawElements(GL_TRIANGLES, 6, LAYER_INDEX_TYPE, nullptr);
    // Back to the interface's own blending, which Prepare and the caller's direct drawing count
    // on.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// To be called once after the frame's last Draw. Text that changes every frame is dropped here
// before it is seen twice, so it costs a copy of its vertices but no texture.
void GlUiLayers::EndFrame() {
    for (auto it = _layers.begin(); it != _layers.end();) {
        if (it->second.frame == _frame) {
            ++it;
            continue;
        }
        if (it->second.texture != 0) glDeleteTextures(1, &it->second.texture);
        it = _layers.erase(it);
    }
    ++_frame;
    _drawnThisFrame = 0;
}

}  // namespace engine::sdl
