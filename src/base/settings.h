#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/settings_keys.h"
#include "base/write_refusals.h"
#include "core/date_time.h"
#include "core/ini_document.h"
#include "platform/file_system.h"
#include "platform/locale.h"

namespace rotapix::base {

// The settings file "Rotapix.ini" next to the executable, section
// "Beallitasok". No cache: every read and write goes to the file at once,
// so what the user sees in the file is always what the program uses; only
// a Batch holds writes back for the length of one step.
class Settings {
public:
    // While a batch is open, writes change the file's content in memory and
    // reads see them; the file is rewritten once, by Write. For a step that
    // stores several keys (a wallpaper change), where each write would be
    // an atomic rewrite of the whole file with a flush. A batch opened
    // inside another one leaves the writing to the outer one.
    class Batch {
    public:
        explicit Batch(Settings& settings) : settings_(settings), outermost_(settings.batches_++ == 0) {}
        // A batch not written, because its step ended in an error, writes
        // what it holds as best it can: the error to report is that one.
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

        // Ends the batch; a refusal is handled as a single write's would be.
        void Write();

    private:
        Settings& settings_;
        bool outermost_;
        bool open_ = true;
    };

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
    void WritePending();
    void Refused();

    platform::FileSystem& files_;
    platform::Locale& locale_;
    std::string path_;
    WriteRefusals* refusals_ = nullptr;
    int batches_ = 0;
    // The file's content with the writes of the open batch, once it wrote.
    std::optional<core::IniDocument> pending_;
};

}  // namespace rotapix::base
