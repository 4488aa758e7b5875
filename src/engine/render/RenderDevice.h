#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace engine {

/// Where and how one camera's draw list lands.
struct CameraView {
    Matrix4x4 ViewProjection;
    PixelRegion Viewport;                  // in the target's pixels
    std::optional<Color> ClearColor;       // cleared inside the viewport first, when set
    const RenderTexture* Target = nullptr; // none: the window's back buffer
};

/// What the device did since its counters were last reset.
struct RenderStats {
    uint64_t DrawCalls = 0;
    uint64_t MaskPasses = 0; // stencil writes, counted in DrawCalls too
    uint64_t Items = 0;
    uint64_t Vertices = 0;
};

/// Turns sorted draw lists into batched GL draws on the current context; owns the shared buffers and built-in shaders.
class RenderDevice {
public:
    // A GL ES 3 context must be current, and stay so for the device's life.
    RenderDevice();
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // Sorts the list back to front and draws it. Neighbours with the same texture, material and mask test share a call.
    void Draw(DrawList& list, const CameraView& view);
    // Clears the whole target (colour and stencil).
    void Clear(const RenderTexture* target, Color color);
    // RGBA rows from the bottom up, as GL reads them.
    std::vector<Color32> ReadPixels(const RenderTexture* target, PixelRegion rect);
    // Waits until the GPU has done everything asked so far.
    void Finish();
    // Ends a frame where nothing presents it and sends it to be drawn. The next frame waits for it before it records
    // its first commands (a clear, or a draw once its list is sorted), so the driver holds no more than one frame of
    // commands, while the next frame's logic and the sorting of its first list run as this one is drawn. A window's
    // swap does this for a shown frame.
    void EndFrame();

    // A fresh material of a built-in shader, to be changed freely.
    Material CreateMaterial(BuiltinMaterial material) const;
    // The plain material draws use when they name none; shared, so not for changing.
    const Material& DefaultMaterial() const { return *_default; }
    const std::shared_ptr<const Shader>& BuiltinShader(BuiltinMaterial material) const;
    const std::shared_ptr<Texture>& WhiteTexture() const { return _white; }

    const RenderStats& Stats() const { return _stats; }
    void ResetStats() { _stats = {}; }

private:
    struct Batch {
        uint32_t FirstIndex;
        uint32_t IndexCount;
        uint32_t Item; // the first item, whose state the batch shares
        bool Opaque;   // drawn without blending
    };

    void Bind(const RenderTexture* target);
    void Upload(const DrawList& list);
    // With `instead`, the material's properties go to that shader in place of its own.
    void UseMaterial(const Material& material, const CameraView& view, const Shader* instead = nullptr);
    void UseTexture(const Texture& texture);
    void UseMask(MaskInteraction mask);
    // Whether a pattern brush material shows opaque patterns only, so that it keeps the art's alpha.
    bool PatternIsOpaque(const Material& material) const;
    // Whether the view projects without depth onto a viewport with pixels.
    static bool Flat(const CameraView& view);
    // Whether the bound target has a depth buffer.
    static bool HasDepth(const RenderTexture* target);
    // Whether a shader is one of ours, all of which multiply by the premultiplied tint.
    bool IsBuiltin(const Shader* shader) const;
    // Marks the quads of a sorted list that lie off the view or under opaque art drawn after them, so that the
    // rasteriser never shades pixels that are overwritten: what the heaped pieces of a furnished room cost most.
    // `quadAt` gives the first of a quad's four corners, or none where the item is no quad there.
    void MarkHidden(const DrawList& list, const CameraView& view,
                    const std::function<bool(const DrawList::Item&)>& opaque,
                    const std::function<bool(const DrawList::Item&)>& skipped,
                    const std::function<std::optional<uint32_t>(const DrawList::Item&, uint32_t)>& quadAt);

    std::array<std::shared_ptr<const Shader>, 5> _builtins;
    std::shared_ptr<const Shader> _maskShader;
    std::shared_ptr<const Shader> _outlineInside;
    std::shared_ptr<const Shader> _patternPainted;
    std::unique_ptr<Material> _default;
    // Stands in for the default material where no texture is named, so that the plain white one is not sampled.
    std::unique_ptr<Material> _untextured;
    std::shared_ptr<Texture> _white;
    uint32_t _vertexArray = 0;
    uint32_t _vertexBuffer = 0;
    uint32_t _indexBuffer = 0;
    size_t _vertexCapacity = 0; // in bytes
    size_t _indexCapacity = 0;
    std::vector<uint32_t> _indexScratch;
    std::vector<Batch> _batches; // kept across frames, with the index scratch, so steady frames allocate nothing
    RenderStats _stats;
    // From MarkHidden: a flag a quad, each entry's first quad, and the blocks of the view opaque art fills.
    std::vector<uint8_t> _hidden;
    std::vector<uint32_t> _quadStarts;
    std::vector<uint8_t> _filled;
    // The fence EndFrame set, kept opaque so GL stays out of this header. The software driver keeps the memory of each
    // batch of commands it queued until it reuses that batch, and a frame drawn while the one before is still being
    // rasterised needs batches of its own: waiting before recording keeps one frame's worth.
    void* _frameDrawn = nullptr;
    void WaitForFrameBefore();

    // What is bound now, within one Draw.
    const Shader* _shader = nullptr;
    const Material* _material = nullptr;
    const Texture* _texture = nullptr;
};

} // namespace engine
