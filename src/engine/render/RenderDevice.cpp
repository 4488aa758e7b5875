#include "engine/render/RenderDevice.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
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

void RenderDevice::Bind(const RenderTexture* target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->Framebuffer() : 0);
}

void RenderDevice::Clear(const RenderTexture* target, Color color) {
    WaitForFrameBefore();
    Bind(target);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

std::vector<Color32> RenderDevice::ReadPixels(const RenderTexture* target, PixelRegion rect) {
    if (rect.Width < 0 || rect.Height < 0) throw std::invalid_argument("render device: negative read-back size");
    std::vector<Color32> pixels(static_cast<size_t>(rect.Width) * rect.Height);
    Bind(target);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(rect.X, rect.Y, rect.Width, rect.Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void RenderDevice::Finish() {
    glFinish();
}

void RenderDevice::EndFrame() {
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

bool RenderDevice::HasDepth(const RenderTexture* target) {
    GLint bits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, target ? GL_DEPTH_ATTACHMENT : GL_DEPTH,
                                          GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &bits);
    return bits >= 16;
}

bool RenderDevice::IsBuiltin(const Shader* shader) const {
    if (shader == _untextured->GetShader().get()) return true;
    for (const auto& builtin : _builtins)
        if (builtin.get() == shader) return true;
    return false;
}

void RenderDevice::MarkHidden(const DrawList& list, const CameraView& view,
                              const std::function<bool(const DrawList::Item&)>& opaque,
                              const std::function<bool(const DrawList::Item&)>& skipped,
                              const std::function<std::optional<uint32_t>(const DrawList::Item&, uint32_t)>& quadAt) {
    _hidden.clear();
    _quadStarts.clear();
    const Matrix4x4& m = view.ViewProjection;
    const PixelRegion& vp = view.Viewport;
    if (!Flat(view)) return;
    uint32_t quads = 0;
    _quadStarts.resize(list._entries.size());
    for (size_t k = 0; k < list._entries.size(); ++k) {
        _quadStarts[k] = quads;
        quads += (list._items[list._entries[k].Item].IndexCount + 5) / 6;
    }
    _hidden.assign(quads, 0);
    constexpr int Block = 8;
    const int columns = (vp.Width + Block - 1) / Block, rows = (vp.Height + Block - 1) / Block;
    _filled.assign(size_t(columns) * rows, 0);
    auto pixel = [&](const Vertex& v) {
        const float x = m.m[0][0] * v.Position.x + m.m[1][0] * v.Position.y + m.m[3][0];
        const float y = m.m[0][1] * v.Position.x + m.m[1][1] * v.Position.y + m.m[3][1];
        return Vector2{(x + 1.0f) * 0.5f * float(vp.Width), (y + 1.0f) * 0.5f * float(vp.Height)};
    };
    // From the front: a quad all of whose pixels lie in blocks that opaque art in front of it fills is never seen; an
    // opaque quad square to the screen fills the blocks wholly inside it.
    for (size_t k = list._entries.size(); k-- > 0;) {
        const DrawList::Item& item = list._items[list._entries[k].Item];
        if (item.Kind != DrawList::ItemKind::Geometry || skipped(item) || item.IndexCount % 6 != 0) continue;
        // Masked art may be cut away where it would have covered.
        const bool fills = opaque(item) && item.Mask == MaskInteraction::None;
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
                _hidden[_quadStarts[k] + q] = 1; // off the view
                continue;
            }
            const int x0 = std::max(int(std::floor(left)), 0) / Block, x1 = std::min(int(right), vp.Width - 1) / Block;
            const int y0 = std::max(int(std::floor(bottom)), 0) / Block, y1 = std::min(int(top), vp.Height - 1) / Block;
            bool hidden = true;
            for (int y = y0; y <= y1 && hidden; ++y)
                for (int x = x0; x <= x1 && hidden; ++x)
                    hidden = _filled[size_t(y) * columns + x] != 0;
            if (hidden) {
                _hidden[_quadStarts[k] + q] = 1;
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
    Bind(view.Target);
    const PixelRegion& vp = view.Viewport;
    glViewport(vp.X, vp.Y, vp.Width, vp.Height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.X, vp.Y, vp.Width, vp.Height);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glDepthMask(GL_TRUE);
    glClearStencil(0);
    glClearDepthf(1.0f);
    // Cleared once everything is known, in one call: the software rasteriser clears depth and stencil, which share
    // their pixels, in one plain pass when both go together, and pixel by pixel under a mask when one goes alone.
    const auto clear = [&](bool depthOrStencil) {
        GLbitfield bits = depthOrStencil ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0;
        if (view.ClearColor) {
            Color c = *view.ClearColor;
            glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
            bits |= GL_COLOR_BUFFER_BIT;
        }
        if (bits) glClear(bits);
        // Triangles are clipped to the viewport anyway; the scissor was for the clear.
        glDisable(GL_SCISSOR_TEST);
    };
    if (list.Empty()) return clear(false);

    list.Sort();

    const Shader* plain = _builtins[static_cast<size_t>(BuiltinMaterial::Plain)].get();
    const Shader* grey = _builtins[static_cast<size_t>(BuiltinMaterial::Grey)].get();
    const Shader* outline = _builtins[static_cast<size_t>(BuiltinMaterial::Outline)].get();
    const Shader* pattern = _builtins[static_cast<size_t>(BuiltinMaterial::PatternBrush)].get();
    struct Drawn {
        const Texture* texture;
        const Material* material;
        bool skipped; // nothing to see
        bool opaque;  // drawn without blending
    };
    auto drawn = [&](const DrawList::Item& item) {
        const Texture* texture = item.Texture ? item.Texture : _white.get();
        const Material* material = item.Material ? item.Material : item.Texture ? _default.get() : _untextured.get();
        const bool geometry = item.Kind == DrawList::ItemKind::Geometry;
        const Shader* shader = material->GetShader().get();
        // Nothing to see, yet a whole layer's fill when it covers the screen, as an image that only takes touches.
        const bool skipped = geometry && (item.Flags & DrawList::ClearTint) && IsBuiltin(shader);
        // These keep the art's alpha where it is opaque, so opaque art stays opaque; the pattern brush does so while
        // every pattern it shows is opaque.
        const bool opaque =
            geometry && (item.Flags & DrawList::OpaqueArt) &&
            (shader == plain || shader == grey || shader == outline || shader == _untextured->GetShader().get() ||
             (shader == pattern && PatternIsOpaque(*material)));
        return Drawn{texture, material, skipped, opaque};
    };
    // The four corners of each quad of an item, when it is drawn as quads (two triangles over four corners in a row,
    // as quads and covered pictures are); none for other meshes.
    auto quadAt = [&](const DrawList::Item& item, uint32_t quad) -> std::optional<uint32_t> {
        if (item.FirstIndex == DrawList::QuadIndices) return item.FirstVertex;
        const uint32_t* in = list._indices.data() + item.FirstIndex + quad * 6;
        const bool corners =
            in[1] == in[0] + 1 && in[2] == in[0] + 2 && in[3] == in[2] && in[4] == in[0] + 3 && in[5] == in[0];
        return corners ? std::optional(item.FirstVertex + in[0]) : std::nullopt;
    };
    MarkHidden(
        list, view, [&](const DrawList::Item& item) { return drawn(item).opaque; },
        [&](const DrawList::Item& item) { return drawn(item).skipped; }, quadAt);

    // Indices in drawing order, cut into batches wherever the state changes.
    _indexScratch.resize(list._indexTotal);
    uint32_t* out = _indexScratch.data();
    _batches.clear();
    const Texture* lastTexture = nullptr;
    const Material* lastMaterial = nullptr;
    MaskInteraction lastMask = MaskInteraction::None;
    bool lastOpaque = false;
    bool open = false;
    for (size_t k = 0; k < list._entries.size(); ++k) {
        const DrawList::Entry& entry = list._entries[k];
        const DrawList::Item& item = list._items[entry.Item];
        const Drawn state = drawn(item);
        if (state.skipped) continue;
        const uint32_t firstQuad = _quadStarts.empty() ? 0 : _quadStarts[k];
        const uint32_t quads = item.IndexCount / 6;
        uint32_t shown = item.IndexCount;
        if (!_hidden.empty() && item.IndexCount % 6 == 0) {
            shown = 0;
            for (uint32_t q = 0; q < quads; ++q)
                shown += _hidden[firstQuad + q] ? 0 : 6;
            if (shown == 0) continue;
        }
        const bool geometry = item.Kind == DrawList::ItemKind::Geometry;
        if (!open || !geometry || state.texture != lastTexture || state.material != lastMaterial ||
            item.Mask != lastMask || state.opaque != lastOpaque) {
            _batches.push_back({static_cast<uint32_t>(out - _indexScratch.data()), 0, entry.Item, state.opaque});
            open = geometry;
            lastTexture = state.texture;
            lastMaterial = state.material;
            lastMask = item.Mask;
            lastOpaque = state.opaque;
        }
        uint32_t base = item.FirstVertex;
        if (item.FirstIndex == DrawList::QuadIndices) {
            out[0] = base, out[1] = base + 1, out[2] = base + 2, out[3] = base + 2, out[4] = base + 3, out[5] = base;
            out += 6;
        } else {
            const uint32_t* in = list._indices.data() + item.FirstIndex;
            for (uint32_t i = 0; i < item.IndexCount; ++i)
                if (shown == item.IndexCount || !_hidden[firstQuad + i / 6]) *out++ = base + in[i];
        }
        _batches.back().IndexCount += shown;
    }

    // Sorting and batching above ran while the frame before was still being drawn; what follows records commands.
    WaitForFrameBefore();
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

    // Opaque art goes first, nearest first, leaving its depth; the rest follows in order and is tested against it.
    // Pixels hidden under opaque art are then rejected before they are shaded, and the picture is the same: what
    // shows on an opaque pixel is its nearest opaque art and the blended art in front of it.
    auto early = [&](const Batch& batch) {
        const DrawList::Item& item = list._items[batch.Item];
        return batch.Opaque && item.Kind == DrawList::ItemKind::Geometry && item.Mask == MaskInteraction::None;
    };
    const bool depth = Flat(view) && HasDepth(view.Target) && std::any_of(_batches.begin(), _batches.end(), early);
    clear(depth || stencil);
    if (depth)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    // Later batches lie nearer; every batch has a depth of its own.
    const auto depthOf = [&](size_t b) { return 1.0f - 2.0f * float(b + 1) / float(_batches.size() + 2); };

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
            // Opaque outlined art shows no ring: its own sample is all the outline would show there. A pattern brush
            // with no brush near shows only its painted pattern.
            const Shader* own = material.GetShader().get();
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
        glDepthFunc(GL_LEQUAL);
        for (size_t b = _batches.size(); b-- > 0;)
            if (early(_batches[b])) drawBatch(b);
        glDepthMask(GL_FALSE);
        glDepthFunc(GL_LESS);
    }
    for (size_t b = 0; b < _batches.size(); ++b)
        if (!depth || !early(_batches[b])) drawBatch(b);
    if (depth) {
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
    }
    _stats.Items += list._items.size();
    _stats.Vertices += list._vertices.size();

    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    glBindVertexArray(0);
}

} // namespace engine
