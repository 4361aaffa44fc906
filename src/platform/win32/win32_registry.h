/*
 * Declares the Windows Registry: string values read, written or deleted by hive, key path and
 * value name, with each call reporting failure through its result.
 */
#pragma once

#include "platform/registry.h"

namespace rotapix::platform::win32 {

class Win32Registry : public Registry {
public:
    std::optional<std::string> ReadString(Hive hive, const std::string& key, const std::string& name) override;
    bool WriteString(Hive hive, const std::string& key, const std::string& name, const std::string& value) override;
    bool DeleteValue(Hive hive, const std::string& key, const std::string& name) override;
};

}  // namespace rotapix::platform::win32
