#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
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
    uint64_t WindowFrames = 0;
    uint64_t WindowPixels = 0;   // of those frames, summed
    uint64_t RedrawnPixels = 0;  // of those, the ones cleared and drawn again
    uint64_t WholeRedraws = 0;   // frames drawn whole
    uint64_t BackdropFrames = 0; // of the others, those whose draws under the changes came from the kept backdrop
    uint64_t BackdropBuilds = 0; // times the backdrop was drawn whole
};

/// The parts of a draw that the window's frame compares with the frame before, to find what changed. Every part is
/// compared; a test leaves one out to show that a change of it is then missed.
enum class ComparedPart : uint32_t {
    Positions = 1,
    TextureCoordinates = 2,
    Colors = 4,
    Triangles = 8,  // which corners make the triangles
    Texture = 16,   // its pixels and sampling, told by its version, which no other texture ever has
    Material = 32,  // which material, its properties and their textures' pixels
    Mask = 64,      // mask steps, their cutoff, and how a draw meets the masks
    Blending = 128, // opaque or blended
    All = 255,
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
    // A list for the window is taken over, and the caller's list comes back empty: it is drawn with the frame's
    // other window lists once they are all known (FinishWindowFrame), where only what changed is drawn again.
    void Draw(DrawList& list, const CameraView& view);
    // Clears the whole target (colour and stencil); for the window, as a step of its frame.
    void Clear(const RenderTexture* target, Color color);
    // RGBA rows from the bottom up, as GL reads them. The window's are those of the frame drawn last, or of the one
    // being drawn as far as it has come.
    std::vector<Color32> ReadPixels(const RenderTexture* target, PixelRegion rect);
    // Waits until the GPU has done everything asked so far.
    void Finish();
    // Ends a frame where nothing presents it and sends it to be drawn. The next frame waits for it before it records
    // its first commands (a clear, or a draw once its list is sorted), so the driver holds no more than one frame of
    // commands, while the next frame's logic and the sorting of its first list run as this one is drawn. A window's
    // swap does this for a shown frame.
    void EndFrame();

    // Draws the window's frame from the lists and clears handed over since the last frame. Each list is compared
    // with the same camera's list of the frame before, draw by draw in order; the window's kept target is cleared
    // and drawn again only within the screen bounds of the draws that changed, appeared, went or moved in the order.
    // A change of camera, viewport or clear colour, a frame that does not begin by clearing the whole window, a new
    // window size, or more change than it is worth comparing, draws the whole window.
    void FinishWindowFrame();
    // Finishes the window's frame and copies it to the window's back buffer, for the swap.
    void Present();
    // The next window frame is drawn whole: after the window was shown again.
    void RedrawWholeWindow() { _keptValid = false; }
    // Draws the window steps handed over so far at once, whole, and the rest of the frame as it comes: before
    // something they show is moved or taken away.
    void DrawWindowStepsNow();
    // The window's drawable size; without it, the frame's viewports tell.
    void SetWindowSize(std::function<std::pair<int, int>()> size) { _windowSize = std::move(size); }
    // Off, every window frame is drawn whole, as without the kept target: to compare the two.
    void SetRedrawChangedOnly(bool on) { _changedOnly = on; }
    // For checks: draws the last window frame again from its lists, whole, where it lies, over what the parts that
    // changed drew; the window's pixels then read what a whole drawing gives.
    void DrawLastFrameWhole();
    // For tests: a part left out of the comparison.
    void SetComparedParts(uint32_t parts) { _compared = parts; }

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

    // A rectangle of pixels by its edges, the right and top ones outside it.
    struct Box {
        int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
        bool Empty() const { return X1 <= X0 || Y1 <= Y0; }
        int64_t Area() const { return Empty() ? 0 : int64_t(X1 - X0) * (Y1 - Y0); }
    };
    // What the culling found for a sorted list: a flag a quad, each entry's first quad, and the window pixels each
    // quad may touch (the whole view for triangles that make no quad).
    struct Culled {
        std::vector<uint8_t> Hidden;
        std::vector<uint32_t> QuadStarts;
        std::vector<Box> QuadBounds;
    };
    // Which of a list's draws a call draws, and whether its camera's clear colour goes first.
    struct Span {
        size_t From = 0, To = SIZE_MAX;
        bool ClearsColor = true;
    };
    // A place in the window's frame: the draws of the steps before `Step` and the first `Entry` draws of that step
    // lie before it.
    struct Cut {
        size_t Step = 0, Entry = 0;
        auto operator<=>(const Cut&) const = default;
    };
    // What comparing a list with the frame before found: whether anything changed, and where the draw that stood at a
    // given place stands now.
    struct Compared {
        bool Changed = false;
        size_t Followed = 0;
    };
    // A list or a clear handed over for the window, with what the comparison needs of it.
    struct WindowStep {
        DrawList List;
        CameraView View;
        bool ClearsWindow = false; // a Clear: colour and stencil of the whole window
        bool Drawn = false;
        Culled Cull;
        std::vector<uint64_t> Signatures; // an entry's drawn content, in draw order
        std::vector<Box> Bounds;          // the window pixels it may touch
    };
    // What a step of the frame before drew, to compare with.
    struct DrawnStep {
        CameraView View;
        bool ClearsWindow = false;
        std::vector<uint64_t> Signatures;
        std::vector<Box> Bounds;
    };
    // The changed part of the window: a few boxes that never overlap, merged as they come.
    struct Region {
        std::vector<Box> Boxes;
        int64_t WholeArea = 0;
        bool Whole = false;
        void Add(Box box);

    private:
        std::vector<Box> _pieces, _cut;
    };
    enum class WindowIn : uint8_t { Nowhere, Kept, BackBuffer };

    uint32_t Framebuffer(const RenderTexture* target) const;
    void Bind(uint32_t framebuffer);
    void Upload(const DrawList& list);
    void DrawNow(DrawList& list, const CameraView& view, uint32_t framebuffer, const Culled& cull,
                 std::span<const Box> boxes, const std::vector<Box>* bounds, bool clearsWindow, Span span);
    void DrawNow(DrawList& list, const CameraView& view, uint32_t framebuffer, const Culled& cull,
                 std::span<const Box> boxes, const std::vector<Box>* bounds, bool clearsWindow) {
        DrawNow(list, view, framebuffer, cull, boxes, bounds, clearsWindow, Span{});
    }
    void Describe(WindowStep& step);
    // Marks what changed in `region`, and in `below` what changed among the draws that stood before `follow`; notes
    // each change's place in the frame and its size in `_changes`.
    Compared Compare(size_t step, const DrawnStep& before, const WindowStep& now, Region& region, size_t follow,
                     Region* below);
    // The place of the frame's first change that covers a quarter as much as its largest one: where a backdrop would
    // cut, so that small changes under what moves most (a cord, a blink) are mended in the backdrop instead.
    std::optional<Cut> CutUnderMostChange() const;
    // Draws the frame's steps before `cut` into the backdrop, within `boxes` or whole.
    void DrawBackdrop(Cut cut, std::span<const Box> boxes);
    // Where this frame could keep a backdrop at or before `at`: where every later draw of that list ignores the
    // stencil that draws before it set.
    std::optional<Cut> BackdropCutAt(Cut at) const;
    void DropBackdrop() { _backdropValid = false, _deepFrames = 0, _shallowFrames = 0; }
    // Keeps the backdrop up to date for a partial frame, `cut` being where its cut stands in this frame and `below`
    // what changed before it; or makes one, when the frames ask for it.
    void PlanBackdrop(Cut cut, const Region& region, const Region& below);
    // Whether the draws before the cut are most of the frame's drawing.
    bool InFrontOfMost(Cut cut) const;
    // A backdrop is made after this many partial frames in a row whose changes lie in front of most of the frame, and
    // let go after more than this many where it spared less than half of the changed boxes.
    static constexpr int DeepFramesToKeep = 3;
    static constexpr int MostShallowFrames = 8;
    std::pair<int, int> WindowSize() const;
    bool BeginsWithWholeClear(int width, int height) const;
    // Makes the kept target the window's size; false when it had to be made anew.
    bool KeepTarget(int width, int height);
    void DrawStepWhole(WindowStep& step);
    void EndWindowFrame();
    // With `instead`, the material's properties go to that shader in place of its own.
    void UseMaterial(const Material& material, const CameraView& view, const Shader* instead = nullptr);
    void UseTexture(const Texture& texture);
    void UseMask(MaskInteraction mask);
    // Whether a pattern brush material shows opaque patterns only, so that it keeps the art's alpha.
    bool PatternIsOpaque(const Material& material) const;
    // Whether the view projects without depth onto a viewport with pixels.
    static bool Flat(const CameraView& view);
    // Whether the bound framebuffer has a depth buffer.
    static bool HasDepth(uint32_t framebuffer);
    // Whether a shader is one of ours, all of which multiply by the premultiplied tint.
    bool IsBuiltin(const Shader* shader) const;
    // Marks the quads of a sorted list that lie off the view or under opaque art drawn after them, so that the
    // rasteriser never shades pixels that are overwritten: what the heaped pieces of a furnished room cost most.
    // `quadAt` gives the first of a quad's four corners, or none where the item is no quad there.
    // Only the draws before `end` are drawn, so only they hide others.
    void MarkHidden(const DrawList& list, const CameraView& view, Culled& cull, size_t end = SIZE_MAX);
    struct Drawn {
        const engine::Texture* Texture;
        const engine::Material* Material;
        bool Skipped; // nothing to see
        bool Opaque;  // drawn without blending
    };
    Drawn DrawnAs(const DrawList::Item& item) const;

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
    // The culling of a list drawn at once, and the blocks of the view opaque art fills.
    Culled _culled;
    std::vector<uint8_t> _filled;
    // The parts of a view drawn in one go, and each part's batches.
    std::vector<Box> _passes;
    std::vector<std::pair<size_t, size_t>> _passBatches;

    // The window's frame: its steps so far and the frame before's, the kept target it is drawn into, and where the
    // last finished frame lies.
    std::vector<WindowStep> _steps;
    size_t _queued = 0;
    size_t _lastFrameSteps = 0;
    bool _drawingAtOnce = false;
    uint32_t _frameFramebuffer = 0; // where the frame being drawn at once goes
    std::vector<DrawnStep> _drawnBefore;
    bool _comparable = false; // whether _drawnBefore holds the last frame
    std::unique_ptr<RenderTexture> _kept;
    bool _keptValid = false;
    // What the frame's draws before `_cut` show, the whole window over, on the kept target's depth and stencil: while
    // what changes from frame to frame lies in front of most of the frame (a piece carried over a furnished room),
    // the changed boxes are copied from it and only the draws after the cut are drawn again.
    std::unique_ptr<RenderTexture> _backdrop;
    bool _backdropValid = false;
    Cut _cut;
    Culled _backdropCull;
    // Partial frames in a row whose changes lay in front of most of one list, and the earliest of those changes.
    int _deepFrames = 0;
    Cut _deepFrom;
    int _shallowFrames = 0;
    std::vector<std::pair<Cut, int64_t>> _changes; // this frame's, in drawing order
    WindowIn _windowIn = WindowIn::Nowhere;
    std::function<std::pair<int, int>()> _windowSize;
    bool _changedOnly = true;
    uint32_t _compared = static_cast<uint32_t>(ComparedPart::All);
    std::vector<std::pair<uint64_t, uint32_t>> _lookBefore, _lookNow; // for the comparison, kept for their storage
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
