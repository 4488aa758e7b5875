#include "engine/render/RenderDevice.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/render/Gl.h"

namespace engine {

RenderDevice::RenderDevice() {
    const GLubyte* version = glGetString(GL_VERSION);
    if (!version) throw std::runtime_error("render device: no current GL context");
    for (size_t i = 0; i < _builtins.size(); ++i)
        _builtins[i] = CompileBuiltinShader(static_cast<BuiltinMaterial>(i));
    _maskShader = CompileMaskShader();
    _outlineInside = CompileOutlineInsideShader();
    _patternPainted = CompilePatternPaintedShader();
    _default = std::make_unique<Material>(_builtins[0], "Default");
    _untextured = std::make_unique<Material>(CompileUntexturedShader(), "Default");
    Color32 white{255, 255, 255, 255};
    _white = std::make_shared<Texture>(1, 1, std::span<const Color32>(&white, 1), AlphaForm::Premultiplied);

    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, Position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, Uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, Color)));
    glBindVertexArray(0);
}

RenderDevice::~RenderDevice() {
    if (_frameDrawn) glDeleteSync(static_cast<GLsync>(_frameDrawn));
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

Material RenderDevice::CreateMaterial(BuiltinMaterial material) const {
    return Material(BuiltinShader(material));
}

const std::shared_ptr<const Shader>& RenderDevice::BuiltinShader(BuiltinMaterial material) const {
    auto index = static_cast<size_t>(material);
    if (index >= _builtins.size()) throw std::out_of_range("render device: no such built-in material");
    return _builtins[index];
}

uint32_t RenderDevice::Framebuffer(const RenderTexture* target) const {
    return target ? target->Framebuffer() : 0;
}

void RenderDevice::Bind(uint32_t framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void RenderDevice::Clear(const RenderTexture* target, Color color) {
    if (!target) {
        // The window's frame opens here: what follows (uploads of pictures to draw among them) waits for the frame
        // before to be drawn, as recording its commands would.
        WaitForFrameBefore();
        if (_queued == _steps.size()) _steps.emplace_back();
        WindowStep& step = _steps[_queued++];
        step.List.Clear();
        step.View = {.ClearColor = color};
        step.ClearsWindow = true;
        step.Drawn = false;
        if (_drawingAtOnce) DrawStepWhole(step);
        return;
    }
    WaitForFrameBefore();
    Bind(target->Framebuffer());
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    target->ColorTexture()->ContentChanged();
}

std::vector<Color32> RenderDevice::ReadPixels(const RenderTexture* target, PixelRegion rect) {
    if (rect.Width < 0 || rect.Height < 0) throw std::invalid_argument("render device: negative read-back size");
    std::vector<Color32> pixels(static_cast<size_t>(rect.Width) * rect.Height);
    uint32_t framebuffer = Framebuffer(target);
    if (!target) {
        // What was handed over so far shows, and the frame goes on from there.
        DrawWindowStepsNow();
        const bool kept = _drawingAtOnce ? _frameFramebuffer != 0 : _windowIn == WindowIn::Kept;
        framebuffer = kept && _kept ? _kept->Framebuffer() : 0;
    }
    Bind(framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(rect.X, rect.Y, rect.Width, rect.Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void RenderDevice::Finish() {
    FinishWindowFrame();
    glFinish();
}

void RenderDevice::EndFrame() {
    FinishWindowFrame();
    WaitForFrameBefore();
    _frameDrawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
}

void RenderDevice::WaitForFrameBefore() {
    if (!_frameDrawn) return;
    auto drawn = static_cast<GLsync>(_frameDrawn);
    glClientWaitSync(drawn, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
    glDeleteSync(drawn);
    _frameDrawn = nullptr;
}

void RenderDevice::Upload(const DrawList& list) {
    size_t vertexBytes = list._vertices.size() * sizeof(Vertex);
    size_t indexBytes = _indexScratch.size() * sizeof(uint32_t);
    // Storage is only ever grown: a fresh allocation each frame costs page faults in a software driver.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    if (vertexBytes > _vertexCapacity) {
        _vertexCapacity = std::max(vertexBytes, _vertexCapacity * 3 / 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertexCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), list._vertices.data());
    if (indexBytes > _indexCapacity) {
        _indexCapacity = std::max(indexBytes, _indexCapacity * 3 / 2);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indexCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), _indexScratch.data());
}

void RenderDevice::UseMaterial(const Material& material, const CameraView& view, const Shader* instead) {
    const Shader& shader = instead ? *instead : *material.GetShader();
    if (_shader != &shader) {
        glUseProgram(shader.Handle());
        _shader = &shader;
        _material = nullptr;
        _texture = nullptr; // its texel size goes to this program too
        // Cheap enough to set again at each switch; switches are what batching keeps rare.
        glUniformMatrix4fv(shader.Location("_ViewProjection"), 1, GL_FALSE, &view.ViewProjection.m[0][0]);
        int viewport = shader.Location("_Viewport");
        if (viewport >= 0)
            glUniform4f(viewport, static_cast<float>(view.Viewport.X), static_cast<float>(view.Viewport.Y),
                        static_cast<float>(view.Viewport.Width), static_cast<float>(view.Viewport.Height));
    }
    if (_material == &material) return;
    _material = &material;
    for (const MaterialProperty& property : material.Properties()) {
        const Shader::Uniform* uniform = shader.Find(property.Name);
        if (!uniform) continue;
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, float>) {
                    if (uniform->Type == Shader::UniformType::Float) glUniform1f(uniform->Location, value);
                    if (uniform->Type == Shader::UniformType::Int)
                        glUniform1i(uniform->Location, static_cast<int>(value));
                } else if constexpr (std::is_same_v<T, int>) {
                    if (uniform->Type == Shader::UniformType::Int) glUniform1i(uniform->Location, value);
                    if (uniform->Type == Shader::UniformType::Float)
                        glUniform1f(uniform->Location, static_cast<float>(value));
                } else if constexpr (std::is_same_v<T, Vector4>) {
                    glUniform4f(uniform->Location, value.x, value.y, value.z, value.w);
                } else if constexpr (std::is_same_v<T, Color>) {
                    glUniform4f(uniform->Location, value.r, value.g, value.b, value.a);
                } else if constexpr (std::is_same_v<T, TextureProperty>) {
                    if (uniform->Unit <= 0) return; // "_MainTex" is the draw's own texture
                    const Texture& texture = value.Value ? *value.Value : *_white;
                    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(uniform->Unit));
                    glBindTexture(GL_TEXTURE_2D, texture.Handle());
                    glActiveTexture(GL_TEXTURE0);
                    int st = shader.Location(property.Name + "_ST");
                    if (st >= 0) glUniform4f(st, value.Scale.x, value.Scale.y, value.Offset.x, value.Offset.y);
                    int texel = shader.Location(property.Name + "_TexelSize");
                    if (texel >= 0)
                        glUniform4f(texel, 1.0f / texture.Width(), 1.0f / texture.Height(),
                                    static_cast<float>(texture.Width()), static_cast<float>(texture.Height()));
                }
            },
            property.Value);
    }
}

void RenderDevice::UseTexture(const Texture& texture) {
    if (_texture == &texture) return;
    _texture = &texture;
    glBindTexture(GL_TEXTURE_2D, texture.Handle());
    int texel = _shader ? _shader->Location("_MainTex_TexelSize") : -1;
    if (texel >= 0)
        glUniform4f(texel, 1.0f / texture.Width(), 1.0f / texture.Height(), static_cast<float>(texture.Width()),
                    static_cast<float>(texture.Height()));
}

void RenderDevice::UseMask(MaskInteraction mask) {
    switch (mask) {
    case MaskInteraction::None: glStencilFunc(GL_ALWAYS, 0, 0xFF); break;
    case MaskInteraction::VisibleInsideMask: glStencilFunc(GL_LESS, 0, 0xFF); break; // 0 < stencil
    case MaskInteraction::VisibleOutsideMask: glStencilFunc(GL_EQUAL, 0, 0xFF); break;
    }
}

bool RenderDevice::PatternIsOpaque(const Material& material) const {
    const auto opaque = [&](std::string_view name) {
        const std::shared_ptr<Texture> texture = material.GetTexture(name);
        return (texture ? texture.get() : _white.get())->Opaque();
    };
    return opaque("_PaintedTex") && (PatternBrushIsAway(material) || opaque("_PaintingTex"));
}

bool RenderDevice::Flat(const CameraView& view) {
    const Matrix4x4& m = view.ViewProjection;
    return m.m[0][3] == 0.0f && m.m[1][3] == 0.0f && m.m[3][3] == 1.0f && view.Viewport.Width > 0 &&
           view.Viewport.Height > 0;
}

bool RenderDevice::HasDepth(uint32_t framebuffer) {
    GLint bits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, framebuffer ? GL_DEPTH_ATTACHMENT : GL_DEPTH,
                                          GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &bits);
    return bits >= 16;
}

bool RenderDevice::IsBuiltin(const Shader* shader) const {
    if (shader == _untextured->GetShader().get()) return true;
    for (const auto& builtin : _builtins)
        if (builtin.get() == shader) return true;
    return false;
}

RenderDevice::Drawn RenderDevice::DrawnAs(const DrawList::Item& item) const {
    const Texture* texture = item.Texture ? item.Texture : _white.get();
    const Material* material = item.Material ? item.Material : item.Texture ? _default.get() : _untextured.get();
    const bool geometry = item.Kind == DrawList::ItemKind::Geometry;
    const Shader* shader = material->GetShader().get();
    const auto builtin = [&](BuiltinMaterial which) { return _builtins[static_cast<size_t>(which)].get(); };
    // Nothing to see, yet a whole layer's fill when it covers the screen, as an image that only takes touches.
    const bool skipped = geometry && (item.Flags & DrawList::ClearTint) && IsBuiltin(shader);
    // These keep the art's alpha where it is opaque, so opaque art stays opaque; the pattern brush does so while
    // every pattern it shows is opaque.
    const bool opaque = geometry && (item.Flags & DrawList::OpaqueArt) &&
                        (shader == builtin(BuiltinMaterial::Plain) || shader == builtin(BuiltinMaterial::Grey) ||
                         shader == builtin(BuiltinMaterial::Outline) || shader == _untextured->GetShader().get() ||
                         (shader == builtin(BuiltinMaterial::PatternBrush) && PatternIsOpaque(*material)));
    return Drawn{texture, material, skipped, opaque};
}

void RenderDevice::MarkHidden(const DrawList& list, const CameraView& view, Culled& cull, size_t end) {
    cull.Hidden.clear();
    cull.QuadStarts.clear();
    cull.QuadBounds.clear();
    const Matrix4x4& m = view.ViewProjection;
    const PixelRegion& vp = view.Viewport;
    if (!Flat(view)) return;
    uint32_t quads = 0;
    cull.QuadStarts.resize(list._entries.size());
    for (size_t k = 0; k < list._entries.size(); ++k) {
        cull.QuadStarts[k] = quads;
        quads += (list._items[list._entries[k].Item].IndexCount + 5) / 6;
    }
    cull.Hidden.assign(quads, 0);
    const Box viewBox{vp.X, vp.Y, vp.X + vp.Width, vp.Y + vp.Height};
    cull.QuadBounds.assign(quads, viewBox);
    constexpr int Block = 8;
    const int columns = (vp.Width + Block - 1) / Block, rows = (vp.Height + Block - 1) / Block;
    _filled.assign(size_t(columns) * rows, 0);
    // The first of a quad's four corners, when an item is drawn as quads (two triangles over four corners in a row,
    // as quads and covered pictures are); none for other meshes.
    auto quadAt = [&](const DrawList::Item& item, uint32_t quad) -> std::optional<uint32_t> {
        if (item.FirstIndex == DrawList::QuadIndices) return item.FirstVertex;
        const uint32_t* in = list._indices.data() + item.FirstIndex + quad * 6;
        const bool corners =
            in[1] == in[0] + 1 && in[2] == in[0] + 2 && in[3] == in[2] && in[4] == in[0] + 3 && in[5] == in[0];
        return corners ? std::optional(item.FirstVertex + in[0]) : std::nullopt;
    };
    auto pixel = [&](const Vertex& v) {
        const float x = m.m[0][0] * v.Position.x + m.m[1][0] * v.Position.y + m.m[3][0];
        const float y = m.m[0][1] * v.Position.x + m.m[1][1] * v.Position.y + m.m[3][1];
        return Vector2{(x + 1.0f) * 0.5f * float(vp.Width), (y + 1.0f) * 0.5f * float(vp.Height)};
    };
    // From the front: a quad all of whose pixels lie in blocks that opaque art in front of it fills is never seen; an
    // opaque quad square to the screen fills the blocks wholly inside it.
    for (size_t k = std::min(end, list._entries.size()); k-- > 0;) {
        const DrawList::Item& item = list._items[list._entries[k].Item];
        if (item.Kind != DrawList::ItemKind::Geometry || item.IndexCount % 6 != 0) continue;
        const Drawn state = DrawnAs(item);
        if (state.Skipped) continue;
        // Masked art may be cut away where it would have covered.
        const bool fills = state.Opaque && item.Mask == MaskInteraction::None;
        for (uint32_t q = item.IndexCount / 6; q-- > 0;) {
            const std::optional<uint32_t> first = quadAt(item, q);
            if (!first) continue;
            Vector2 corners[4];
            float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
            for (int c = 0; c < 4; ++c) {
                corners[c] = pixel(list._vertices[*first + c]);
                left = std::min(left, corners[c].x), right = std::max(right, corners[c].x);
                bottom = std::min(bottom, corners[c].y), top = std::max(top, corners[c].y);
            }
            if (!(right > 0.0f && top > 0.0f && left < float(vp.Width) && bottom < float(vp.Height))) {
                cull.Hidden[cull.QuadStarts[k] + q] = 1; // off the view
                continue;
            }
            // A pixel is drawn when its centre lies inside; a pixel more on each side spares any rounding.
            cull.QuadBounds[cull.QuadStarts[k] + q] = {std::max(int(std::floor(left)) - 1, 0) + vp.X,
                                                       std::max(int(std::floor(bottom)) - 1, 0) + vp.Y,
                                                       std::min(int(std::ceil(right)) + 1, vp.Width) + vp.X,
                                                       std::min(int(std::ceil(top)) + 1, vp.Height) + vp.Y};
            const int x0 = std::max(int(std::floor(left)), 0) / Block, x1 = std::min(int(right), vp.Width - 1) / Block;
            const int y0 = std::max(int(std::floor(bottom)), 0) / Block, y1 = std::min(int(top), vp.Height - 1) / Block;
            bool hidden = true;
            for (int y = y0; y <= y1 && hidden; ++y)
                for (int x = x0; x <= x1 && hidden; ++x)
                    hidden = _filled[size_t(y) * columns + x] != 0;
            if (hidden) {
                cull.Hidden[cull.QuadStarts[k] + q] = 1;
                continue;
            }
            if (!fills) continue;
            bool square = true;
            for (const Vector2& p : corners)
                square &= (std::fabs(p.x - left) < 1e-3f || std::fabs(p.x - right) < 1e-3f) &&
                          (std::fabs(p.y - bottom) < 1e-3f || std::fabs(p.y - top) < 1e-3f);
            if (!square) continue;
            for (int y = int(std::ceil(bottom)) / Block + (int(std::ceil(bottom)) % Block != 0); (y + 1) * Block <= top;
                 ++y)
                for (int x = int(std::ceil(left)) / Block + (int(std::ceil(left)) % Block != 0);
                     (x + 1) * Block <= right; ++x)
                    if (x < columns && y < rows && x >= 0 && y >= 0) _filled[size_t(y) * columns + x] = 1;
        }
    }
}

void RenderDevice::Draw(DrawList& list, const CameraView& view) {
    if (view.Target) {
        list.Sort();
        MarkHidden(list, view, _culled);
        // Sorting and culling ran while the frame before was still being drawn; what follows records commands.
        WaitForFrameBefore();
        DrawNow(list, view, view.Target->Framebuffer(), _culled, {}, nullptr, false);
        view.Target->ColorTexture()->ContentChanged();
        return;
    }
    if (_queued == _steps.size()) _steps.emplace_back();
    WindowStep& step = _steps[_queued++];
    std::swap(step.List, list);
    list.Clear();
    step.View = view;
    step.ClearsWindow = false;
    step.Drawn = false;
    step.List.Sort();
    WaitForFrameBefore();
    if (_drawingAtOnce) DrawStepWhole(step);
}

void RenderDevice::DrawNow(DrawList& list, const CameraView& view, uint32_t framebuffer, const Culled& cull,
                           std::span<const Box> boxes, const std::vector<Box>* bounds, bool clearsWindow, Span span) {
    Bind(framebuffer);
    const PixelRegion& vp = view.Viewport;
    const bool whole = boxes.empty();
    // The parts of the viewport drawn: the whole of it, or each changed box within it.
    _passes.clear();
    if (whole)
        _passes.push_back({vp.X, vp.Y, vp.X + vp.Width, vp.Y + vp.Height});
    else
        for (const Box& box : boxes) {
            Box part{std::max(box.X0, vp.X), std::max(box.Y0, vp.Y), std::min(box.X1, vp.X + vp.Width),
                     std::min(box.Y1, vp.Y + vp.Height)};
            if (clearsWindow) part = box;
            if (!part.Empty()) _passes.push_back(part);
        }
    if (_passes.empty()) return;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glDepthMask(GL_TRUE);
    glClearStencil(0);
    glClearDepthf(1.0f);
    const auto scissor = [](const Box& box) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(box.X0, box.Y0, box.X1 - box.X0, box.Y1 - box.Y0);
    };
    if (clearsWindow) {
        Color c = view.ClearColor.value_or(Color::Clear());
        glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
        if (whole) glDisable(GL_SCISSOR_TEST);
        for (const Box& pass : _passes) {
            if (!whole) scissor(pass);
            glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        }
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glViewport(vp.X, vp.Y, vp.Width, vp.Height);
    // Cleared once everything is known, in one call: the software rasteriser clears depth and stencil, which share
    // their pixels, in one plain pass when both go together, and pixel by pixel under a mask when one goes alone.
    const auto clear = [&](const Box& pass, bool depthOrStencil) {
        scissor(pass);
        GLbitfield bits = depthOrStencil ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0;
        if (view.ClearColor && span.ClearsColor) {
            Color c = *view.ClearColor;
            glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
            bits |= GL_COLOR_BUFFER_BIT;
        }
        if (bits) glClear(bits);
        // Triangles are clipped to the viewport anyway; the scissor was for the clear. A changed box keeps it.
        if (whole) glDisable(GL_SCISSOR_TEST);
    };
    if (list.Empty()) {
        for (const Box& pass : _passes)
            clear(pass, false);
        glDisable(GL_SCISSOR_TEST);
        return;
    }

    // Indices in drawing order, cut into batches wherever the state changes; a changed box takes only the items
    // that reach into it.
    _indexScratch.resize(size_t(list._indexTotal) * _passes.size());
    uint32_t* out = _indexScratch.data();
    _batches.clear();
    _passBatches.clear();
    for (const Box& pass : _passes) {
        const size_t firstBatch = _batches.size();
        const Texture* lastTexture = nullptr;
        const Material* lastMaterial = nullptr;
        MaskInteraction lastMask = MaskInteraction::None;
        bool lastOpaque = false;
        bool open = false;
        for (size_t k = span.From, end = std::min(span.To, list._entries.size()); k < end; ++k) {
            const DrawList::Entry& entry = list._entries[k];
            const DrawList::Item& item = list._items[entry.Item];
            if (!whole && bounds) {
                const Box& b = (*bounds)[k];
                if (b.X1 <= pass.X0 || pass.X1 <= b.X0 || b.Y1 <= pass.Y0 || pass.Y1 <= b.Y0) continue;
            }
            const Drawn state = DrawnAs(item);
            if (state.Skipped) continue;
            const uint32_t firstQuad = cull.QuadStarts.empty() ? 0 : cull.QuadStarts[k];
            const uint32_t quads = item.IndexCount / 6;
            uint32_t shown = item.IndexCount;
            // A changed box takes only the quads that reach into it.
            const auto seen = [&](uint32_t q) {
                if (cull.Hidden[firstQuad + q]) return false;
                const Box& b = cull.QuadBounds[firstQuad + q];
                return whole || (b.X0 < pass.X1 && pass.X0 < b.X1 && b.Y0 < pass.Y1 && pass.Y0 < b.Y1);
            };
            if (!cull.Hidden.empty() && item.IndexCount % 6 == 0) {
                shown = 0;
                for (uint32_t q = 0; q < quads; ++q)
                    shown += seen(q) ? 6 : 0;
                if (shown == 0) continue;
            }
            const bool geometry = item.Kind == DrawList::ItemKind::Geometry;
            if (!open || !geometry || state.Texture != lastTexture || state.Material != lastMaterial ||
                item.Mask != lastMask || state.Opaque != lastOpaque) {
                _batches.push_back({static_cast<uint32_t>(out - _indexScratch.data()), 0, entry.Item, state.Opaque});
                open = geometry;
                lastTexture = state.Texture;
                lastMaterial = state.Material;
                lastMask = item.Mask;
                lastOpaque = state.Opaque;
            }
            uint32_t base = item.FirstVertex;
            if (item.FirstIndex == DrawList::QuadIndices) {
                out[0] = base, out[1] = base + 1, out[2] = base + 2, out[3] = base + 2, out[4] = base + 3,
                out[5] = base;
                out += 6;
            } else {
                const uint32_t* in = list._indices.data() + item.FirstIndex;
                for (uint32_t i = 0; i < item.IndexCount; ++i)
                    if (shown == item.IndexCount || seen(i / 6)) *out++ = base + in[i];
            }
            _batches.back().IndexCount += shown;
        }
        _passBatches.push_back({firstBatch, _batches.size()});
    }
    _indexScratch.resize(size_t(out - _indexScratch.data()));

    glBindVertexArray(_vertexArray);
    Upload(list);

    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // A stencil test costs a software rasteriser on every pixel, so it is on only for lists that need it.
    bool stencil = list._usesStencil;
    if (stencil)
        glEnable(GL_STENCIL_TEST);
    else
        glDisable(GL_STENCIL_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glActiveTexture(GL_TEXTURE0);
    _shader = nullptr;
    _material = nullptr;
    _texture = nullptr;
    std::optional<MaskInteraction> maskState;
    bool blending = true;
    const bool flatWithDepth = Flat(view) && HasDepth(framebuffer);

    // Opaque art goes first, nearest first, leaving its depth; the rest follows in order and is tested against it.
    // Pixels hidden under opaque art are then rejected before they are shaded, and the picture is the same: what
    // shows on an opaque pixel is its nearest opaque art and the blended art in front of it.
    auto early = [&](const Batch& batch) {
        const DrawList::Item& item = list._items[batch.Item];
        return batch.Opaque && item.Kind == DrawList::ItemKind::Geometry && item.Mask == MaskInteraction::None;
    };

    for (size_t p = 0; p < _passes.size(); ++p) {
        const auto [firstBatch, endBatch] = _passBatches[p];
        const bool depth = flatWithDepth && std::any_of(_batches.begin() + ptrdiff_t(firstBatch),
                                                        _batches.begin() + ptrdiff_t(endBatch), early);
        clear(_passes[p], depth || stencil);
        if (depth)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
        // Later batches lie nearer; every batch has a depth of its own.
        const size_t count = endBatch - firstBatch;
        const auto depthOf = [&](size_t b) { return 1.0f - 2.0f * float(b - firstBatch + 1) / float(count + 2); };

        auto drawBatch = [&](size_t b) {
            const Batch& batch = _batches[b];
            const DrawList::Item& item = list._items[batch.Item];
            const Texture& texture = item.Texture ? *item.Texture : *_white;
            if (blending == batch.Opaque) {
                blending = !batch.Opaque;
                if (blending)
                    glEnable(GL_BLEND);
                else
                    glDisable(GL_BLEND);
            }
            if (item.Kind == DrawList::ItemKind::Geometry) {
                const Material& material = item.Material ? *item.Material : item.Texture ? *_default : *_untextured;
                // Opaque outlined art shows no ring: its own sample is all the outline would show there. A pattern
                // brush with no brush near shows only its painted pattern.
                const Shader* own = material.GetShader().get();
                const Shader* outline = _builtins[static_cast<size_t>(BuiltinMaterial::Outline)].get();
                const Shader* pattern = _builtins[static_cast<size_t>(BuiltinMaterial::PatternBrush)].get();
                const Shader* instead = batch.Opaque && own == outline                   ? _outlineInside.get()
                                        : own == pattern && PatternBrushIsAway(material) ? _patternPainted.get()
                                                                                         : nullptr;
                UseMaterial(material, view, instead);
                UseTexture(texture);
                if (stencil && maskState != item.Mask) {
                    UseMask(item.Mask);
                    maskState = item.Mask;
                }
                if (depth) glUniform1f(_shader->Location("_Depth"), depthOf(b));
            } else {
                if (_shader != _maskShader.get()) {
                    glUseProgram(_maskShader->Handle());
                    _shader = _maskShader.get();
                    _material = nullptr;
                    _texture = nullptr;
                    glUniformMatrix4fv(_shader->Location("_ViewProjection"), 1, GL_FALSE, &view.ViewProjection.m[0][0]);
                }
                glUniform1f(_shader->Location("_Cutoff"), item.Cutoff);
                UseTexture(texture);
                glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
                glStencilFunc(GL_ALWAYS, 0, 0xFF);
                glStencilOp(GL_KEEP, GL_KEEP, item.Kind == DrawList::ItemKind::MaskAdd ? GL_INCR : GL_DECR);
                maskState.reset();
                ++_stats.MaskPasses;
                // A mask shapes what is drawn in front of it, also where opaque art lies behind that.
                if (depth) glDisable(GL_DEPTH_TEST);
            }
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.IndexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(static_cast<uintptr_t>(batch.FirstIndex) * sizeof(uint32_t)));
            ++_stats.DrawCalls;
            if (item.Kind != DrawList::ItemKind::Geometry) {
                glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
                if (depth) glEnable(GL_DEPTH_TEST);
            }
        };

        if (depth) {
            // Within a batch the later pixel wins, as in order.
            glDepthMask(GL_TRUE);
            glDepthFunc(GL_LEQUAL);
            for (size_t b = endBatch; b-- > firstBatch;)
                if (early(_batches[b])) drawBatch(b);
            glDepthMask(GL_FALSE);
            glDepthFunc(GL_LESS);
        }
        for (size_t b = firstBatch; b < endBatch; ++b)
            if (!depth || !early(_batches[b])) drawBatch(b);
        if (depth) {
            glDisable(GL_DEPTH_TEST);
            glDepthMask(GL_TRUE);
        }
    }
    _stats.Items += list._items.size();
    _stats.Vertices += list._vertices.size();

    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    glBindVertexArray(0);
}

namespace {

constexpr uint64_t Seed = 0x6a09e667f3bcc909ull;
// What a draw that shows nothing is, whatever it holds.
constexpr uint64_t ShowsNothing = 0x510e527fade682d1ull;

inline uint64_t Mix(uint64_t h, uint64_t value) {
    h ^= value;
    h *= 0xbf58476d1ce4e5b9ull;
    return h ^ (h >> 31);
}

template <typename T>
uint64_t Bits(const T& value) {
    static_assert(sizeof(T) <= sizeof(uint64_t));
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof(T));
    return bits;
}

} // namespace

void RenderDevice::Describe(WindowStep& step) {
    const DrawList& list = step.List;
    const size_t count = list._entries.size();
    step.Signatures.resize(count);
    step.Bounds.resize(count);
    const Matrix4x4& m = step.View.ViewProjection;
    const PixelRegion& vp = step.View.Viewport;
    const Box view{vp.X, vp.Y, vp.X + vp.Width, vp.Y + vp.Height};
    const auto part = [parts = _compared](ComparedPart which) { return (parts & static_cast<uint32_t>(which)) != 0; };
    const bool positions = part(ComparedPart::Positions), uvs = part(ComparedPart::TextureCoordinates),
               colors = part(ComparedPart::Colors), triangles = part(ComparedPart::Triangles);
    for (size_t k = 0; k < count; ++k) {
        const DrawList::Item& item = list._items[list._entries[k].Item];
        const Drawn state = DrawnAs(item);
        if (state.Skipped) {
            step.Signatures[k] = ShowsNothing;
            step.Bounds[k] = {};
            continue;
        }
        uint64_t h = Seed;
        if (part(ComparedPart::Mask))
            h = Mix(h, uint64_t(item.Kind) | uint64_t(item.Mask) << 8 | Bits(item.Cutoff) << 32);
        if (part(ComparedPart::Blending)) h = Mix(h, state.Opaque);
        if (part(ComparedPart::Texture)) h = Mix(h, state.Texture->Version());
        if (part(ComparedPart::Material)) {
            h = Mix(Mix(h, Bits(state.Material)), state.Material->Version());
            for (const MaterialProperty& property : state.Material->Properties())
                if (const auto* texture = std::get_if<TextureProperty>(&property.Value))
                    h = Mix(h, texture->Value ? texture->Value->Version() : 0);
        }
        uint32_t low = 0, high = 4;
        if (item.FirstIndex != DrawList::QuadIndices) {
            low = UINT32_MAX, high = 0;
            const uint32_t* in = list._indices.data() + item.FirstIndex;
            for (uint32_t i = 0; i < item.IndexCount; ++i) {
                low = std::min(low, in[i]), high = std::max(high, in[i] + 1);
                if (triangles) h = Mix(h, in[i]);
            }
        }
        if (triangles) h = Mix(h, uint64_t(item.IndexCount) << 1 | (item.FirstIndex == DrawList::QuadIndices));
        float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
        bool behind = false;
        for (uint32_t v = low; v < high; ++v) {
            const Vertex& vertex = list._vertices[item.FirstVertex + v];
            if (positions) h = Mix(h, Bits(vertex.Position));
            if (uvs) h = Mix(h, Bits(vertex.Uv));
            if (colors) h = Mix(h, Bits(vertex.Color));
            const float x = vertex.Position.x, y = vertex.Position.y;
            const float w = m.m[0][3] * x + m.m[1][3] * y + m.m[3][3];
            behind |= !(w > 1e-6f);
            const float px = (m.m[0][0] * x + m.m[1][0] * y + m.m[3][0]) / w,
                        py = (m.m[0][1] * x + m.m[1][1] * y + m.m[3][1]) / w;
            left = std::min(left, px), right = std::max(right, px);
            bottom = std::min(bottom, py), top = std::max(top, py);
        }
        step.Signatures[k] = h;
        // A pixel is drawn when its centre lies inside; a pixel more on each side spares any rounding.
        const float toX = 0.5f * float(vp.Width), toY = 0.5f * float(vp.Height);
        left = (left + 1.0f) * toX + float(vp.X), right = (right + 1.0f) * toX + float(vp.X);
        bottom = (bottom + 1.0f) * toY + float(vp.Y), top = (top + 1.0f) * toY + float(vp.Y);
        Box box = view;
        if (!behind && std::isfinite(left) && std::isfinite(right) && std::isfinite(bottom) && std::isfinite(top)) {
            const auto clampTo = [](float v, int lo, int hi) { return int(std::clamp(v, float(lo), float(hi))); };
            box = {clampTo(std::floor(left) - 1.0f, view.X0, view.X1),
                   clampTo(std::floor(bottom) - 1.0f, view.Y0, view.Y1),
                   clampTo(std::ceil(right) + 1.0f, view.X0, view.X1),
                   clampTo(std::ceil(top) + 1.0f, view.Y0, view.Y1)};
        }
        step.Bounds[k] = box;
    }
}

void RenderDevice::Region::Add(Box box) {
    if (Whole || box.Empty()) return;
    // Boxes never overlap, so that no pixel is drawn twice; few, so that few passes go over each list.
    constexpr size_t MostBoxes = 8;
    const auto overlap = [](const Box& a, const Box& b) {
        return a.X0 < b.X1 && b.X0 < a.X1 && a.Y0 < b.Y1 && b.Y0 < a.Y1;
    };
    const auto join = [](const Box& a, const Box& b) {
        return Box{std::min(a.X0, b.X0), std::min(a.Y0, b.Y0), std::max(a.X1, b.X1), std::max(a.Y1, b.Y1)};
    };
    const auto meet = [](const Box& a, const Box& b) {
        return Box{std::max(a.X0, b.X0), std::max(a.Y0, b.Y0), std::min(a.X1, b.X1), std::min(a.Y1, b.Y1)};
    };
    // Takes every box that overlaps `into` and that `takes` accepts into it, until none is left.
    const auto absorb = [&](Box& into, auto takes) {
        for (size_t i = 0; i < Boxes.size();)
            if (overlap(Boxes[i], into) && takes(Boxes[i])) {
                into = join(into, Boxes[i]);
                Boxes[i] = Boxes.back();
                Boxes.pop_back();
                i = 0;
            } else {
                ++i;
            }
    };
    // Overlapping boxes become one where that adds little; else the new one is cut round the old.
    absorb(box, [&](const Box& old) {
        return join(old, box).Area() * 4 <= (old.Area() + box.Area() - meet(old, box).Area()) * 5;
    });
    _pieces.assign(1, box);
    for (const Box& old : Boxes) {
        _cut.clear();
        for (const Box& piece : _pieces) {
            if (!overlap(piece, old)) {
                _cut.push_back(piece);
                continue;
            }
            // What lies below, above, left and right of the old box.
            const Box parts[4] = {{piece.X0, piece.Y0, piece.X1, old.Y0},
                                  {piece.X0, old.Y1, piece.X1, piece.Y1},
                                  {piece.X0, std::max(piece.Y0, old.Y0), old.X0, std::min(piece.Y1, old.Y1)},
                                  {old.X1, std::max(piece.Y0, old.Y0), piece.X1, std::min(piece.Y1, old.Y1)}};
            for (const Box& part : parts)
                if (!part.Empty()) _cut.push_back(part);
        }
        std::swap(_pieces, _cut);
    }
    Boxes.insert(Boxes.end(), _pieces.begin(), _pieces.end());
    while (Boxes.size() > MostBoxes) {
        size_t bestI = 0, bestJ = 1;
        int64_t bestCost = INT64_MAX;
        for (size_t i = 0; i < Boxes.size(); ++i)
            for (size_t j = i + 1; j < Boxes.size(); ++j) {
                const int64_t cost = join(Boxes[i], Boxes[j]).Area() - Boxes[i].Area() - Boxes[j].Area();
                if (cost < bestCost) bestCost = cost, bestI = i, bestJ = j;
            }
        Box joined = join(Boxes[bestI], Boxes[bestJ]);
        Boxes.erase(Boxes.begin() + ptrdiff_t(bestJ));
        Boxes.erase(Boxes.begin() + ptrdiff_t(bestI));
        // What the two boxes' union reaches over goes into it.
        absorb(joined, [](const Box&) { return true; });
        Boxes.push_back(joined);
    }
    int64_t area = 0;
    for (const Box& b : Boxes)
        area += b.Area();
    // Past this, drawing everything again once costs less than going over the lists box by box.
    if (area * 10 > WholeArea * 7) Whole = true;
}

RenderDevice::Compared RenderDevice::Compare(size_t step, const DrawnStep& before, const WindowStep& now,
                                             Region& region, size_t follow, Region* below) {
    const std::vector<uint64_t>& a = before.Signatures;
    const std::vector<uint64_t>& b = now.Signatures;
    size_t i = 0, j = 0, endA = a.size(), endB = b.size();
    while (i < endA && j < endB && a[i] == b[j])
        ++i, ++j;
    while (endA > i && endB > j && a[endA - 1] == b[endB - 1])
        --endA, --endB;
    Compared found{.Changed = !(i == endA && j == endB), .Followed = follow};
    if (!found.Changed) return found;
    // Before the changes the draw followed stands where it stood; past them, as far from the end as it did. Else it
    // stands where the walk is when it reaches it: what was marked on either side until then lay before it.
    if (follow > endA)
        found.Followed = follow - endA + endB;
    else if (follow >= i)
        found.Followed = SIZE_MAX;
    // Until the walk reaches the draw followed, what changes lies before it.
    const auto mark = [&](const Box& bounds) {
        _changes.emplace_back(Cut{step, j}, bounds.Area());
        region.Add(bounds);
        if (below && i < follow) below->Add(bounds);
    };
    const auto reach = [&] {
        if (i == follow && found.Followed == SIZE_MAX) found.Followed = j;
    };
    // What is left on either side changed: the frame before's draws went, this frame's came.
    const auto markTheRest = [&] {
        for (; i < endA && !region.Whole; ++i) {
            reach();
            mark(before.Bounds[i]);
        }
        reach();
        for (; j < endB && !region.Whole; ++j)
            mark(now.Bounds[j]);
        // Left where the walk stopped: a whole view needs no place.
        if (found.Followed == SIZE_MAX) found.Followed = j;
        return found;
    };
    // Where nearly every draw differs, as when everything moves, matching them spares nothing: all of them changed.
    // That is still only where they lie, which may be a small part of the window (a floating panel moves every draw
    // of its canvas).
    size_t differ = 0;
    const size_t across = std::min(endA - i, endB - j);
    for (size_t k = 0; k < across; ++k)
        differ += a[i + k] != b[j + k];
    if (across >= 64 && differ * 4 > across * 3) return markTheRest();
    // The draws are matched in order, each to an equal one; every draw left unmatched, on either side, changed.
    const auto index = [](const std::vector<uint64_t>& s, size_t from, size_t to, auto& look) {
        look.clear();
        for (size_t k = from; k < to; ++k)
            look.emplace_back(s[k], uint32_t(k));
        std::sort(look.begin(), look.end());
    };
    index(a, i, endA, _lookBefore);
    index(b, j, endB, _lookNow);
    constexpr size_t None = SIZE_MAX;
    const auto next = [](const auto& look, uint64_t signature, size_t from) {
        auto found = std::lower_bound(look.begin(), look.end(), std::pair(signature, uint32_t(from)));
        return found != look.end() && found->first == signature ? size_t(found->second) : None;
    };
    while (i < endA && j < endB && !region.Whole) {
        reach();
        if (a[i] == b[j]) {
            ++i, ++j;
            continue;
        }
        const size_t p = next(_lookBefore, b[j], i), q = next(_lookNow, a[i], j);
        if (p != None && (q == None || p - i <= q - j)) {
            for (; i < p; ++i) {
                reach();
                mark(before.Bounds[i]);
            }
        } else if (q != None) {
            for (; j < q; ++j)
                mark(now.Bounds[j]);
        } else {
            mark(before.Bounds[i]);
            mark(now.Bounds[j++]);
            ++i;
        }
    }
    return markTheRest();
}

std::pair<int, int> RenderDevice::WindowSize() const {
    if (_windowSize) return _windowSize();
    int width = 0, height = 0;
    for (size_t k = 0; k < _queued; ++k) {
        const PixelRegion& vp = _steps[k].View.Viewport;
        width = std::max(width, vp.X + vp.Width), height = std::max(height, vp.Y + vp.Height);
    }
    return {width, height};
}

bool RenderDevice::BeginsWithWholeClear(int width, int height) const {
    if (_queued == 0) return false;
    const WindowStep& first = _steps[0];
    const PixelRegion& vp = first.View.Viewport;
    return first.ClearsWindow ||
           (first.View.ClearColor && vp.X <= 0 && vp.Y <= 0 && vp.X + vp.Width >= width && vp.Y + vp.Height >= height);
}

bool RenderDevice::KeepTarget(int width, int height) {
    if (_kept && _kept->Width() == width && _kept->Height() == height) return true;
    // The backdrop stands on the kept target's depth and stencil.
    _backdrop.reset();
    DropBackdrop();
    _kept.reset();
    // Every frame drawn into it starts by clearing it whole.
    _kept = std::make_unique<RenderTexture>(width, height, false);
    _keptValid = false;
    return false;
}

void RenderDevice::DrawStepWhole(WindowStep& step) {
    MarkHidden(step.List, step.View, step.Cull);
    Describe(step);
    WaitForFrameBefore();
    DrawNow(step.List, step.View, _frameFramebuffer, step.Cull, {}, &step.Bounds, step.ClearsWindow);
    step.Drawn = true;
}

void RenderDevice::DrawWindowStepsNow() {
    if (_drawingAtOnce || _queued == 0) return;
    auto [width, height] = WindowSize();
    // Drawn whole over what the window holds: into the kept target when the frame starts afresh, else where the
    // frame before lies, as it is drawn over.
    uint32_t framebuffer = 0;
    if (_changedOnly && width > 0 && height > 0 && BeginsWithWholeClear(width, height)) {
        KeepTarget(width, height);
        framebuffer = _kept->Framebuffer();
    } else if (_windowIn == WindowIn::Kept && _kept && _keptValid) {
        framebuffer = _kept->Framebuffer();
    }
    _drawingAtOnce = true;
    _frameFramebuffer = framebuffer;
    for (size_t k = 0; k < _queued; ++k)
        DrawStepWhole(_steps[k]);
}

std::optional<RenderDevice::Cut> RenderDevice::BackdropCutAt(Cut at) const {
    if (at.Step >= _queued) return std::nullopt;
    const DrawList& list = _steps[at.Step].List;
    // Each list's pass starts with a cleared stencil, so a draw after the cut that tests it would miss the masks
    // drawn before; the start of a list is always a place to cut.
    for (size_t k = at.Entry; k < list._entries.size(); ++k)
        if (list._items[list._entries[k].Item].Mask != MaskInteraction::None) return Cut{at.Step, 0};
    return at;
}

std::optional<RenderDevice::Cut> RenderDevice::CutUnderMostChange() const {
    int64_t largest = 0;
    for (const auto& [place, area] : _changes)
        largest = std::max(largest, area);
    for (const auto& [place, area] : _changes)
        if (area > 0 && area * 4 >= largest) return place;
    return std::nullopt;
}

void RenderDevice::DrawBackdrop(Cut cut, std::span<const Box> boxes) {
    const uint32_t framebuffer = _backdrop->Framebuffer();
    for (size_t k = 0; k < cut.Step; ++k)
        DrawNow(_steps[k].List, _steps[k].View, framebuffer, _steps[k].Cull, boxes, &_steps[k].Bounds,
                _steps[k].ClearsWindow);
    if (cut.Entry == 0) return;
    WindowStep& step = _steps[cut.Step];
    // The backdrop shows only the draws before the cut, so only they hide others there.
    MarkHidden(step.List, step.View, _backdropCull, cut.Entry);
    DrawNow(step.List, step.View, framebuffer, _backdropCull, boxes, &step.Bounds, step.ClearsWindow,
            {.From = 0, .To = cut.Entry});
}

void RenderDevice::FinishWindowFrame() {
    if (_queued == 0) return;
    auto [width, height] = WindowSize();
    const int64_t wholeArea = int64_t(std::max(width, 0)) * std::max(height, 0);
    if (_drawingAtOnce) {
        _stats.RedrawnPixels += uint64_t(wholeArea);
        ++_stats.WholeRedraws;
        DropBackdrop();
        return EndWindowFrame();
    }
    for (size_t k = 0; k < _queued; ++k) {
        MarkHidden(_steps[k].List, _steps[k].View, _steps[k].Cull);
        Describe(_steps[k]);
    }
    const bool afresh = wholeArea > 0 && BeginsWithWholeClear(width, height);
    // What changed, and of that what lies before the backdrop's cut, which follows its draw into this frame.
    Region region, below;
    region.WholeArea = below.WholeArea = wholeArea;
    _changes.clear();
    Cut cut = _cut;
    bool whole = !_changedOnly || !afresh || !_comparable || _drawnBefore.size() != _queued;
    for (size_t k = 0; k < _queued && !whole && !region.Whole; ++k) {
        const DrawnStep& before = _drawnBefore[k];
        const WindowStep& now = _steps[k];
        const CameraView &a = before.View, &b = now.View;
        if (before.ClearsWindow != now.ClearsWindow || a.Viewport != b.Viewport || a.ClearColor != b.ClearColor ||
            std::memcmp(&a.ViewProjection, &b.ViewProjection, sizeof(Matrix4x4)) != 0) {
            whole = true;
            break;
        }
        const size_t follow = k < _cut.Step ? SIZE_MAX : k == _cut.Step ? _cut.Entry : 0;
        const Compared compared = Compare(k, before, now, region, follow, _backdropValid ? &below : nullptr);
        if (k == _cut.Step) cut.Entry = compared.Followed;
    }
    uint32_t framebuffer = 0;
    if (!afresh || !_changedOnly) {
        // Drawn over what the window holds, as without a kept target.
        if (_changedOnly && _windowIn == WindowIn::Kept && _kept && _keptValid) framebuffer = _kept->Framebuffer();
        whole = true;
    } else if (whole || region.Whole) {
        // Nothing to compare with, or everything changed: straight into the back buffer, which spares the copy, and
        // the kept target falls behind.
        whole = true;
    } else {
        WaitForFrameBefore();
        const bool kept = KeepTarget(width, height) && _keptValid && _windowIn == WindowIn::Kept;
        whole = whole || !kept;
        framebuffer = _kept->Framebuffer();
    }
    WaitForFrameBefore();
    if (whole) {
        DropBackdrop();
        for (size_t k = 0; k < _queued; ++k)
            DrawNow(_steps[k].List, _steps[k].View, framebuffer, _steps[k].Cull, {}, &_steps[k].Bounds,
                    _steps[k].ClearsWindow);
        _stats.RedrawnPixels += uint64_t(wholeArea);
        ++_stats.WholeRedraws;
        _frameFramebuffer = framebuffer;
        return EndWindowFrame();
    }
    PlanBackdrop(cut, region, below);
    if (!region.Boxes.empty()) {
        if (_backdropValid) {
            // Only the draws from the cut on are drawn again; what lies under them comes from the backdrop.
            glBindFramebuffer(GL_READ_FRAMEBUFFER, _backdrop->Framebuffer());
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
            glDisable(GL_SCISSOR_TEST);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            for (const Box& box : region.Boxes)
                glBlitFramebuffer(box.X0, box.Y0, box.X1, box.Y1, box.X0, box.Y0, box.X1, box.Y1, GL_COLOR_BUFFER_BIT,
                                  GL_NEAREST);
            for (size_t k = _cut.Step; k < _queued; ++k) {
                const Span span = k == _cut.Step ? Span{.From = _cut.Entry, .ClearsColor = _cut.Entry == 0} : Span{};
                DrawNow(_steps[k].List, _steps[k].View, framebuffer, _steps[k].Cull, region.Boxes, &_steps[k].Bounds,
                        _steps[k].ClearsWindow, span);
            }
            ++_stats.BackdropFrames;
        } else {
            for (size_t k = 0; k < _queued; ++k)
                DrawNow(_steps[k].List, _steps[k].View, framebuffer, _steps[k].Cull, region.Boxes, &_steps[k].Bounds,
                        _steps[k].ClearsWindow);
        }
        for (const Box& box : region.Boxes)
            _stats.RedrawnPixels += uint64_t(box.Area());
    }
    _frameFramebuffer = framebuffer;
    EndWindowFrame();
}

void RenderDevice::PlanBackdrop(Cut cut, const Region& region, const Region& below) {
    const auto area = [](const Region& r) {
        int64_t sum = r.Whole ? r.WholeArea : 0;
        for (const Box& b : r.Boxes)
            sum += b.Area();
        return sum;
    };
    if (_backdropValid) {
        // The cut follows its draw; the backdrop is mended where draws before it changed, and let go when it can no
        // longer be cut there or when it keeps sparing little.
        const bool spares = area(below) * 2 <= area(region);
        _shallowFrames = spares ? 0 : _shallowFrames + 1;
        if (BackdropCutAt(cut) != cut || _shallowFrames > MostShallowFrames) {
            DropBackdrop();
        } else {
            _cut = cut;
            if (below.Whole)
                DrawBackdrop(_cut, {});
            else if (!below.Boxes.empty())
                DrawBackdrop(_cut, below.Boxes);
            return;
        }
    }
    const std::optional<Cut> under = CutUnderMostChange();
    if (!under) return;
    // A backdrop pays when what changes most lies in front of most of the frame's drawing, frame after frame.
    const std::optional<Cut> at = BackdropCutAt(*under);
    if (!at || !InFrontOfMost(*at)) {
        _deepFrames = 0;
        return;
    }
    _deepFrom = _deepFrames == 0 ? *at : std::min(_deepFrom, *at);
    if (++_deepFrames < DeepFramesToKeep) return;
    const std::optional<Cut> from = BackdropCutAt(_deepFrom);
    if (!from || !InFrontOfMost(*from)) {
        _deepFrames = 0;
        return;
    }
    if (!_backdrop) _backdrop = std::make_unique<RenderTexture>(_kept->Width(), _kept->Height(), *_kept);
    _cut = *from;
    DrawBackdrop(_cut, {});
    _backdropValid = true;
    _shallowFrames = 0;
    ++_stats.BackdropBuilds;
}

bool RenderDevice::InFrontOfMost(Cut cut) const {
    uint64_t before = 0, all = 0;
    for (size_t k = 0; k < _queued; ++k) {
        const DrawList& list = _steps[k].List;
        all += list._indexTotal;
        if (k < cut.Step) before += list._indexTotal;
        if (k != cut.Step) continue;
        for (size_t e = 0; e < std::min(cut.Entry, list._entries.size()); ++e)
            before += list._items[list._entries[e].Item].IndexCount;
    }
    return before * 2 >= all && before > 0;
}

void RenderDevice::EndWindowFrame() {
    auto [width, height] = WindowSize();
    ++_stats.WindowFrames;
    _stats.WindowPixels += uint64_t(std::max(width, 0)) * uint64_t(std::max(height, 0));
    const bool kept = _kept && _frameFramebuffer == _kept->Framebuffer();
    _windowIn = kept ? WindowIn::Kept : WindowIn::BackBuffer;
    _keptValid = kept;
    _drawnBefore.resize(_queued);
    for (size_t k = 0; k < _queued; ++k) {
        DrawnStep& drawn = _drawnBefore[k];
        WindowStep& step = _steps[k];
        drawn.View = step.View;
        drawn.ClearsWindow = step.ClearsWindow;
        std::swap(drawn.Signatures, step.Signatures);
        std::swap(drawn.Bounds, step.Bounds);
    }
    _comparable = true;
    _lastFrameSteps = _queued;
    _queued = 0;
    _drawingAtOnce = false;
}

void RenderDevice::DrawLastFrameWhole() {
    FinishWindowFrame();
    WaitForFrameBefore();
    const uint32_t framebuffer = _windowIn == WindowIn::Kept && _kept ? _kept->Framebuffer() : 0;
    for (size_t k = 0; k < _lastFrameSteps; ++k)
        DrawNow(_steps[k].List, _steps[k].View, framebuffer, _steps[k].Cull, {}, nullptr, _steps[k].ClearsWindow);
}

void RenderDevice::Present() {
    FinishWindowFrame();
    if (_windowIn != WindowIn::Kept || !_kept) return;
    WaitForFrameBefore();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _kept->Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBlitFramebuffer(0, 0, _kept->Width(), _kept->Height(), 0, 0, _kept->Width(), _kept->Height(), GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace engine
