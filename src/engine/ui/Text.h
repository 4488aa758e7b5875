#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/TextLayoutPort.h"

namespace engine {

/// A block of text in its rectangle: size, colour, alignment, rich tags, shrink-to-fit and a visible-character limit.
/// Its layout comes from the text module; it offers its preferred size to layout groups and size fitters.
class Text : public Graphic, public ILayoutSource, public IPointerClickHandler {
public:
    static void Describe(Type<Text>& type);

    const std::string& Value() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
    bool Rich() const { return _rich; }
    void SetRich(bool rich) { _rich = rich; }
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    bool ShrinkToFit() const { return _shrinkToFit; }
    void SetShrinkToFit(bool shrink) { _shrinkToFit = shrink; }
    float MinFontSize() const { return _minFontSize; }
    void SetMinFontSize(float size) { _minFontSize = size; }
    int VisibleCharacters() const { return _visibleCharacters; }
    void SetVisibleCharacters(int count) { _visibleCharacters = count; }

    // The request for the current rectangle, or for a given box.
    TextLayoutRequest Request() const;
    TextLayoutRequest Request(Vector2 box) const;

    // A link tag's target when it is tapped; only then does the text take clicks from the elements below it.
    Event<const std::string&> OnLinkClicked;

    void Populate(std::vector<UiDrawItem>& items, const UiDrawState& state) const override;
    void CalculateLayout(int axis) override;
    float PreferredSize(int axis) const override { return _preferred[axis]; }
    bool WantsPointerEvent(PointerEventType type) const override;
    void OnPointerClick(PointerEventData& data) override;

private:
    std::string _text;
    float _fontSize = 24.0f;
    TextAlignment _alignment = TextAlignment::MiddleCenter;
    bool _rich = true;
    bool _wrap = true;
    bool _shrinkToFit = false;
    float _minFontSize = 10.0f;
    float _lineSpacing = 1.0f;
    int _visibleCharacters = -1;
    Vector2 _preferred;
};

} // namespace engine
