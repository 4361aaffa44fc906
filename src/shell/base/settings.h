#pragma once

#include <cstdint>
#include <string>

#include "core/date_time.h"
#include "platform/file_system.h"
#include "platform/locale.h"
#include "shell/base/settings_keys.h"
#include "shell/base/write_refusals.h"

namespace rotapix::shell {

// The settings file "Rotapix.ini" next to the executable, section
// "Beallitasok". No cache: every read and write goes to the file at once,
// so what the user sees in the file is always what the program uses.
class Settings {
public:
    Settings(platform::FileSystem& files, platform::Locale& locale, std::string path);

    const std::string& Path() const { return path_; }

    bool ReadBool(const char* key, bool defaultValue) const;
    int32_t ReadInteger(const char* key, int32_t defaultValue) const;
    core::TimeOfDay ReadTime(const char* key, const core::TimeOfDay& defaultValue) const;

    bool Read(const BoolKey& key) const { return ReadBool(key.name, key.defaultValue); }
    int32_t Read(const IntKey& key) const { return ReadInteger(key.name, key.defaultValue); }

    // Each write is refused when the system refuses it or when the file is
    // there but cannot be read (it would lose its other keys); the file is
    // then left as it was. A refusal throws AppError("Unable to write to
    // <path>"), or goes to the refusals given here.
    void ReportRefusalsTo(WriteRefusals& refusals) { refusals_ = &refusals; }
    void WriteBool(const char* key, bool value);
    void WriteInteger(const char* key, int32_t value);
    void WriteTime(const char* key, const core::TimeOfDay& value);

    void Write(const BoolKey& key, bool value) { WriteBool(key.name, value); }
    void Write(const IntKey& key, int32_t value) { WriteInteger(key.name, value); }

private:
    std::string ReadString(const char* key) const;
    void WriteString(const char* key, const std::string& value);
    void Refused();

    platform::FileSystem& files_;
    platform::Locale& locale_;
    std::string path_;
    WriteRefusals* refusals_ = nullptr;
};

}  // namespace rotapix::shell
