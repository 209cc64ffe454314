/*
 * Draws a Dear ImGui frame with OpenGL, using one shader program and one vertex array whose two
 * buffers are refilled for each draw list. Init has to succeed first, since Render returns at once
 * without a built program. Render sets the state, uploads a list and walks its commands: it draws
 * them singly, hands marked runs to the layers, or calls their callbacks. A run the layers turn
 * down is drawn command by command instead.
 */
#include "Engine/Platform/Sdl/GlUiRenderer.h"

#include "Engine/Platform/Sdl/ShaderSources.h"

#include <imgui.h>

#include <cstddef>
#include <cstdint>

namespace engine::sdl {

GlUiRenderer::~GlUiRenderer() {
    if (_vertexArray != 0) glDeleteVertexArrays(1, &_vertexArray);
    if (_vertices != 0) glDeleteBuffers(1, &_vertices);
    if (_indices != 0) glDeleteBuffers(1, &_indices);
}

bool GlUiRenderer::Init(std::string& error, const GlProgramCache* programs) {
    if (!_shader.Build("interface", shaders::UI_VERTEX, shaders::UI_FRAGMENT, {}, programs)) {
        error = _shader.Error();
        return false;
    }
    _shader.Use();
    _shader.Set("uTexture", 0);
    glUseProgram(0);
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    SetUiVertexLayout();
    // The index buffer binding is part of the vertex array, so the array is unbound first and
    // keeps it. The array buffer binding is not, and is cleared separately.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    ImGuiIO& io = ImGui::GetIO();
    io.BackendRendererName = "deadlanes_gl";
#ifndef __EMSCRIPTEN__
    // Draws may start at any vertex of a list (OpenGL 3.2), so a list may hold more than 64k vertices.
    _baseVertex = epoxy_is_desktop_gl();
#endif
    if (_baseVertex) io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    // Text kept in layers spares a software rasteriser its glyphs' overdraw and slow path.
    if (_baseVertex) _layers = std::make_unique<GlUiLayers>();
    _projectionLocation = _shader.Location("uProjection");
    return true;
}

// Runs at the start of a frame and again whenever a command asks for a reset, so it sets
// everything the draws rely on, buffer bindings included.
void GlUiRenderer::SetUpState(const ImDrawData& data, int framebufferWidth, int framebufferHeight) {
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0.5 gives 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_SCISSOR_TEST);
    glViewport(0, 0, framebufferWidth, framebufferHeight);
    const float left = data.DisplayPos.x;
    const float right = data.DisplayPos.x + data.DisplaySize.x;
    const float top = data.DisplayPos.y;
    const float bottom = data.DisplayPos.y + data.DisplaySize.y;
    // Maps the display rectangle to clip space with y flipped. For a display of 800 by 600 at the
    // origin, (0, 0) goes to (-1, 1) and (800, 600) to (1, -1).
    const Mat4 projection(2.f / (right - left), 0.f, 0.f, 0.f,  //
                          0.f, 2.f / (top - bottom), 0.f, 0.f,  //
                          0.f, 0.f, -1.f, 0.f,                  //
                          (right + left) / (left - right), (top + bottom) / (bottom - top), 0.f, 1.f);
    _shader.Use();
    _shader.Set("uProjection", projection);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
}

// A callback other than the end marker, a second begin included, makes the run unfit for a layer,
// as skipping over it would lose its effect.
int GlUiRenderer::LayerEnd(const ImDrawList& list, int begin) {
    for (int c = begin + 1; c < list.CmdBuffer.Size; ++c) {
        const ImDrawCallback callback = list.CmdBuffer[c].UserCallback;
        if (callback == UiLayerEnd) return c;
        if (callback != nullptr) return -1;
    }
    return -1;
}

bool GlUiRenderer::Scissor(const ImVec4& clip, const ImDrawData& data, int framebufferHeight) {
    const ImVec2 origin = data.DisplayPos;
    const ImVec2 scale = data.FramebufferScale;
    const float x0 = (clip.x - origin.x) * scale.x;
    const float y0 = (clip.y - origin.y) * scale.y;
    const float x1 = (clip.z - origin.x) * scale.x;
    const float y1 = (clip.w - origin.y) * scale.y;
    if (x1 <= x0 || y1 <= y0) return false;
    // OpenGL counts rows from the bottom, so the lower edge of the clip gives the origin: rows 10
    // to 30 of a 600 pixel high buffer start at 570 and are 20 high.
    glScissor(static_cast<GLint>(x0), static_cast<GLint>(static_cast<float>(framebufferHeight) - y1),
              static_cast<GLsizei>(x1 - x0), static_cast<GLsizei>(y1 - y0));
    return true;
}

bool GlUiRenderer::DrawLayer(const ImDrawList& list, int first, int last, const ImDrawData& data, int width,
                             int height) {
    // There are no layers where draws cannot start at any vertex.
    if (!_layers) return false;
    const GlUiLayers::Frame frame{_projectionLocation,   data.DisplayPos, data.DisplaySize,
                                  data.FramebufferScale, width,           height};
    if (!_layers->Draw(list, first, last, frame, _baseVertex)) return false;
    // The next list is uploaded through these bindings. The index buffer comes back with the
    // vertex array.
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    return true;
}

void GlUiRenderer::Render(const ImDrawData& data) {
    const int width = static_cast<int>(data.DisplaySize.x * data.FramebufferScale.x);
    const int height = static_cast<int>(data.DisplaySize.y * data.FramebufferScale.y);
    // A window without area ends here, before EndFrame, so the layers stay as they are.
    if (width <= 0 || height <= 0 || !_shader.Built()) return;
    SetUpState(data, width, height);
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList& list = *data.CmdLists[n];
        // A fresh store for each list also orphans the one the last list was drawn from.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.VtxBuffer.Size) * sizeof(ImDrawVert),
                     list.VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(list.IdxBuffer.Size) * sizeof(ImDrawIdx), list.IdxBuffer.Data,
                     GL_STREAM_DRAW);
        for (int c = 0; c < list.CmdBuffer.Size; ++c) {
            const ImDrawCmd& command = list.CmdBuffer[c];
            if (command.UserCallback == UiLayerBegin) {
                const int end = LayerEnd(list, c);
                // With the begin marker at 4 and the end at 7, commands 5 to 6 become the layer
                // and the loop goes on at 8. The test also rejects -1 and an empty layer. The clip
                // of the first command serves for the whole layer.
                if (end > c + 1 && Scissor(list.CmdBuffer[c + 1].ClipRect, data, height) &&
                    DrawLayer(list, c + 1, end - 1, data, width, height))
                    c = end;
                continue;
            }
            if (command.UserCallback != nullptr) {
                // Dear ImGui's reset value is a marker and not a function, so it must be compared
                // and never called.
                if (command.UserCallback == ImDrawCallback_ResetRenderState)
                    SetUpState(data, width, height);
                else if (command.UserCallback != UiLayerEnd)
                    command.UserCallback(&list, &command);
                continue;
            }
            if (Scissor(command.ClipRect, data, height)) DrawUiCommand(command, _baseVertex);
        }
    }
    // Comes after all lists, because a layer not shown by now is dropped.
    if (_layers) _layers->EndFrame();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glUseProgram(0);
}

}  // namespace engine::sdl
