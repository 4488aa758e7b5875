#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

/// Every test process gets a data folder of its own, so that no test reads or writes the player's real one, even
/// through a default that nobody set.
class IsolatedDataFolder {
public:
    IsolatedDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gorb-test-home-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) {
            _path = made;
            setenv("XDG_DATA_HOME", _path.c_str(), 1);
        }
    }
    ~IsolatedDataFolder() {
        std::error_code ignored;
        if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
    }

private:
    std::string _path;
};

const IsolatedDataFolder isolated;

} // namespace
