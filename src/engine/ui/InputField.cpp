/*
 * Edits one line of text from typed characters and editing keys while the field has focus. The
 * text is kept as UTF-8, but the caret and the character limit count code points, so each edit
 * decodes the text, changes it and encodes it back. A click asks EventSystem for focus; OnFocus
 * then opens the field to input and OnBlur closes it and reports the end of the edit. Show must
 * follow each change of text to bring the label and placeholder up to date.
 */
#include "engine/ui/InputField.h"

#include "engine/text/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {

void InputField::Describe(Type<InputField>& type) {
    type.Base<Selectable>()
        .Field("text", &InputField::_text)
        .Field("characterLimit", &InputField::_characterLimit)
        .Field("content", &InputField::_content)
        .Field("textComponent", &InputField::_textComponent)
        .Field("placeholder", &InputField::_placeholder)
        .Field("onEndEdit", &InputField::_onEndEdit)
        .Method("SetText", &InputField::SetText);
}

namespace {
// Decodes valid UTF-8 (the host and Sanitize give nothing else) into code points.
std::u32string Decode(std::string_view text) {
    std::u32string out;
    std::vector<int> offsets = utf8::CodePointOffsets(text);
    // The last offset is the end of the text, so each neighbouring pair bounds one code point.
    for (size_t i = 0; i + 1 < offsets.size(); ++i) {
        // Goes through unsigned char because a plain char may be signed, which would spread the
        // sign bit into the result.
        auto byte = [&](int k) { return static_cast<unsigned char>(text[static_cast<size_t>(k)]); };
        int at = offsets[i], length = offsets[i + 1] - at;
        char32_t c = byte(at);
        // The lead byte gives its low bits and each later byte six more: C3 A9 becomes (3 << 6) |
        // 0x29 = 0xE9.
        if (length == 2) c = ((c & 0x1F) << 6) | (byte(at + 1) & 0x3F);
        if (length == 3) c = ((c & 0x0F) << 12) | ((byte(at + 1) & 0x3F) << 6) | (byte(at + 2) & 0x3F);
        if (length == 4)
            c = ((c & 0x07) << 18) | ((byte(at + 1) & 0x3F) << 12) | ((byte(at + 2) & 0x3F) << 6) |
                (byte(at + 3) & 0x3F);
        out.push_back(c);
    }
    return out;
}
std::string Encode(std::u32string_view codePoints) {
    std::string out;
    for (char32_t c : codePoints)
        utf8::Append(out, c);
    return out;
}
} // namespace

void InputField::OnMade() {
    Selectable::OnMade();
    // Cleaned before anything else, because Decode relies on valid UTF-8.
    _text = utf8::Sanitize(_text);
    _caret = utf8::Length(_text);
    Show();
}

void InputField::SetText(std::string text) {
    Assign(std::move(text), true);
}

void InputField::SetTextWithoutNotify(std::string text) {
    Assign(std::move(text), false);
}

void InputField::Assign(std::string text, bool notify) {
    text = utf8::Sanitize(text);
    if (_characterLimit > 0) {
        std::u32string points = Decode(text);
        if (static_cast<int>(points.size()) > _characterLimit) text = Encode(points.substr(0, _characterLimit));
    }
    // Compared after cleaning and cutting: with a limit of 3, setting "abcd" over "abc" changes
    // nothing and raises no event.
    if (text == _text) return;
    _text = std::move(text);
    // The caret keeps its place unless the new text is too short for it.
    _caret = std::min(_caret, utf8::Length(_text));
    Show();
    if (notify) OnValueChanged.Raise(_text);
}

// The caret is passed in because OnTextInput advances a local copy and stores it only at the end.
bool InputField::Accepts(char32_t c, int caret) const {
    // Control characters never enter a line, whatever the keyboard sends.
    if (c < 0x20 || c == 0x7F) return false;
    switch (_content) {
    case InputContent::Standard: return true;
    case InputContent::Integer:
        return (c >= '0' && c <= '9') || (c == '-' && caret == 0 && _text.find('-') == std::string::npos);
    case InputContent::Decimal:
        if (c >= '0' && c <= '9') return true;
        if (c == '-') return caret == 0 && _text.find('-') == std::string::npos;
        return c == '.' && _text.find('.') == std::string::npos;
    }
    return false;
}

void InputField::Show() {
    if (Text* text = _textComponent.Get()) {
        TextStyle style = text->Style();
        // What the player typed is shown literally.
        style.RichText = false;
        text->SetStyle(style);
        text->SetText(_text);
    }
    if (Graphic* placeholder = _placeholder.Get()) placeholder->SetEnabled(_text.empty());
}

void InputField::OnPointerClick(PointerEventData&) {
    if (IsInteractable() && !_focused) EventSystem::SetFocused(this);
}

void InputField::OnFocus() {
    if (!IsInteractable()) {
        // Gives focus straight back; _focused stays false, so a blur that follows raises no end of
        // edit.
        EventSystem::SetFocused(nullptr);
        return;
    }
    _focused = true;
    _caret = utf8::Length(_text);
}

void InputField::OnBlur() {
    if (!_focused) return;
    // Cleared before the events, so that a listener causing another blur doesn't raise them twice.
    _focused = false;
    OnEndEdit.Raise(_text);
    _onEndEdit.Invoke();
}

void InputField::OnTextInput(std::string_view typed) {
    if (!_focused || !IsInteractable()) return;
    std::u32string points = Decode(_text);
    int caret = std::clamp(_caret, 0, static_cast<int>(points.size()));
    bool changed = false;
    for (char32_t c : Decode(utf8::Sanitize(typed))) {
        if (_characterLimit > 0 && static_cast<int>(points.size()) >= _characterLimit) break;
        // Checked against the text as it grows, so that a second '-' or '.' is refused.
        _text = Encode(points);
        // A refused character is skipped and the rest still goes in: typing "1a2" into an empty
        // Integer field leaves "12".
        if (!Accepts(c, caret)) continue;
        points.insert(points.begin() + caret, c);
        ++caret;
        changed = true;
    }
    // Inside the loop _text lags one insertion behind, so the last accepted character is stored
    // here.
    _text = Encode(points);
    _caret = caret;
    if (!changed) return;
    Show();
    OnValueChanged.Raise(_text);
}

void InputField::OnKey(Key key) {
    if (!_focused) return;
    std::u32string points = Decode(_text);
    int length = static_cast<int>(points.size());
    _caret = std::clamp(_caret, 0, length);
    bool changed = false;
    switch (key) {
    case Key::Backspace:
        if (_caret > 0) {
            // The caret steps back first, then the character it now stands before goes: with caret
            // 2 in "abc", "b" is removed and the caret becomes 1.
            points.erase(points.begin() + --_caret);
            changed = true;
        }
        break;
    case Key::Delete:
        if (_caret < length) {
            points.erase(points.begin() + _caret);
            changed = true;
        }
        break;
    case Key::Left: _caret = std::max(0, _caret - 1); break;
    case Key::Right: _caret = std::min(length, _caret + 1); break;
    case Key::Home: _caret = 0; break;
    case Key::End: _caret = length; break;
    case Key::Return:
        // Raised before focus is given up, so listeners get the text while the field is still
        // being edited.
        OnSubmit.Raise(_text);
        EventSystem::SetFocused(nullptr);
        return;
    // Leaves without OnSubmit, and what was typed stays.
    case Key::Escape: EventSystem::SetFocused(nullptr); return;
    default: return;
    }
    if (!changed) return;
    _text = Encode(points);
    Show();
    OnValueChanged.Raise(_text);
}

} // namespace engine

ENGINE_REGISTER(engine::InputField)
