#pragma once

#include <optional>
#include <string>

namespace rotapix::platform {

enum class Hive { CurrentUser, LocalMachine };

// String values of the registry; keys are given without the hive, e.g.
// "\Control Panel\Desktop".
class Registry {
public:
    virtual ~Registry() = default;

    // Nothing when the key or the value is missing or not a string.
    virtual std::optional<std::string> ReadString(Hive hive, const std::string& key, const std::string& name) = 0;
    // Creates the key when missing; false when the system refuses.
    virtual bool WriteString(Hive hive, const std::string& key, const std::string& name, const std::string& value) = 0;
    // False when the key cannot be opened or the value is missing.
    virtual bool DeleteValue(Hive hive, const std::string& key, const std::string& name) = 0;
};

}  // namespace rotapix::platform
