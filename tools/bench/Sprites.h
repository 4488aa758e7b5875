// The sprite scene: N moving 64 px quads over a full-screen backdrop, drawn bare (one hand-made buffer, indexed
// four corners a quad, and one GL call) and through a bare draw list, and the timing that interleaves them with the
// scene's entities (SpriteEntities.h) in one run.
#pragma once

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/Window.h"
#include "engine/render/Projection.h"
#include "engine/render/RenderDevice.h"

namespace bench {

/// One atlas page holds both the sprite and the backdrop, so either path can draw the frame in a single call.
struct SpriteScene {
    static constexpr int Width = 1280, Height = 720, Sprite = 64, Page = 256;
    static constexpr engine::Rect SpriteUv = {0.0f, 0.0f, 0.25f, 0.25f};
    static constexpr engine::Rect BackdropUv = {0.5f, 0.5f, 0.5f, 0.5f};

    explicit SpriteScene(int count) : Count(count) {
        std::vector<engine::Color32> pixels(Page * Page);
        for (int y = 0; y < Page; ++y)
            for (int x = 0; x < Page; ++x) {
                engine::Color32& p = pixels[y * Page + x];
                if (x < Sprite && y < Sprite) {
                    float dx = x - 31.5f, dy = y - 31.5f;
                    bool inside = dx * dx + dy * dy < 30.0f * 30.0f;
                    p = {240, static_cast<uint8_t>(120 + y), 80, static_cast<uint8_t>(inside ? 255 : 0)};
                } else {
                    p = {static_cast<uint8_t>(150 + x / 4), 220, static_cast<uint8_t>(200 + y / 8), 255};
                }
            }
        Atlas = std::make_shared<engine::Texture>(Page, Page, pixels);
    }

    // Where sprite i is on frame f, in pixels from the lower left: each circles round its own home.
    engine::Vector2 Place(int i, int frame) const {
        float homeX = static_cast<float>((i * 97) % (Width - Sprite)),
              homeY = static_cast<float>((i * 53) % (Height - Sprite));
        float angle = frame * 0.05f + i * 0.37f;
        return {homeX + 20.0f * std::cos(angle), homeY + 20.0f * std::sin(angle)};
    }

    // Sprites sit at a few orders, so that drawing them takes a real sort.
    static int Order(int i) { return i % 8; }

    int Count;
    std::shared_ptr<engine::Texture> Atlas;
};

/// The reference: a prebuilt buffer of four corners a quad, refilled each frame, with fixed indices and one
/// glDrawElements.
class BarePath {
public:
    explicit BarePath(const SpriteScene& scene) : _scene(scene) {
        const char* vertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScale;
out vec2 vUv;
out vec4 vColor;
void main() { vUv = aUv; vColor = aColor; gl_Position = vec4(aPosition * uScale - 1.0, 0.0, 1.0); }
)";
        const char* fragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";
        auto compile = [](GLenum stage, const char* source) {
            GLuint shader = glCreateShader(stage);
            glShaderSource(shader, 1, &source, nullptr);
            glCompileShader(shader);
            return shader;
        };
        _program = glCreateProgram();
        glAttachShader(_program, compile(GL_VERTEX_SHADER, vertex));
        glAttachShader(_program, compile(GL_FRAGMENT_SHADER, fragment));
        glLinkProgram(_program);
        // The quads in the order the engine sorts them to, fixed once, so that both draw the same picture.
        for (int i = 0; i < scene.Count; ++i)
            _drawOrder.push_back(i);
        std::stable_sort(_drawOrder.begin(), _drawOrder.end(),
                         [](int a, int b) { return SpriteScene::Order(a) < SpriteScene::Order(b); });
        auto quads = static_cast<uint32_t>(scene.Count + 1);
        _vertices.resize(quads * 4);
        std::vector<uint32_t> indices;
        for (uint32_t q = 0; q < quads; ++q)
            indices.insert(indices.end(), {q * 4, q * 4 + 1, q * 4 + 2, q * 4 + 2, q * 4 + 3, q * 4});
        _indexCount = static_cast<GLsizei>(indices.size());
        glGenVertexArrays(1, &_vao);
        glBindVertexArray(_vao);
        glGenBuffers(1, &_indices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &_buffer);
        glBindBuffer(GL_ARRAY_BUFFER, _buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), nullptr,
                     GL_STREAM_DRAW);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(0));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(8));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(16));
        glBindVertexArray(0);
    }

    void Frame(int frame) {
        Vertex* out = _vertices.data();
        Quad(out, 0, 0, SpriteScene::Width, SpriteScene::Height, SpriteScene::BackdropUv);
        for (int i : _drawOrder) {
            engine::Vector2 p = _scene.Place(i, frame);
            Quad(out += 4, p.x, p.y, SpriteScene::Sprite, SpriteScene::Sprite, SpriteScene::SpriteUv);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, SpriteScene::Width, SpriteScene::Height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(_program);
        glUniform2f(glGetUniformLocation(_program, "uScale"), 2.0f / SpriteScene::Width, 2.0f / SpriteScene::Height);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, _scene.Atlas->Handle());
        glBindVertexArray(_vao);
        glBindBuffer(GL_ARRAY_BUFFER, _buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), nullptr,
                     GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)),
                        _vertices.data());
        glDrawElements(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr);
        glBindVertexArray(0);
        glFinish();
    }

private:
    struct Vertex {
        float X, Y, U, V;
        uint8_t R, G, B, A;
    };
    static void Quad(Vertex* out, float x, float y, float w, float h, engine::Rect uv) {
        Vertex a{x, y, uv.x, uv.y, 255, 255, 255, 255}, b{x + w, y, uv.x + uv.width, uv.y, 255, 255, 255, 255},
            c{x + w, y + h, uv.x + uv.width, uv.y + uv.height, 255, 255, 255, 255},
            d{x, y + h, uv.x, uv.y + uv.height, 255, 255, 255, 255};
        out[0] = a, out[1] = b, out[2] = c, out[3] = d;
    }

    const SpriteScene& _scene;
    std::vector<int> _drawOrder;
    std::vector<Vertex> _vertices;
    GLuint _program = 0, _vao = 0, _buffer = 0, _indices = 0;
    GLsizei _indexCount = 0;
};

/// The same frame through the draw list: a transform a sprite, a sort key, and the device's batching.
class BatchPath {
public:
    BatchPath(const SpriteScene& scene, engine::RenderDevice& device) : _scene(scene), _device(device) {
        auto camera = engine::Matrix4x4::Translate({SpriteScene::Width / 2.0f, SpriteScene::Height / 2.0f, -10.0f});
        _view = {.ViewProjection = engine::OrthographicViewProjection(
                     camera, SpriteScene::Height / 2.0f, static_cast<float>(SpriteScene::Width) / SpriteScene::Height),
                 .Viewport = {0, 0, SpriteScene::Width, SpriteScene::Height},
                 .ClearColor = engine::Color::Black()};
    }

    void Frame(int frame) {
        _list.Clear();
        const engine::Texture* atlas = _scene.Atlas.get();
        _list.AddQuad(engine::Matrix4x4::Identity(), {0, 0, SpriteScene::Width, SpriteScene::Height},
                      SpriteScene::BackdropUv, engine::Color::White(),
                      {.Texture = atlas, .Key = {engine::SortingLayer::Background, 0}});
        for (int i = 0; i < _scene.Count; ++i) {
            engine::Vector2 p = _scene.Place(i, frame);
            // As a scene hands over its cached world matrices.
            engine::Matrix4x4 world;
            world.m[3][0] = p.x;
            world.m[3][1] = p.y;
            _list.AddQuad(world, {0, 0, SpriteScene::Sprite, SpriteScene::Sprite}, SpriteScene::SpriteUv,
                          engine::Color::White(),
                          {.Texture = atlas, .Key = {engine::SortingLayer::Default, SpriteScene::Order(i)}});
        }
        _device.Draw(_list, _view);
        // As a window's swap, once the frame is in the back buffer.
        _device.Present();
        _device.Finish();
    }

private:
    const SpriteScene& _scene;
    engine::RenderDevice& _device;
    engine::CameraView _view;
    engine::DrawList _list;
};

// Milliseconds a frame of each path, one figure a round of short blocks, each path one block a round, after a
// warm-up. Every path draws the same frames, and the paths take turns at going first, so that drift and the other
// work on a shared machine hit all alike. Returns [path][round].
inline std::vector<std::vector<double>> TimeInterleaved(const std::vector<std::function<void(int)>>& paths,
                                                        int rounds = 30, int block = 10, int warmup = 20) {
    using Clock = std::chrono::steady_clock;
    int frame = 0;
    for (int i = 0; i < warmup; ++i, ++frame)
        for (const auto& path : paths)
            path(frame);
    std::vector<std::vector<double>> ms(paths.size());
    for (int round = 0; round < rounds; ++round) {
        for (size_t turn = 0; turn < paths.size(); ++turn) {
            size_t p = (turn + round) % paths.size();
            auto start = Clock::now();
            for (int i = 0; i < block; ++i)
                paths[p](frame + i);
            ms[p].push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count() / block);
        }
        frame += block;
    }
    return ms;
}

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// The median over rounds of one path's time over another's in the same round.
inline double MedianRatio(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> ratios;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        ratios.push_back(a[i] / b[i]);
    return Median(ratios);
}

} // namespace bench
