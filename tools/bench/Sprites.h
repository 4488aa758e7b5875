// The sprite scene: N moving 64 px quads over a full-screen backdrop, drawn bare (one hand-made buffer, indexed
// four corners a quad, and one GL call) and through the engine's draw list, timed alternately in the same run.
#pragma once

#include <GLES3/gl3.h>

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
        Atlas = std::make_unique<engine::Texture>(Page, Page, pixels);
    }

    // Where sprite i is on frame f, in pixels from the lower left: each circles round its own home.
    engine::Vector2 Place(int i, int frame) const {
        float homeX = static_cast<float>((i * 97) % (Width - Sprite)),
              homeY = static_cast<float>((i * 53) % (Height - Sprite));
        float angle = frame * 0.05f + i * 0.37f;
        return {homeX + 20.0f * std::cos(angle), homeY + 20.0f * std::sin(angle)};
    }

    int Count;
    std::unique_ptr<engine::Texture> Atlas;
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
        for (int i = 0; i < _scene.Count; ++i) {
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
                          engine::Color::White(), {.Texture = atlas, .Key = {engine::SortingLayer::Default, i % 8}});
        }
        _device.Draw(_list, _view);
        _device.Finish();
    }

private:
    const SpriteScene& _scene;
    engine::RenderDevice& _device;
    engine::CameraView _view;
    engine::DrawList _list;
};

// Milliseconds a frame of each path, timed in alternating blocks after a warm-up so drift hits both alike.
inline std::pair<double, double> TimeAlternately(const std::function<void(int)>& a, const std::function<void(int)>& b,
                                                 int frames = 200, int block = 20, int warmup = 20) {
    using Clock = std::chrono::steady_clock;
    int frame = 0;
    for (int i = 0; i < warmup; ++i)
        a(frame), b(frame++);
    double totalA = 0.0, totalB = 0.0;
    for (int done = 0; done < frames; done += block) {
        auto start = Clock::now();
        for (int i = 0; i < block; ++i)
            a(frame + i);
        auto middle = Clock::now();
        for (int i = 0; i < block; ++i)
            b(frame + i);
        auto end = Clock::now();
        frame += block;
        totalA += std::chrono::duration<double, std::milli>(middle - start).count();
        totalB += std::chrono::duration<double, std::milli>(end - middle).count();
    }
    return {totalA / frames, totalB / frames};
}

inline void SpritesBareAndBatch(int count) {
    auto window = engine::Window::Headless(SpriteScene::Width, SpriteScene::Height);
    engine::RenderDevice device;
    SpriteScene scene(count);
    BarePath bare(scene);
    BatchPath batch(scene, device);
    auto [bareMs, batchMs] = TimeAlternately([&](int f) { bare.Frame(f); }, [&](int f) { batch.Frame(f); });
    std::string name = "sprites-" + std::to_string(count);
    std::printf("%s-bare %.3f ms\n", name.c_str(), bareMs);
    std::printf("%s-batch %.3f ms\n", name.c_str(), batchMs);
    std::printf("%s-batch-ratio %.3f x\n", name.c_str(), batchMs / bareMs);
    std::fflush(stdout);
}

} // namespace bench
