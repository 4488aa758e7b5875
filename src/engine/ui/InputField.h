#pragma once

#include <string>

#include "engine/ui/PersistentCall.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

enum class InputContent { Standard, Integer, Decimal };
constexpr auto Describe(InputContent) {
    using E = EnumName<InputContent>;
    return std::array{E{InputContent::Standard, "Standard"}, E{InputContent::Integer, "Integer"},
                      E{InputContent::Decimal, "Decimal"}};
}

/// A line of text the player types into: tapping it takes the keyboard; typed text goes in at the caret, within the
/// character limit (code points) and the content type. Return submits, escape or a tap elsewhere ends the edit.
/// The text shows in its text component as written, tags and all, so that nothing typed turns into markup.
class InputField : public Selectable, public IPointerClickHandler, public IFocusHandler {
public:
    static void Describe(Type<InputField>& type);

    const std::string& Value() const { return _text; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // 0: no limit.
    void SetCharacterLimit(int limit) { _characterLimit = limit; }
    void SetContent(InputContent content) { _content = content; }
    void SetTextComponent(Ref<Text> text) { _textComponent = text; }
    void SetPlaceholder(Ref<Graphic> placeholder) { _placeholder = placeholder; }
    bool IsFocused() const { return _focused; }

    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;
    Event<const std::string&> OnSubmit;

    void OnPointerClick(PointerEventData& data) override;
    void OnFocus() override;
    void OnBlur() override;
    void OnTextInput(std::string_view utf8) override;
    void OnKey(Key key) override;

private:
    void OnMade() override;
    void Assign(std::string text, bool notify);
    bool Accepts(char32_t codePoint, int caret) const;
    void Show();

    std::string _text;
    int _characterLimit = 0;
    InputContent _content = InputContent::Standard;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    PersistentCallList _onEndEdit;
    bool _focused = false;
    int _caret = 0; // in code points from the start
};

} // namespace engine
