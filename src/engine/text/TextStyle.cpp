/*
 * Gives the reflection registry a name for every member of TextStyle, so that code working through
 * reflection can reach them; a member added to the struct stays unknown there until it joins this
 * chain too.
 */
#include "engine/text/TextStyle.h"

#include "engine/reflect/Registry.h"

namespace engine {

void TextStyle::Describe(Type<TextStyle>& type) {
    type.Field("family", &TextStyle::Family)
        .Field("size", &TextStyle::Size)
        .Field("bold", &TextStyle::Bold)
        .Field("color", &TextStyle::Color)
        .Field("align", &TextStyle::Align)
        .Field("verticalAlign", &TextStyle::VerticalAlign)
        .Field("wrap", &TextStyle::Wrap)
        .Field("lineSpacing", &TextStyle::LineSpacing)
        .Field("characterSpacing", &TextStyle::CharacterSpacing)
        .Field("overflow", &TextStyle::Overflow)
        .Field("richText", &TextStyle::RichText)
        .Field("minSize", &TextStyle::MinSize);
}

} // namespace engine

ENGINE_REGISTER(engine::TextStyle)
