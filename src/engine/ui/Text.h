#pragma once

#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

/// A block of text in its rectangle: its style (size, colour, alignment, rich tags, shrink-to-fit) and a
/// visible-character limit that keeps the layout. It offers its preferred size to layout groups and size fitters,
/// and raises OnLinkClicked when a link tag is tapped.
class Text : public Graphic, public ILayoutSource, public ILayoutInput, public IPointerClickHandler {
public:
    static void Describe(Type<Text>& type);

    const std::string& Value() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style) { _style = style; }
    float FontSize() const { return _style.Size; }
    void SetFontSize(float size) { _style.Size = size; }
    // -1 shows every character.
    int VisibleCharacters() const { return _visibleCharacters; }
    void SetVisibleCharacters(int count) { _visibleCharacters = count; }

    // The layout for the current text, style and rectangle; the renderer rasterises it.
    const TextLayout& Layout() const;
    // The link under a world point, if any.
    std::optional<std::string> LinkAtWorld(Vector3 world) const;

    Event<const std::string&> OnLinkClicked;

    void Populate(std::vector<UiDrawItem>& items, const UiDrawState& state) const override;
    void CalculateLayout(int axis) override;
    float PreferredSize(int axis) const override { return _preferred[axis]; }
    // Only a text with link listeners takes clicks; others let them through to the button beneath.
    bool WantsPointerEvent(PointerEventType type) const override;
    void OnPointerClick(PointerEventData& data) override;

protected:
    // The text that is laid out and drawn; a subclass may rewrite its own markup into our tags here.
    virtual std::string LayoutSource() const { return _text; }

private:
    void Sync(std::optional<float> width, std::optional<float> height) const;
    bool LayoutInputChanged() override;

    std::string _text;
    TextStyle _style;
    int _visibleCharacters = -1;

    Vector2 _preferred;
    mutable TextLayout _layout;
    mutable std::string _laidText;
    mutable std::optional<TextStyle> _laidStyle;
    mutable std::optional<float> _laidWidth, _laidHeight;
    mutable int _laidVisible = -1;
    // What the layout last saw; kept apart from the drawn layout's, which drawing and hit tests also bring up to date.
    std::optional<std::string> _inputSource;
    TextStyle _inputStyle;
};

} // namespace engine
