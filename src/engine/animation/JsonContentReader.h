#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Archive.h"

namespace engine {

/// Reads a JSON content text (comments allowed) strictly through the reflection's Reader. It stands in until the
/// content layer offers its own reader; object references are not supported by it.
class JsonContentReader final : public Reader {
public:
    // Throws ContentError naming `source` when the text is no JSON.
    JsonContentReader(std::string_view text, std::string source);
    ~JsonContentReader() override;

    bool IsText() const override { return true; }
    ArchiveKind Kind() override;
    bool ReadBool() override;
    int64_t ReadInt() override;
    uint64_t ReadUInt() override;
    double ReadFloat() override;
    std::string ReadString() override;
    std::vector<uint8_t> ReadBytes() override;
    void ReadNull() override;
    void BeginObject() override;
    bool NextKey(std::string& key) override;
    void EndObject() override;
    void BeginArray() override;
    bool NextElement() override;
    void EndArray() override;
    int64_t ArraySize() override;
    void Skip() override;
    std::string Where() const override;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace engine
