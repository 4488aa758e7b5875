#include "engine/ui/TextLayoutPort.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Stands in until the text module installs its layout: every code point is half an em wide and lines wrap at spaces
// only by count. Good enough for sizes in tests, never for drawing.
class EstimatedTextLayout final : public ITextLayout {
public:
    Vector2 Measure(const TextLayoutRequest& request) override {
        int codePoints = 0;
        for (unsigned char c : request.text)
            if ((c & 0xC0) != 0x80) ++codePoints;
        float em = request.fontSize;
        float width = static_cast<float>(codePoints) * em * 0.5f;
        float lineHeight = em * 1.2f * request.lineSpacing;
        if (request.wrap && request.box.x > 0.0f && width > request.box.x) {
            float lines = std::ceil(width / request.box.x);
            return {request.box.x, lines * lineHeight};
        }
        return {width, codePoints > 0 ? lineHeight : 0.0f};
    }
    std::optional<std::string> LinkAt(const TextLayoutRequest&, Vector2) override { return std::nullopt; }
};

std::unique_ptr<ITextLayout>& Installed() {
    static std::unique_ptr<ITextLayout> layout = std::make_unique<EstimatedTextLayout>();
    return layout;
}
} // namespace

ITextLayout& TextLayouts::Current() {
    return *Installed();
}

void TextLayouts::Set(std::unique_ptr<ITextLayout> layout) {
    Installed() = layout ? std::move(layout) : std::make_unique<EstimatedTextLayout>();
}

} // namespace engine
