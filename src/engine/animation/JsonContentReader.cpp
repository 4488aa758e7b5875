/*
 * Walks a parsed JSON document step by step, with one value at a time as the current one. A read
 * checks the value's kind, then takes it, which leaves no current value until NextKey or
 * NextElement offers the next. Entering an object or a list pushes a frame that remembers the
 * container and the position in it; leaving pops the frame. The same frames give Where its path
 * for error messages.
 */
#include "engine/animation/JsonContentReader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"

namespace engine {

using Json = nlohmann::ordered_json;

struct JsonContentReader::State {
    struct Frame {
        const Json* container;
        size_t index = 0;
        // False until the first NextKey or NextElement, so that this first call stays at index 0
        // instead of advancing.
        bool started = false;
        std::string key;
    };
    std::string source;
    // Owns the whole tree; `current` and the frames point into it, so it must not change after
    // parsing.
    Json root;
    // The value to be read next; null once it was read.
    const Json* current = nullptr;
    std::vector<Frame> frames;

    // Hands out the current value once; a second read without a step between them fails.
    const Json& Take(const JsonContentReader& reader) {
        if (!current) reader.Fail("no value here");
        const Json* value = current;
        current = nullptr;
        return *value;
    }
};

JsonContentReader::JsonContentReader(std::string_view text, std::string source) : _state(std::make_unique<State>()) {
    _state->source = std::move(source);
    try {
        // The last two arguments make parse errors throw and let comments pass.
        _state->root = Json::parse(text.begin(), text.end(), nullptr, true, true);
    } catch (const Json::parse_error& error) {
        throw ContentError(fmt::format("{}: not JSON: {}", _state->source, error.what()));
    }
    _state->current = &_state->root;
}

JsonContentReader::~JsonContentReader() = default;

ArchiveKind JsonContentReader::Kind() {
    // No current value also reads as null, but ReadNull then still fails, in Take.
    if (!_state->current) return ArchiveKind::Null;
    switch (_state->current->type()) {
    case Json::value_t::null: return ArchiveKind::Null;
    case Json::value_t::boolean: return ArchiveKind::Bool;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return ArchiveKind::Int;
    case Json::value_t::number_float: return ArchiveKind::Float;
    case Json::value_t::string: return ArchiveKind::String;
    case Json::value_t::array: return ArchiveKind::Array;
    case Json::value_t::object: return ArchiveKind::Object;
    default: return ArchiveKind::Bytes;
    }
}

bool JsonContentReader::ReadBool() {
    if (Kind() != ArchiveKind::Bool) Fail("expected true or false");
    return _state->Take(*this).get<bool>();
}

int64_t JsonContentReader::ReadInt() {
    if (Kind() != ArchiveKind::Int) Fail("expected a whole number");
    const Json& value = _state->Take(*this);
    // Checked before the conversion, which would turn 9223372036854775808 into a negative number.
    if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(INT64_MAX)) Fail("the number is too large");
    return value.get<int64_t>();
}

uint64_t JsonContentReader::ReadUInt() {
    // Kind comes first: it is Int only when there is a current value to look into.
    if (Kind() != ArchiveKind::Int || _state->current->get<int64_t>() < 0) Fail("expected a whole number, 0 or more");
    return _state->Take(*this).get<uint64_t>();
}

double JsonContentReader::ReadFloat() {
    // Whole numbers pass too, so 1 reads as 1.0.
    if (Kind() != ArchiveKind::Int && Kind() != ArchiveKind::Float) Fail("expected a number");
    return _state->Take(*this).get<double>();
}

std::string JsonContentReader::ReadString() {
    if (Kind() != ArchiveKind::String) Fail("expected a text");
    return _state->Take(*this).get<std::string>();
}

std::vector<uint8_t> JsonContentReader::ReadBytes() {
    Fail("bytes cannot be written in JSON content");
}

void JsonContentReader::ReadNull() {
    if (Kind() != ArchiveKind::Null) Fail("expected null");
    _state->Take(*this);
}

void JsonContentReader::BeginObject() {
    if (Kind() != ArchiveKind::Object) Fail("expected an object");
    _state->frames.push_back({&_state->Take(*this)});
}

bool JsonContentReader::NextKey(std::string& key) {
    auto& frame = _state->frames.back();
    if (frame.started) ++frame.index;
    frame.started = true;
    if (frame.index >= frame.container->size()) {
        _state->current = nullptr;
        return false;
    }
    // Reached by counting from the start; ordered_json keeps the members in the order of the text.
    auto item = std::next(frame.container->items().begin(), static_cast<std::ptrdiff_t>(frame.index));
    frame.key = item.key();
    key = frame.key;
    _state->current = &item.value();
    return true;
}

void JsonContentReader::EndObject() {
    _state->frames.pop_back();
    _state->current = nullptr;
}

void JsonContentReader::BeginArray() {
    if (Kind() != ArchiveKind::Array) Fail("expected a list");
    _state->frames.push_back({&_state->Take(*this)});
}

bool JsonContentReader::NextElement() {
    auto& frame = _state->frames.back();
    if (frame.started) ++frame.index;
    frame.started = true;
    if (frame.index >= frame.container->size()) {
        _state->current = nullptr;
        return false;
    }
    _state->current = &(*frame.container)[frame.index];
    return true;
}

void JsonContentReader::EndArray() {
    _state->frames.pop_back();
    _state->current = nullptr;
}

int64_t JsonContentReader::ArraySize() {
    // -1 when the current value is not a list; the value is not taken.
    return _state->current && _state->current->is_array() ? static_cast<int64_t>(_state->current->size()) : -1;
}

void JsonContentReader::Skip() {
    _state->Take(*this);
}

std::string JsonContentReader::Where() const {
    std::string pointer;
    for (const auto& frame : _state->frames) {
        // A container just entered has no position yet and adds nothing. In {"a": [1, true]}, a
        // failure at `true` gives "/a/1".
        if (!frame.started) continue;
        pointer += '/';
        pointer += frame.container->is_object() ? frame.key : std::to_string(frame.index);
    }
    return fmt::format("{}: {}", _state->source, pointer.empty() ? "/" : pointer);
}

} // namespace engine
